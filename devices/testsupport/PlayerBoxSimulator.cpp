/*
 * Plays one or more network player boxes on a single UDP socket and a single TCP server, telling
 * the boxes apart by the local address a datagram or connection came to. Datagrams bring searches
 * and address settings; TCP links bring the other settings, parameter blocks and card searches.
 * Each frame is logged and announced through frameTaken, then applied to the box's record or
 * cards, and only then answered unless the box is set silent. Since later answers are built from
 * that same state, a test can read back what it has set.
 */
#include "PlayerBoxSimulator.h"

#include "RecvCardCommands.h"
#include "NetnsScope.h"
#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QVector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace {

constexpr uchar kSettings = 0xF1;
constexpr uchar kBoxParameters = 0x82;
constexpr int kHead = 9; // a frame's bytes before its payload
constexpr int kFrameOverhead = 11;
constexpr int kEveryCard = 0xFF;
constexpr int kSettingText = 20;
constexpr int kWirelessKeyField = 15;

enum Setting { ScreenName = 0, Names = 1, Addresses = 2, Password = 3, FtpState = 5, Addresses2 = 6, Wireless = 7 };

// Needs a frame of at least 11 bytes, nine before the payload and two of checksum. takeFrame()
// ensures this for TCP and takeDatagram() checks it for UDP settings.
QByteArray boxPayload(const QByteArray& frame)
{
    return frame.mid(kHead, frame.size() - kFrameOverhead);
}

// Reads 0 past the end, so an empty card search has mode 0 and gets the short answer.
uchar byteAt(const QByteArray& bytes, int at)
{
    return at < bytes.size() ? uchar(bytes.at(at)) : 0;
}

// A text field of a settings payload: its bytes up to the first zero.
QByteArray textAt(const QByteArray& payload, int at, int size)
{
    const QByteArray field = payload.mid(at, size);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

// Reads four bytes without a check, so the caller must know that they are there. C0 A8 01 14 gives
// 192.168.1.20.
QHostAddress addressAt(const QByteArray& payload, int at)
{
    const QByteArray b = payload.mid(at, 4);
    return QHostAddress(quint32(uchar(b.at(0))) << 24 | quint32(uchar(b.at(1))) << 16 | quint32(uchar(b.at(2))) << 8
                        | quint32(uchar(b.at(3))));
}

QByteArray cardImage(const PlayerBoxSimulator::ReceivingCard& card)
{
    return SendingCardFrames::recordImage(card.mac, card.version, card.parameterBlock);
}

// Cuts a frame off the front of bytes once it is whole; bytes before a frame's start are dropped.
bool takeFrame(QByteArray& bytes, QByteArray* frame)
{
    // A last single byte is kept, since it may be the first half of a start mark whose second half
    // is still to come.
    while (bytes.size() >= 2 && !(uchar(bytes.at(0)) == 0xAA && uchar(bytes.at(1)) == 0x88))
        bytes.remove(0, 1);
    if (bytes.size() < 4)
        return false;
    // The length is sent low byte first and counts the whole frame: 0B 00 is the shortest one, 11
    // bytes without payload.
    const int length = uchar(bytes.at(2)) | uchar(bytes.at(3)) << 8;
    // No frame can be this short, so these two bytes were not a real start. Dropping one byte and
    // searching again finds a frame that begins later in the buffer.
    if (length < kFrameOverhead) {
        bytes.remove(0, 1);
        return takeFrame(bytes, frame);
    }
    // The bytes stay in the buffer, and the next read completes the frame.
    if (bytes.size() < length)
        return false;
    *frame = bytes.left(length);
    bytes.remove(0, length);
    return true;
}

// Sends bytes from the socket with the given source address: Qt's datagram sender
// address does not choose it on Linux (it fills the field a receiver reads).
bool sendFrom(int socket, const QByteArray& bytes, const QHostAddress& from, const QHostAddress& to, quint16 port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(to.toIPv4Address());
    iovec data{const_cast<char*>(bytes.constData()), size_t(bytes.size())};
    char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    message.msg_name = &target;
    message.msg_namelen = sizeof target;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // CMSG_FIRSTHDR reads the control buffer and its length from the message, so both must be set
    // before this.
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // This field sets the datagram's source address. The boxes share one socket bound to every
    // local address, so without it the kernel would choose the source and a reply could seem to
    // come from another box.
    info.ipi_spec_dst.s_addr = htonl(from.toIPv4Address());
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
    return ::sendmsg(socket, &message, 0) == bytes.size();
}

} // namespace

