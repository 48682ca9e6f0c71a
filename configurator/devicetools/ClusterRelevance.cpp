#include "ClusterRelevance.h"

ClusterRelevance::ClusterRelevance(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ClusterRelevance");
}

void ClusterRelevance::setScreenList(const QList<ClusterScreenInfo>& screens)
{
    m_screens = screens;
}
