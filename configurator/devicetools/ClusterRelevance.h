#pragma once

#include "ClusterScreenInfo.h"

#include <QDialog>
#include <QList>

// The player-box list dialog (name, address, password, WiFi of each box).
class ClusterRelevance : public QDialog {
    Q_OBJECT
public:
    explicit ClusterRelevance(QWidget* parent = nullptr);

    // Fills the screen selector.
    void setScreenList(const QList<ClusterScreenInfo>& screens);
    QList<ClusterScreenInfo> screenList() const { return m_screens; }

signals:
    void signalRelevanceEditOver();

private:
    QList<ClusterScreenInfo> m_screens;
};
