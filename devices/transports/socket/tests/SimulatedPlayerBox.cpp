/*
 * Datagrams come in through readDatagrams() and TCP bytes through readTcp(), and both record what
 * they got before choosing an answer. Without an identity, m_reply picks the answer, which goes
 * straight to the socket. With one, search records and card replies are built from m_identity, and
 * each answer leaves through send(), where m_fault can drop, delay, corrupt or split it. Nothing
 * blocks: late answers hang on single-shot timers, so the owner must keep an event loop running.
 */
#include "SimulatedPlayerBox.h"

#include "PlayerBoxFrames.h"
#include "ReplyFrame.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

constexpr quint16 kCommandPort = 20000;
constexpr quint16 kReplyPort = 20001;
constexpr quint16 kTcpPort = 20003;
constexpr uchar kSearchBox = 0x80;
constexpr uchar kAcknowledge = 0x98;
constexpr uchar kSendAll = 0x8E;
constexpr uchar kCardReply = 0x81;
// A card block: its command byte and version; the box's MAC as the card's.
constexpr int kCardBlockSize = 147;
// Offsets into the card block, not into the finished frame; the version byte follows the command
// byte, at 19.
constexpr int kBlockCommand = 18;
constexpr int kCardMac = 6;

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
    // The source address is what matters here, as it tells the boxes apart to the searcher; port 0
    // lets the system pick a free port.
    m_udpOut->bind(identity.address, 0);
    if (!identity.refusesTcp)
        m_server->listen(identity.address, kTcpPort);
    connect(m_udp, &QUdpSocket::readyRead, this, &SimulatedPlayerBox::readDatagrams);
    connect(m_server, &QTcpServer::newConnection, this, &SimulatedPlayerBox::acceptConnection);
}

SimulatedPlayerBox::~SimulatedPlayerBox() = default;

bool SimulatedPlayerBox::isListening() const
{
    // A box that refuses TCP never opens its server, so the closed server must not count as a
    // failure.
    const bool tcp = m_server->isListening() || (m_hasIdentity && m_identity.refusesTcp);
    return m_udp->state() == QAbstractSocket::BoundState && tcp
           && (!m_udpOut || m_udpOut->state() == QAbstractSocket::BoundState);
}

QByteArray SimulatedPlayerBox::searchRecord() const
{
    PlayerBoxFrames::BoxRecord record;
    record.version = m_identity.version;
    record.address = m_identity.statedAddress.isNull() ? m_identity.address : m_identity.statedAddress;
    record.mac = m_identity.identifier;
    record.screenName = m_identity.screenName;
    record.password = m_identity.password;
    // Flags beyond the record's array are dropped; with fewer given, the rest keep the record's
    // defaults.
    for (int i = 0; i < qMin(m_identity.netFlags.size(), int(record.netFlags.size())); ++i)
        record.netFlags[size_t(i)] = uchar(m_identity.netFlags.at(i));
    record.model = m_identity.model;
    return asBox(PlayerBoxFrames::boxRecord(m_identity.cardAddress, record));
}

QByteArray SimulatedPlayerBox::cardAnswer(uchar subCode) const
{
    if (subCode == PlayerBoxFrames::kW1Package) {
        PlayerBoxFrames::W1Card card;
        // At most 6 bytes are copied, so a longer identifier is cut: "BOX-0001" gives "BOX-00".
        std::copy_n(m_identity.identifier.constData(), std::min<int>(m_identity.identifier.size(), 6),
                    card.mac.begin());
        card.version = {{m_identity.version[0], 0, 0}};
        card.identifier = m_identity.cardId;
        return asBox(PlayerBoxFrames::w1Package(m_identity.cardAddress, 0, 0, card));
    }
    QByteArray block(kCardBlockSize, '\0');
    block[kBlockCommand] = 2;
    block[kBlockCommand + 1] = char(m_identity.version[0]);
    // Sub-code 3 asks for the card count: the block made above is thrown away for one of 16 bytes
    // with the count first.
    if (subCode == 3) {
        block = QByteArray(16, '\0');
        block[0] = char(m_identity.cardCount);
    } else {
        put(block, kCardMac, m_identity.identifier.left(6));
    }
    return asBox(replyFrame(m_identity.cardAddress, kCardReply, subCode, block));
}

QByteArray SimulatedPlayerBox::asBox(const QByteArray& direct) const
{
    return m_identity.wrapped ? PlayerBoxFrames::wrapped(direct, m_identity.identifier) : direct;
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
        // The lambda holds its own copies, since both parameters may be gone when it runs; with
        // this as context, the timer does not fire into a destroyed box.
        QTimer::singleShot(m_answerDelayMs, this, [write, answer] { write(answer); });
        break;
    case Fault::Corrupt:
        // Only the first two bytes change, so the frame keeps its length and the rest of its
        // content.
        write(QByteArray(answer).replace(0, 2, "\x55\x77"));
        break;
    case Fault::Split:
        // An odd length puts the extra byte in the second part: 9 bytes go out as 4 and then 5.
        // Even with a delay of 0 the second part waits for the event loop.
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
        // The command is byte 8, so anything under 9 bytes cannot be a search; it has still been
        // recorded and signalled above.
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
            // Answers go to the sender's address but to the fixed reply port, whatever port the
            // search came from.
            m_udp->writeDatagram(shortReplyFrame(0, kSearchBox), datagram.senderAddress(), kReplyPort);
            continue;
        }
        QByteArray malformed = replyFrame(0, kSearchBox, 1, "broken");
        // XOR with 0xFF flips each bit, so the last byte is sure to differ from the valid one.
        malformed[malformed.size() - 1] = char(malformed.at(malformed.size() - 1) ^ 0xFF);
        m_udp->writeDatagram(malformed, datagram.senderAddress(), kReplyPort);
        // The good frame goes second and carries extra bytes, so a receiver has to pass over the
        // bad datagram and cut this one at the frame's end.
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
    // TCP keeps no frame boundaries: one read may hold part of a frame or several, so answers are
    // given per reassembled frame, not per read. The copy is what stays in tcpFrames.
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
        // In this mode only 0x8E gets two answers; other commands get the wrapped one at once. A
        // batch of 0x8E and 0x81 thus brings three replies.
        if (!acknowledge) {
            m_connection->write(wrappedAnswer(cmd, subCode));
            break;
        }
        m_connection->write(replyFrame(0, kAcknowledge, cmd, "ok"));
        // The connection is the timer's context, so the late answer is dropped if that socket is
        // destroyed first.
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
    // Sub-codes 3, 5, 6 and 7 get a card reply; 4 and those outside the range get the plain
    // wrapped answer.
    const bool card = cmd == kCardReply && subCode >= 3 && subCode <= 7 && subCode != 4;
    if (cmd == kCardReply && subCode == 5 && !m_identity.sendsPackage)
        return;
    // Held by value so that a delayed answer goes to the connection current now, even if another
    // is accepted meanwhile.
    QTcpSocket* connection = m_connection;
    send(card ? cardAnswer(subCode) : wrappedAnswer(cmd, subCode),
         [connection](const QByteArray& a) {
             connection->write(a);
             // Pushes the bytes out now instead of at the next event loop pass, which keeps the
             // two halves of a split answer from being buffered together.
             connection->flush();
         });
}

#include "moc_SimulatedPlayerBox.cpp"
