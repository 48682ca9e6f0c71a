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
constexpr uchar kCardReply = 0x81;
constexpr uchar kWrapped = 0xFF;
// Where a box record's address block sits, and the offsets within it.
constexpr int kAddressBlock = 115;
constexpr int kMacText = 12;
constexpr int kScreenName = 72;
constexpr int kPassword = 212;
constexpr int kNetFlags = 404;
constexpr int kModel = 410;
constexpr int kRecordLength = kAddressBlock + kModel + 9 + 2;
// A card block: its command byte, version and the W1 card's fields.
constexpr int kCardBlockSize = 147;
constexpr int kBlockCommand = 18;
constexpr int kW1CardMac = 2;
constexpr int kCardMac = 6;
constexpr int kW1CardId = 131;

void put(QByteArray& bytes, int at, const QByteArray& value)
{
    bytes.replace(at, value.size(), value);
}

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

SimulatedPlayerBox::SimulatedPlayerBox(const Identity& identity)
    : m_identity(identity)
    , m_hasIdentity(true)
    , m_udp(new QUdpSocket(this))
    , m_udpOut(new QUdpSocket(this))
    , m_server(new QTcpServer(this))
{
    // Every box of the namespace hears the search broadcast; each answers from its own address.
    m_udp->bind(QHostAddress::AnyIPv4, kCommandPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    m_udpOut->bind(identity.address, 0);
    if (!identity.refusesTcp)
        m_server->listen(identity.address, kTcpPort);
    connect(m_udp, &QUdpSocket::readyRead, this, &SimulatedPlayerBox::readDatagrams);
    connect(m_server, &QTcpServer::newConnection, this, &SimulatedPlayerBox::acceptConnection);
}

SimulatedPlayerBox::~SimulatedPlayerBox() = default;

bool SimulatedPlayerBox::isListening() const
{
    const bool tcp = m_server->isListening() || (m_hasIdentity && m_identity.refusesTcp);
    return m_udp->state() == QAbstractSocket::BoundState && tcp
           && (!m_udpOut || m_udpOut->state() == QAbstractSocket::BoundState);
}

QByteArray SimulatedPlayerBox::searchRecord() const
{
    QByteArray data(kRecordLength - 10, '\0');
    data[0] = char(m_identity.version[1]);
    data[1] = char(m_identity.version[2]);
    const quint32 ip = (m_identity.statedAddress.isNull() ? m_identity.address : m_identity.statedAddress).toIPv4Address();
    const int block = kAddressBlock - 8;
    put(data, block, QByteArray(1, char(ip >> 24)).append(char(ip >> 16)).append(char(ip >> 8)).append(char(ip)));
    put(data, block + kMacText, m_identity.identifier);
    put(data, block + kScreenName, m_identity.screenName);
    put(data, block + kPassword, m_identity.password);
    put(data, block + kNetFlags, m_identity.netFlags);
    put(data, block + kModel, m_identity.model);
    return answerFrame(kSearchBox, m_identity.version[0], data);
}

QByteArray SimulatedPlayerBox::cardAnswer(uchar subCode) const
{
    QByteArray block(kCardBlockSize, '\0');
    block[kBlockCommand] = 2;
    block[kBlockCommand + 1] = char(m_identity.version[0]);
    if (subCode == 3) {
        block = QByteArray(16, '\0');
        block[0] = char(m_identity.cardCount);
    } else if (subCode == 5) {
        put(block, kW1CardMac, m_identity.identifier.left(6));
        put(block, kW1CardId, m_identity.cardId.leftJustified(16, '\0', true));
    } else {
        put(block, kCardMac, m_identity.identifier.left(6));
    }
    return answerFrame(kCardReply, subCode, block);
}

QByteArray SimulatedPlayerBox::answerFrame(uchar code, uchar subCode, const QByteArray& data) const
{
    if (!m_identity.wrapped)
        return replyFrame(m_identity.cardAddress, code, subCode, data);
    const QByteArray id = m_identity.identifier.leftJustified(8, '\0', true);
    return replyFrame(0, kWrapped, uchar(id.at(0)), id.mid(1) + char(code) + char(subCode) + data);
}

void SimulatedPlayerBox::send(const QByteArray& answer, const std::function<void(const QByteArray&)>& write)
{
    switch (m_fault) {
    case Fault::None:
        write(answer);
        break;
    case Fault::Drop:
        break;
    case Fault::Delay:
        QTimer::singleShot(m_answerDelayMs, this, [write, answer] { write(answer); });
        break;
    case Fault::Corrupt:
        write(QByteArray(answer).replace(0, 2, "\x55\x77"));
        break;
    case Fault::Split:
        write(answer.left(answer.size() / 2));
        QTimer::singleShot(m_answerDelayMs, this, [write, answer] { write(answer.mid(answer.size() / 2)); });
        break;
    }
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
        if (m_hasIdentity) {
            // 80 00 ends the search: only 80 01 is answered.
            const QHostAddress to = datagram.senderAddress();
            if (data.size() > 9 && data.at(9) == 1)
                send(searchRecord(), [this, to](const QByteArray& a) { m_udpOut->writeDatagram(a, to, kReplyPort); });
            continue;
        }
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
        if (m_hasIdentity)
            answerAsBox(copy);
        else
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

void SimulatedPlayerBox::answerAsBox(const QByteArray& frame)
{
    const uchar cmd = uchar(frame.at(8));
    const uchar subCode = uchar(frame.at(9));
    const bool card = cmd == kCardReply && subCode >= 3 && subCode <= 7 && subCode != 4;
    if (cmd == kCardReply && subCode == 5 && !m_identity.sendsPackage)
        return;
    QTcpSocket* connection = m_connection;
    send(card ? cardAnswer(subCode) : wrappedAnswer(cmd, subCode),
         [connection](const QByteArray& a) {
             connection->write(a);
             connection->flush();
         });
}

#include "moc_SimulatedPlayerBox.cpp"