PlayerBoxSimulator::Box PlayerBoxSimulator::boxAt(const QHostAddress& address, const QByteArray& mac,
                                                  uchar cardAddress)
{
    Box b;
    b.cardAddress = cardAddress;
    b.record.address = address;
    b.record.mask = QHostAddress(QStringLiteral("255.255.255.0"));
    b.record.broadcast = QHostAddress((address.toIPv4Address() & 0xFFFFFF00u) | 0xFFu);
    b.record.mac = mac;
    b.record.model = "KV-WX2";
    b.record.playerName = "Player " + mac.right(1);
    b.record.screenName = "Front";
    b.record.versionText = "1.2.35";
    ReceivingCard card;
    card.mac = {{0x10, 0x20, 0x30, 0x40, 0x50, uchar(cardAddress + 1)}};
    b.cards << card;
    return b;
}

QList<PlayerBoxSimulator::Box> PlayerBoxSimulator::twoBoxesAt(const QHostAddress& first, const QHostAddress& second)
{
    return {boxAt(first, "0000000000000001", 0), boxAt(second, "0000000000000002", 1)};
}

std::unique_ptr<PlayerBoxSimulator> PlayerBoxSimulator::madeIn(const QString& ns, const QList<Box>& boxes)
{
    // A socket belongs to the network namespace in which it was created, so the simulator must be
    // constructed while this scope lasts. The result is null when the namespace cannot be entered
    // or either port cannot be taken.
    NetnsScope inNamespace(ns);
    if (!inNamespace.entered())
        return nullptr;
    auto made = std::make_unique<PlayerBoxSimulator>(boxes);
    return made->isListening() ? std::move(made) : nullptr;
}

PlayerBoxSimulator::PlayerBoxSimulator(const QList<Box>& boxes)
    : m_boxes(boxes)
    , m_udp(new QUdpSocket(this))
    , m_server(new QTcpServer(this))
{
    // The results of bind and listen are not looked at here; isListening() tells whether both
    // worked.
    m_udp->bind(QHostAddress::AnyIPv4, kCommandPort);
    m_server->listen(QHostAddress::AnyIPv4, kTcpPort);
    connect(m_udp, &QUdpSocket::readyRead, this, &PlayerBoxSimulator::readDatagrams);
    connect(m_server, &QTcpServer::newConnection, this, &PlayerBoxSimulator::acceptConnection);
}

PlayerBoxSimulator::~PlayerBoxSimulator() = default;

bool PlayerBoxSimulator::isListening() const
{
    return m_udp->state() == QAbstractSocket::BoundState && m_server->isListening();
}

QList<uchar> PlayerBoxSimulator::tcpCommands(int i) const
{
    QList<uchar> commands;
    for (const QByteArray& frame : m_tcpFrames.value(i))
        commands << uchar(frame.at(8));
    return commands;
}

// The link must also have come in at the box's present address: once a setting has moved the box,
// a connection to its old address no longer counts.
bool PlayerBoxSimulator::isLinked(int i) const
{
    const quint32 address = m_boxes.at(i).record.address.toIPv4Address();
    for (auto link = m_links.cbegin(); link != m_links.cend(); ++link)
        if (link.value() == i && link.key()->state() == QAbstractSocket::ConnectedState
            && link.key()->localAddress().toIPv4Address() == address)
            return true;
    return false;
}

// Clears the logs only; links, box records and silence stay as they are.
void PlayerBoxSimulator::forgetFrames()
{
    m_tcpFrames.clear();
    m_datagrams.clear();
}

// Compares with the address now in the record, so an address setting changes where a box is found.
// The result is -1 when no box has the address, as for a broadcast.
int PlayerBoxSimulator::boxAt(const QHostAddress& address) const
{
    const quint32 ip = address.toIPv4Address();
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes.at(i).record.address.toIPv4Address() == ip)
            return i;
    return -1;
}

bool PlayerBoxSimulator::isW1(int i) const
{
    return m_boxes.at(i).record.model.contains("KV-W1");
}

void PlayerBoxSimulator::readDatagrams()
{
    // All waiting datagrams must be read, because Qt does not signal readyRead again while one is
    // left pending.
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram();
        const QByteArray frame = datagram.data();
        // Looked up once per datagram, before any box applies it, so a setting that moves one box
        // does not change who hears this datagram. With -1, a broadcast, every box takes it.
        const int addressed = boxAt(datagram.destinationAddress());
        for (int i = 0; i < m_boxes.size(); ++i) {
            // A datagram to another box's address is not heard here.
            if (addressed >= 0 && addressed != i)
                continue;
            takeDatagram(i, frame, addressed == i);
            // The box answers only a search that is switched on, with 1 as its first payload byte.
            // A silent box has still logged the frame.
            if (frame.size() > kHead && uchar(frame.at(8)) == PlayerBoxFrames::kSearch && frame.at(9) == 1
                && !m_silent.value(i))
                answerSearch(i, datagram.senderAddress());
        }
    }
}

