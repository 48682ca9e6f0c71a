// Firmware update: the file is checked here, the commands are queued by FirmwareUpdateThread.
#include "LedScreenManager.h"

#include "FirmwareImage.h"
#include "FirmwareUpdateThread.h"
#include "IRawEtherControl.h"

#include <QDebug>

namespace {

// The update's own start, begin and end commands, and room for the few commands
// (query, keep-alive) the manager may queue while the blocks wait.
constexpr int kQueueReserve = 3 + 8;

} // namespace

int LedScreenManager::firmwareUpdate(QString path)
{
    if (!m_link) {
        qWarning() << "firmware update refused: no transport";
        return -1;
    }
    if (m_updateThread && m_updateThread->isRunning()) {
        qWarning() << "firmware update refused: the last one is still being queued";
        return -1;
    }
    if (m_updateDraining) {
        qWarning() << "firmware update refused: the last one is still going out";
        return -1;
    }
    FirmwareImage image;
    if (!image.load(path)) {
        qWarning().noquote() << "firmware update refused:" << image.error();
        return -1;
    }
    // Beyond the queue's capacity the transport would drop blocks from the middle of the image.
    const int blocks = image.blockCount(FirmwareUpdateThread::kBlockSize);
    if (blocks > IRawEtherControl::kCommandQueueCapacity - kQueueReserve) {
        qWarning() << "firmware update refused:" << blocks << "blocks do not fit the transport's queue";
        return -1;
    }
    if (image.crcMended())
        qDebug() << "firmware header CRC mended for" << path;
    nextUpdateThread()->setUpdate(m_link, image.bytes());
    m_link->setFirmwareUpdateRuns(true);
    m_updateThread->slotStartUpdate();
    return 1;
}

FirmwareUpdateThread* LedScreenManager::nextUpdateThread()
{
    if (!m_updateThread) {
        m_updateThread = new FirmwareUpdateThread(this);
        // A thread stopped and forgotten ends unheard.
        connect(m_updateThread, &QThread::finished, this, [this, thread = m_updateThread] {
            if (thread != m_updateThread)
                return;
            m_updateDraining = true;
            releaseLinkOnceSent();
        });
    }
    return m_updateThread;
}

int LedScreenManager::firmwareUpdateStop()
{
    if (!m_updateThread)
        return 0;
    if (m_raw)
        m_raw->setFindStop();
    stopUpdateThread();
    return 1;
}

void LedScreenManager::stopUpdateThread()
{
    if (!m_updateThread)
        return;
    // Ended between two blocks, never while it holds the transport's queue, so
    // the wait is one block's queueing at most.
    m_updateThread->requestInterruption();
    m_updateThread->wait();
    m_updateDraining = false;
    if (m_link)
        m_link->setFirmwareUpdateRuns(false);
    m_updateThread->deleteLater();
    m_updateThread = nullptr;
}

void LedScreenManager::releaseLinkOnceSent()
{
    if (!m_updateDraining || (m_raw && m_raw->waitingCommands() > 0))
        return;
    m_updateDraining = false;
    if (m_link)
        m_link->setFirmwareUpdateRuns(false);
}
