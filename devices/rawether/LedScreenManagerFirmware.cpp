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
        return kUpdateStillGoingOut;
    }
    if (m_updateInFlight) {
        qWarning() << "firmware update refused: the last one is still going out";
        return kUpdateStillGoingOut;
    }
    FirmwareImage image;
    if (!image.load(path)) {
        qWarning().noquote() << "firmware update refused:" << image.error();
        return -1;
    }
    // Beyond the queue's capacity the transport would drop blocks from the middle of
    // the image: the commands already waiting take their room first.
    const int blocks = image.blockCount(FirmwareUpdateThread::kBlockSize);
    if (blocks > IRawEtherControl::kCommandQueueCapacity - kQueueReserve - transportWaiting()) {
        qWarning() << "firmware update refused:" << blocks << "blocks do not fit the transport's queue";
        return -1;
    }
    if (image.crcMended())
        qDebug() << "firmware header CRC mended for" << path;
    nextUpdateThread()->setUpdate(m_link, image.bytes());
    m_link->setFirmwareUpdateRuns(true);
    m_updateInFlight = true;
    // The commands leave only between pictures.
    if (m_workMode != LedScreenQueryRunning)
        m_workMode = LedScreenSendingImages;
    qInfo() << "card firmware update:" << blocks << "blocks of" << path << "go to the cards";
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
            followUpdateOut();
        });
    }
    return m_updateThread;
}

int LedScreenManager::firmwareUpdateStop()
{
    if (!m_updateThread)
        return 0;
    stopUpdate(MarkerUnsent::Dropped);
    return 1;
}

bool LedScreenManager::firmwareUpdateCutShort()
{
    return m_updateThread && stopUpdate(MarkerUnsent::KeptFirst);
}

QString LedScreenManager::transportProblem() const
{
    return m_raw ? m_raw->adapterProblem() : QString();
}

int LedScreenManager::transportLinkLosses() const
{
    return m_raw ? m_raw->linkLosses() : 0;
}

bool LedScreenManager::stopUpdate(MarkerUnsent unsent)
{
    // A quit and a cut alike: the card search's receiving ends with the update.
    if (m_raw)
        m_raw->setFindStop();
    endUpdateRun();
    const bool cut = m_updateInFlight && !m_updateThread->takeWaiting(transportWaiting());
    if (cut)
        closeUpdateCutShort(unsent);
    stopUpdateThread();
    return cut;
}

// The cards wait for the end marker of an update begun: without it they may keep
// waiting for blocks that never come.
void LedScreenManager::closeUpdateCutShort(MarkerUnsent unsent)
{
    qWarning().noquote() << QStringLiteral("card firmware update cut short after %1 of %2 blocks: the cards did not "
                                           "get the whole image")
                                .arg(m_updateThread->blocksGone())
                                .arg(m_updateThread->blocks());
    if (!m_raw) {
        qWarning() << "card firmware update: the end marker cannot be sent: the transport cannot send it at once";
        return;
    }
    const auto marker = FirmwareUpdateThread::markerBlock(FirmwareUpdateThread::kEndMarker);
    const auto send = unsent == MarkerUnsent::KeptFirst ? &IRawEtherControl::sendCommandFirst
                                                        : &IRawEtherControl::sendCommandNow;
    const QString why = (m_raw->*send)(marker.data(), FirmwareUpdateThread::kBlockSize,
                                       FirmwareUpdateThread::kMarkerCommand, kEveryCard,
                                       FirmwareUpdateThread::kMarkerExtra);
    if (why.isEmpty())
        qInfo() << "card firmware update: its end marker went out";
    else if (unsent == MarkerUnsent::KeptFirst)
        qWarning().noquote() << "card firmware update: its end marker goes out first once it can:" << why;
    else
        qWarning().noquote() << "card firmware update: the end marker cannot be sent:" << why;
}

int LedScreenManager::transportWaiting() const
{
    return m_raw ? m_raw->waitingCommands() : 0;
}

void LedScreenManager::endUpdateRun()
{
    // Ended between two blocks, never while it holds the transport's queue, so
    // the wait is one block's queueing at most; what it queued is counted whole.
    m_updateThread->requestInterruption();
    m_updateThread->wait();
}

void LedScreenManager::stopUpdateThread()
{
    if (!m_updateThread)
        return;
    endUpdateRun();
    m_updateInFlight = false;
    m_updateDraining = false;
    if (m_link)
        m_link->setFirmwareUpdateRuns(false);
    m_updateThread->deleteLater();
    m_updateThread = nullptr;
}

void LedScreenManager::followUpdateOut()
{
    if (!m_updateDraining || !m_updateThread->takeWaiting(transportWaiting()))
        return;
    m_updateInFlight = false;
    m_updateDraining = false;
    if (m_link)
        m_link->setFirmwareUpdateRuns(false);
    qInfo() << "card firmware update: all" << m_updateThread->blocks() << "blocks and the end marker went out";
}