void PlayerBoxSimulator::takeDatagram(int i, const QByteArray& frame, bool toItsAddress)
{
    m_datagrams[i] << frame;
    emit frameTaken(i, frame);
    if (frame.size() >= kFrameOverhead && uchar(frame.at(8)) == kSettings)
        takeUdpSetting(i, frame, toItsAddress);
}

void PlayerBoxSimulator::answerSearch(int i, const QHostAddress& to)
{
    const Box& b = m_boxes.at(i);
    // The answer goes to the sender's address but to the fixed reply port, not to the port the
    // search came from.
    sendFrom(int(m_udp->socketDescriptor()), PlayerBoxFrames::boxRecord(b.cardAddress, b.record), b.record.address, to,
             kReplyPort);
}

void PlayerBoxSimulator::takeUdpSetting(int i, const QByteArray& frame, bool toItsAddress)
{
    const QByteArray payload = boxPayload(frame);
    PlayerBoxFrames::BoxRecord& record = m_boxes[i].record;
    // A broadcast setting reaches every box, so the identifier text in the payload decides which
    // one takes it.
    const auto forThisBox = [&](int macAt) { return textAt(payload, macAt, kSettingText) == record.mac; };
    // An address set: address, broadcast and mask from the payload's byte at on.
    const auto takeSet = [&payload](int at, QHostAddress& address, QHostAddress& broadcast, QHostAddress& mask) {
        address = addressAt(payload, at);
        broadcast = addressAt(payload, at + 4);
        mask = addressAt(payload, at + 8);
    };
    switch (byteAt(payload, 0)) {
    case Addresses:
        // The identifier follows the twelve address bytes 1 to 12, so finding a non-empty one at
        // byte 13 also shows that those bytes are present.
        if (forThisBox(13))
            takeSet(1, record.address, record.broadcast, record.mask);
        break;
    case Addresses2:
        if (forThisBox(13))
            takeSet(1, record.address2, record.broadcast2, record.mask2);
        break;
    case Wireless:
        // Unlike the address settings, this one is not taken from a broadcast. The texts fill
        // bytes 1 to 70, the flags 71 to 74 and the address set 76 to 87, all before the
        // identifier at 88.
        if (toItsAddress && forThisBox(88)) {
            record.netTexts = {textAt(payload, 1, kSettingText), textAt(payload, 21, kWirelessKeyField),
                               textAt(payload, 36, kSettingText), textAt(payload, 56, kWirelessKeyField)};
            for (int flag = 0; flag < 4; ++flag)
                record.netFlags[size_t(flag)] = uchar(payload.at(71 + flag));
            takeSet(76, record.address2, record.broadcast2, record.mask2);
        }
        break;
    default:
        break;
    }
}

void PlayerBoxSimulator::acceptConnection()
{
    while (QTcpSocket* connection = m_server->nextPendingConnection()) {
        const int i = boxAt(connection->localAddress());
        // No box is at that address (any more): the link is refused.
        if (i < 0) {
            // Aborted before any signal is connected, so the link never enters m_links or
            // m_pending.
            connection->abort();
            connection->deleteLater();
            continue;
        }
        // The link keeps this box index for its whole life, even if the box's address changes
        // meanwhile.
        m_links.insert(connection, i);
        connect(connection, &QTcpSocket::readyRead, this, [this, connection] { readTcp(connection); });
        connect(connection, &QTcpSocket::disconnected, this, [this, connection] {
            m_links.remove(connection);
            m_pending.remove(connection);
            // Deletion is put off to the event loop because the socket is still emitting this
            // signal.
            connection->deleteLater();
        });
    }
}

void PlayerBoxSimulator::readTcp(QTcpSocket* connection)
{
    // TCP keeps no frame boundaries: one read may bring half a frame or several. Whole frames are
    // taken off the front, and the remainder waits here, separately for each connection.
    QByteArray& bytes = m_pending[connection];
    bytes += connection->readAll();
    QByteArray frame;
    while (takeFrame(bytes, &frame))
        takeTcp(m_links.value(connection), connection, frame);
}

