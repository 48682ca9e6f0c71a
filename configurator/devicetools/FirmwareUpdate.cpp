#include "FirmwareUpdate.h"

#include <QCloseEvent>

FirmwareUpdate::FirmwareUpdate(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("FirmwareUpdate");
}

void FirmwareUpdate::slotUpgradeFileSize(int size)
{
    m_fileSize = size;
}

void FirmwareUpdate::slotSetProcessMaxValue(int maximum)
{
    m_processMax = maximum;
}

void FirmwareUpdate::closeEvent(QCloseEvent* event)
{
    emit signalClosed();
    QWidget::closeEvent(event);
}
