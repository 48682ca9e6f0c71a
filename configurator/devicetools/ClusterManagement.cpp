#include "ClusterManagement.h"

#include "CentralHub.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QVBoxLayout>

ClusterManagement::ClusterManagement(QWidget* parent)
    : QDialog(parent)
    , m_savedWorkingMode(CentralHub::instance()->getWorkingMode())
    , m_layout(new QVBoxLayout(this))
{
    setObjectName("ClusterManagement");
    setWindowTitle(tr("PlayerBox Cluster Manage"));
    CentralHub::instance()->setWorkingMode(WorkingPlayerBox, CommMode{});
}

void ClusterManagement::setScreenList(const QList<ClusterScreenInfo>& screens)
{
    qDeleteAll(m_screenBoxes);
    m_screenBoxes.clear();
    m_screens = screens;
    for (const ClusterScreenInfo& screen : screens) {
        auto* box = new QCheckBox(screen.name, this);
        m_layout->addWidget(box);
        m_screenBoxes.append(box);
    }
}

void ClusterManagement::setupLoadPath(const QString& folder)
{
    if (folder.isEmpty()) {
        QMessageBox::warning(this, tr("hint"), tr("The contents you sent is null!"));
        return;
    }
    m_loadPath = folder;
}

// The box list is read again by the sending, which comes with the dialog.
void ClusterManagement::slotRelevanceEditOver() {}