void PlayerBoxSimulator::takeTcp(int i, QTcpSocket* connection, const QByteArray& frame)
{
    m_tcpFrames[i] << frame;
    emit frameTaken(i, frame);
    const uchar command = uchar(frame.at(8));
    if (command == kSettings)
        takeTcpSetting(i, frame);
    else if (command == kBoxParameters)
        m_boxes[i].record.parameterBlock = boxPayload(frame).leftJustified(105, '\0', true);
    else if (command == RecvCardCommands::kParameterBlock)
        keepParameterBlock(i, frame);
    // Silence is checked after the frame has been applied: the box keeps the setting but does not
    // confirm it. The default of -1 matches no command byte, so a box without an entry answers
    // them all.
    if (m_silent.value(i) || m_silentOn.value(i, -1) == command)
        return;
    const uchar address = m_boxes.at(i).cardAddress;
    const QList<QByteArray> answers = command == PlayerBoxFrames::kCardSearch
                                          ? cardAnswers(i, boxPayload(frame))
                                          : QList<QByteArray>{shortReplyFrame(address, command)};
    for (const QByteArray& answer : answers)
        connection->write(answer);
    connection->flush();
}

// No identifier is compared here, since the connection already belongs to one box. A setting
// without a case changes nothing but still gets the short answer from takeTcp().
void PlayerBoxSimulator::takeTcpSetting(int i, const QByteArray& frame)
{
    const QByteArray payload = boxPayload(frame);
    Box& b = m_boxes[i];
    switch (byteAt(payload, 0)) {
    case ScreenName:
        b.record.screenName = textAt(payload, 1, kSettingText);
        break;
    case Names:
        b.record.playerName = textAt(payload, 1, kSettingText);
        // The player name takes payload bytes 1 to 20 and the screen name 21 to 40.
        b.record.screenName = textAt(payload, 1 + kSettingText, kSettingText);
        break;
    case Password:
        b.record.password = textAt(payload, 1, kSettingText);
        break;
    case FtpState:
        b.ftpState = byteAt(payload, 1);
        break;
    default:
        break;
    }
}

void PlayerBoxSimulator::keepParameterBlock(int i, const QByteArray& frame)
{
    const QByteArray block = boxPayload(frame);
    const uchar port = uchar(frame.at(4)) >> 4;
    const int number = uchar(frame.at(5));
    // A card's number is its place among the cards of its port, in list order. Cards on ports 0, 0
    // and 1 have numbers 0, 1 and 0, so a frame for port 1, number 0 changes the third. Number
    // 0xFF changes the cards of every port.
    QVector<int> onPort(16, 0);
    for (ReceivingCard& card : m_boxes[i].cards) {
        const int place = onPort[card.port]++;
        if (number == kEveryCard || (card.port == port && place == number))
            card.parameterBlock = block;
    }
}

QList<QByteArray> PlayerBoxSimulator::cardAnswers(int i, const QByteArray& payload) const
{
    const Box& b = m_boxes.at(i);
    const uchar address = b.cardAddress;
    const int mode = byteAt(payload, 0);
    // The payload's length tells two requests with the same mode apart: modes 1 and 5 are answered
    // only when it is under three bytes, mode 4 only when it is longer.
    const bool query = payload.size() >= 3;
    QList<QByteArray> answers;
    std::array<quint16, 8> counts{};
    for (const ReceivingCard& card : b.cards)
        ++counts[card.port & 7];
    // Only one branch below runs, so each starts numbering the cards of every port from 0, in list
    // order.
    QVector<int> onPort(8, 0);
    if (mode == PlayerBoxFrames::kW1Package && !query && isW1(i)) {
        for (const ReceivingCard& card : b.cards) {
            PlayerBoxFrames::W1Card w1{0, card.mac, card.version, card.parameterBlock, b.record.mac};
            answers << PlayerBoxFrames::w1Package(address, card.port, uchar(onPort[card.port & 7]++), w1);
        }
    } else if (mode == 1 && !query) {
        for (const ReceivingCard& card : b.cards)
            answers << SendingCardFrames::singleCard(address, card.port, uchar(onPort[card.port & 7]++),
                                                     cardImage(card));
    } else if (mode == 3) {
        // A box without cards still answers here, with eight zero counts.
        answers << SendingCardFrames::portCounts(address, counts);
    } else if ((mode == 6 || mode == 7) && !b.cards.isEmpty()) {
        answers << SendingCardFrames::countedParameters(address, uchar(mode), cardImage(b.cards.first()));
    } else if (mode == 4 && query) {
        QVector<SendingCardFrames::Position> places;
        for (const ReceivingCard& card : b.cards)
            places << SendingCardFrames::Position{card.port, uchar(onPort[card.port & 7]++), card.version,
                                                  card.x, card.y, card.width, card.height};
        answers << SendingCardFrames::positions(address, quint16(places.size()), places);
    }
    // A request still gets the short answer when its mode is not handled, its length does not fit,
    // or the box has no cards to report.
    if (answers.isEmpty())
        answers << shortReplyFrame(address, PlayerBoxFrames::kCardSearch);
    return answers;
}

#include "moc_PlayerBoxSimulator.cpp"
