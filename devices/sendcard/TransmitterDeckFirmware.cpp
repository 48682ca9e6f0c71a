// The firmware update of the sending cards: the image is checked here, sent by
// a worker thread.
#include "TransmitterDeck.h"

#include "Crc16.h"
#include "FirmwareFrameRelay.h"
#include "SendCardCodes.h"
#include "SendCardFirmwareUpdateThread.h"
#include "SerialLink.h"

#include <QFile>
#include <QtEndian>

using namespace SendCardCodes;

namespace {

constexpr int kHeaderCrcOffset = 18;
constexpr int kStopWaitMs = 2000;

// The image with the CRC of everything after its header in header bytes 18-19.
// The file stays as it is: a wrong CRC is corrected only in what is sent.
QByteArray imageWithHeaderCrc(QByteArray image)
{
    constexpr int header = SendCardFirmwareUpdateThread::kHeaderSize;
    const uint16_t crc = Crc16::GetMultiCRC(image.constData() + header, size_t(image.size() - header), Crc16::kInitial);
    qToLittleEndian<quint16>(crc, image.data() + kHeaderCrcOffset);
    return image;
}

} // namespace

int TransmitterDeck::firmwareUpdate(QString path)
{
    if (!m_sendCards || path.isEmpty())
        return -1;
    if (m_firmwareThread && m_firmwareThread->isRunning())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray image = file.readAll();
    file.close();
    if (image.size() < SendCardFirmwareUpdateThread::kHeaderSize)
        return -1;
    image = imageWithHeaderCrc(image);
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
    if (!m_firmwareThread)
        m_firmwareThread = new SendCardFirmwareUpdateThread(this);
    m_firmwareThread->setUpdate(cards, image, m_workMode, firmwareFrameSender());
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

int TransmitterDeck::firmwareUpdateStop()
{
    if (!m_firmwareThread)
        return 0;
    SendCardFirmwareUpdateThread* thread = m_firmwareThread;
    m_firmwareThread = nullptr;
    thread->requestInterruption();
    // A frame the worker waits for would be sent by this thread, which waits now.
    m_firmwareRelay->cancel();
    // A worker that does not end in time goes once it has.
    if (thread->wait(kStopWaitMs)) {
        delete thread;
    } else {
        thread->setParent(nullptr);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    return 1;
}
