// The firmware update of the sending cards: the image is checked here, sent by
// a worker thread.
#include "TransmitterDeck.h"

#include "FirmwareFrameRelay.h"
#include "FirmwareImage.h"
#include "SendCardCodes.h"
#include "SendCardFirmwareUpdateThread.h"
#include "SerialLink.h"

using namespace SendCardCodes;

namespace {

constexpr int kStopWaitMs = 2000;

} // namespace

int TransmitterDeck::firmwareUpdate(QString path)
{
    if (!m_sendCards || path.isEmpty())
        return -1;
    if (m_firmwareThread && m_firmwareThread->isRunning())
        return -1;
    // The file is only read; a wrong header CRC is mended in the copy that is sent.
    FirmwareImage file;
    if (!file.load(path))
        return -1;
    const QByteArray& image = file.bytes();
    emit changeFileSize(image.size());
    if (m_sendCards->isEmpty())
        return -1;

    QVector<SendCardFirmwareUpdateThread::Card> cards;
    int matching = 0;
    for (const SendCardInfo* card : qAsConst(*m_sendCards)) {
        cards.append({card->card_addr, card->main_version, card->hardware_version});
        matching += SendCardFirmwareUpdateThread::matches(cards.last(), image, m_workMode);
    }
    const bool anyCard = m_workMode == 4 || m_workMode == 5;
    if (!anyCard && matching == 0)
        return -(cards.size());
    if (!m_firmwareThread) {
        m_firmwareThread = new SendCardFirmwareUpdateThread(this);
        connect(m_firmwareThread, &QThread::finished, this, [this] { markFirmwareUpdate(false); });
    }
    m_firmwareThread->setUpdate(cards, image, m_workMode, firmwareFrameSender());
    markFirmwareUpdate(true);
    m_firmwareThread->start(QThread::InheritPriority);
    return anyCard ? 1 : matching;
}

SendCardFirmwareUpdateThread::SendFrame TransmitterDeck::firmwareFrameSender()
{
    if (!m_firmwareRelay) {
        m_firmwareRelay = new FirmwareFrameRelay(
            [this](uchar command, const uchar* payload, int length, int cardAddress) {
                if (!m_link)
                    return -1;
                return m_link->sendCmdPackage(command, const_cast<uchar*>(payload), length, true, cardAddress,
                                              kEveryPort, CmdPackage::kEveryRecvCard);
            },
            this);
    }
    m_firmwareRelay->reset();
    FirmwareFrameRelay* relay = m_firmwareRelay;
    return [relay](uchar command, const uchar* payload, int length, int cardAddress) {
        return relay->send(command, payload, length, cardAddress);
    };
}

void TransmitterDeck::markFirmwareUpdate(bool runs)
{
    if (m_link)
        m_link->setFirmwareUpdateRuns(runs);
}

int TransmitterDeck::firmwareUpdateStop()
{
    if (!m_firmwareThread)
        return 0;
    SendCardFirmwareUpdateThread* thread = m_firmwareThread;
    m_firmwareThread = nullptr;
    markFirmwareUpdate(false);
    thread->requestInterruption();
    // A frame the worker waits for would be sent by this thread, which waits now.
    m_firmwareRelay->cancel();
    if (thread->wait(kStopWaitMs)) {
        delete thread;
        return 1;
    }
    // A worker that does not end in time goes once it has, and the relay it
    // still holds with it: this manager may be gone by then. The relay sends
    // nothing more, cancelled as it is; the next update makes a new one.
    FirmwareFrameRelay* relay = m_firmwareRelay;
    m_firmwareRelay = nullptr;
    const std::initializer_list<QObject*> left{thread, relay};
    for (QObject* object : left) {
        object->setParent(nullptr);
        connect(thread, &QThread::finished, object, &QObject::deleteLater);
    }
    // Ended before it was followed: its end is not heard any more.
    if (thread->isFinished())
        qDeleteAll(left);
    return 1;
}
