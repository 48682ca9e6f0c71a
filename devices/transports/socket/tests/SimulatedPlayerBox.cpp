#include "SimulatedPlayerBox.h"

#include "ReplyFrame.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr quint16 kCommandPort = 20000;
constexpr quint16 kReplyPort = 20001;
constexpr quint16 kTcpPort = 20003;
constexpr uchar kSearchBox = 0x80;
constexpr uchar kAcknowledge = 0x98;
constexpr uchar kSendAll = 0x8E;

} // namespace

SimulatedPlayerBox::SimulatedPlayerBox()
    : m_udp(new QUdpSocket(this))
    , m_server(new QTcpServer(this))
{
    m_udp->bind(QHostAddress::AnyIPv4, kCommandPort);
    m_server->listen(QHostAddress::AnyIPv4, kTcpPort);
    connect(m_udp, &QUdpSocket::readyRead, this, &SimulatedPlayerBox::readDatagrams);
    connect(m_server, &QTcpServer::newConnection, this, &SimulatedPlayerBox::acceptConnection);
}

SimulatedPlayerBox::~SimulatedPlayerBox() = default;

bool SimulatedPlayerBox::isListening() const
{
    return m_udp->state() == QAbstractSocket::BoundState && m_server->isListening();
}

QByteArray SimulatedPlayerBox::wrappedAnswer(uchar cmd, uchar subCode)
{
    QByteArray inner(7, char(0x11)); // bytes 8 to 14
    inner.append(char(cmd)).append(char(subCode)).append("box", 3);
    return replyFrame(0, 0xFF, 0x00, inner);
}

void SimulatedPlayerBox::readDatagrams()
{
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram();
        datagrams << datagram;
        emit datagramReceived();
        const QByteArray data = datagram.data();
        if (data.size() < 9 || uchar(data.at(8)) != kSearchBox)
            continue;
        if (m_reply == Reply::Short) {
            m_udp->writeDatagram(shortReplyFrame(0, kSearchBox), datagram.senderAddress(), kReplyPort);
            continue;
        }
        QByteArray malformed = replyFrame(0, kSearchBox, 1, "broken");
        malformed[malformed.size() - 1] = char(malformed.at(malformed.size() - 1) ^ 0xFF);
        m_udp->writeDatagram(malformed, datagram.senderAddress(), kReplyPort);
        m_udp->writeDatagram(replyFrame(0, kSearchBox, 1, "box record") + "trailing", datagram.senderAddress(), kReplyPort);
    }
}

void SimulatedPlayerBox::acceptConnection()
{
    m_connection = m_server->nextPendingConnection();
    connect(m_connection, &QTcpSocket::readyRead, this, &SimulatedPlayerBox::readTcp);
}

void SimulatedPlayerBox::readTcp()
{
    const QByteArray bytes = m_connection->readAll();
    m_reassembler.feed(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), [this](uchar* frame, int length) {
        const QByteArray copy(reinterpret_cast<char*>(frame), length);
        tcpFrames << copy;
        emit tcpFrameReceived();
        answer(copy);
    });
}

void SimulatedPlayerBox::answer(const QByteArray& frame)
{
    const uchar cmd = uchar(frame.at(8));
    const uchar subCode = uchar(frame.at(9));
    const bool acknowledge = m_reply == Reply::AcknowledgeSend && cmd == kSendAll;
    switch (acknowledge ? Reply::AcknowledgeSend : m_reply) {
    case Reply::Wrapped:
        m_connection->write(wrappedAnswer(cmd, subCode));
        break;
    case Reply::AcknowledgeSend:
        if (!acknowledge) {
            m_connection->write(wrappedAnswer(cmd, subCode));
            break;
        }
        m_connection->write(replyFrame(0, kAcknowledge, cmd, "ok"));
        QTimer::singleShot(m_answerDelayMs, m_connection,
                           [this, cmd, subCode] { m_connection->write(wrappedAnswer(cmd, subCode)); });
        break;
    case Reply::Silent:
        break;
    case Reply::Short:
        m_connection->write(shortReplyFrame(0, cmd));
        break;
    }
}
