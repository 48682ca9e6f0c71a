/*
 * Plays a row of sending cards that share one line. Each frame comes in through handle(), which
 * lets the addressed cards store what it carries and then answers from a copy of them, so the
 * mutex guards the state and is not held while bytes are written. answerOf() builds what a card
 * owes from its stored state, and answer() decides by the card's Reply how and when that reaches
 * the line. The command is read from byte 8 and the payload starts at byte 9, so a request needs
 * at least nine bytes.
 */
#include "SendingCardSimulator.h"

#include "RecvCardCommands.h"
#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QMutexLocker>
#include <QTimer>
#include <QtEndian>

namespace {

using SendingCardFrames::kRecvCardSearch;
using SendingCardFrames::isFirmwareBlock;
using SendingCardFrames::kSearch;
constexpr uchar kLinkTest = 0x9F;
constexpr uchar kShutDownBack = 0x97;
constexpr uchar kSendCardParameters = 0x82;
constexpr uchar kPlaces = 0x8D;
constexpr uchar kScreenParameterBlock = 0x95;
constexpr uchar kRegisterBlock = 0xAD;
constexpr uchar kRowTable = 0xAA;
constexpr int kParameterBlockLength = 109;
constexpr int kTableHeader = 2; // kind and flag before a table
constexpr int kTableLength = 1024;
constexpr int kPlaceRecord = 12;
constexpr uchar kEveryPortNibble = 0x0F;
constexpr uchar kEveryNumber = 0xFF;
constexpr uchar kAcknowledge = 0x98;
constexpr uchar kMultiFunction = 0xF2;
constexpr uchar kMultiFunctionAcknowledge = 0xC0;
constexpr int kPayload = 9;
constexpr int kPorts = 8;
const QByteArray kData("\x01\x02", 2);
constexpr int kProbeFrames = 2; // the link's search on and off when it opens the port

// Cuts off the nine header bytes and the two CRC bytes: a 12-byte request leaves the one byte at
// index 9.
QByteArray payloadOf(const QByteArray& request)
{
    return request.mid(kPayload, request.size() - kPayload - 2);
}

bool addresses(const QByteArray& request, uchar address)
{
    const uchar card = uchar(request.at(4)) & 0x0F;
    return card == 0x0F || card == address;
}

bool isUnacknowledgedBlock(const SendingCardSimulator::Card& card, const QByteArray& request)
{
    // The size test keeps the four-byte read inside the request. The default of -1 turns into
    // 0xFFFFFFFF in the comparison, so with it blocks numbered from 0 are answered.
    return isFirmwareBlock(uchar(request.at(8))) && request.size() >= kPayload + 4
           && qFromLittleEndian<quint32>(request.constData() + kPayload) == quint32(card.unacknowledgedFirmwareBlock);
}

QByteArray withBrokenCrc(QByteArray frame)
{
    // Inverting the last byte makes a matching CRC wrong and keeps the length; the frame must not
    // be empty.
    frame[frame.size() - 1] = char(~frame.at(frame.size() - 1));
    return frame;
}

} // namespace

SendingCardSimulator::SendingCardSimulator(const QString& path)
    : SendingCardSimulator(path, {Card()})
{
}

SendingCardSimulator::SendingCardSimulator(const QString& path, const QList<Card>& cards)
    : m_cards(cards)
{
    start(path);
}

SendingCardSimulator::~SendingCardSimulator()
{
    // Stops here, while the members and this class's handle() still exist; the base destructor
    // runs after they are gone.
    stop();
}

void SendingCardSimulator::setReply(Reply reply)
{
    QMutexLocker lock(&m_setUp);
    for (Card& card : m_cards)
        card.reply = reply;
}

void SendingCardSimulator::setReply(int index, Reply reply)
{
    QMutexLocker lock(&m_setUp);
    m_cards[index].reply = reply;
}

void SendingCardSimulator::setAnswerDelayMs(int ms)
{
    QMutexLocker lock(&m_setUp);
    m_answerDelayMs = ms;
}

QList<SendingCardSimulator::Card> SendingCardSimulator::cards() const
{
    QMutexLocker lock(&m_setUp);
    return m_cards;
}

void SendingCardSimulator::handle(const QByteArray& frame)
{
    QList<Card> cards;
    int answerDelayMs = 0;
    {
        QMutexLocker lock(&m_setUp);
        // The cards take the frame in before the copy is made, so the copy that answers already
        // holds what this frame brought.
        for (Card& card : m_cards)
            if (addresses(frame, card.address) && card.reply != Reply::Silent)
                take(card, frame);
        cards = m_cards;
        answerDelayMs = m_answerDelayMs;
    }
    // One frame late: the answer to frame 1 goes out when frame 2 arrives, and the answer to frame
    // 2 when frame 3 arrives.
    write(m_heldBack);
    m_heldBack.clear();
    const bool probe = ++m_framesHeard <= kProbeFrames;
    for (const Card& card : cards) {
        if (!addresses(frame, card.address))
            continue;
        if (probe && card.answersProbeLate) {
            // Late answers go around answer(), so neither the card's Reply nor its unacknowledged
            // block applies to them.
            const Answer late = answerOf(card, frame);
            m_heldBack += late.acknowledge + late.frames.join();
        } else {
            answer(card, frame, answerDelayMs);
        }
    }
}

void SendingCardSimulator::answer(const Card& card, const QByteArray& request, int answerDelayMs)
{
    const uchar command = uchar(request.at(8));
    if (isUnacknowledgedBlock(card, request))
        return;
    const Answer answer = answerOf(card, request);
    const QByteArray frames = answer.acknowledge + answer.frames.join();
    // 0xF2 is exempt from the Reply as well as the search: both are answered at once, in a single
    // write.
    if (command == kSearch || command == kMultiFunction) {
        write(frames);
        return;
    }
    // The two modes that must show an acknowledgement get one made here when the command's own
    // answer has none, as with the link test.
    const QByteArray acknowledge = answer.acknowledge.isEmpty()
                                       ? replyFrame(card.address, kAcknowledge, command, kData)
                                       : answer.acknowledge;
    switch (card.reply) {
    case Reply::Answer:
        if (!answer.acknowledge.isEmpty())
            write(answer.acknowledge);
        for (const QByteArray& f : answer.frames)
            write(f);
        break;
    case Reply::Silent:
        break;
    case Reply::AcknowledgeThenAnswer:
        write(acknowledge);
        writeLater(answerDelayMs, answer.frames.join());
        break;
    case Reply::Delayed:
        writeLater(answerDelayMs, frames);
        break;
    case Reply::Split:
        for (const QByteArray& f : QList<QByteArray>{answer.acknowledge} + answer.frames) {
            // A 9-byte frame goes out as 5 and 4 bytes, split behind its marker and length. A
            // missing acknowledgement makes two empty writes.
            write(f.left(5));
            write(f.mid(5));
        }
        break;
    case Reply::AcknowledgeJoined:
        write(acknowledge + answer.frames.join());
        break;
    case Reply::Short:
        write(shortReplyFrame(card.address, command));
        break;
    case Reply::Corrupt:
        for (const QByteArray& f : QList<QByteArray>{answer.acknowledge} + answer.frames)
            write(f.isEmpty() ? f : withBrokenCrc(f));
        break;
    }
}

// Changes the card in place, so the caller must hold m_setUp. A block or table that arrives too
// short is ignored whole, so no partial one is stored.
void SendingCardSimulator::take(Card& card, const QByteArray& request)
{
    const uchar addressByte = uchar(request.at(4));
    const QByteArray payload = payloadOf(request);
    const auto table = [&payload] { return payload.mid(kTableHeader, kTableLength); };
    switch (uchar(request.at(8))) {
    case kSendCardParameters:
        if (payload.size() >= card.parameterBlock.size())
            card.parameterBlock = payload.left(card.parameterBlock.size());
        break;
    case RecvCardCommands::kParameterBlock:
        takeParameterBlock(card, addressByte, uchar(request.at(5)), payload.left(kParameterBlockLength));
        break;
    case kScreenParameterBlock:
        // This command carries two bytes ahead of the block and goes to every receiving card of
        // the sending card, whatever port the request names.
        takeParameterBlock(card, 0xFF, kEveryNumber, payload.mid(2, kParameterBlockLength));
        break;
    case kPlaces:
        takePlaces(card, addressByte, payload);
        break;
    case kRegisterBlock:
        // Only the first 1024 bytes are replaced, so the last 306 of a 1330-byte register block
        // stay. A shorter table would make replace() shrink the block.
        if (payload.size() >= kTableHeader + kTableLength)
            card.registerBlock.replace(0, kTableLength, table());
        break;
    case kRowTable:
        if (payload.size() >= kTableHeader + kTableLength)
            card.rowTable = table();
        break;
    default:
        break;
    }
}

// The receiving cards on the port of the address byte (0xF: every port) whose
// number on their port is number (0xFF: every one).
void SendingCardSimulator::takeParameterBlock(Card& card, uchar addressByte, uchar number, const QByteArray& block)
{
    if (block.size() != kParameterBlockLength)
        return;
    const uchar port = addressByte >> 4;
    int onPort[kPorts] = {};
    for (ReceivingCard& r : card.receivingCards) {
        // Counted before the filter, since cards that do not match still take up a number: ports
        // 0, 1, 0 give the numbers 0, 0, 1.
        const int place = onPort[r.port]++;
        if ((port == kEveryPortNibble || port == r.port) && (number == kEveryNumber || number == place))
            r.parameterBlock = block;
    }
}

// The payload is a 16-bit little-endian count followed by 12-byte records: the number on the port,
// then x, y, width and height as 16-bit values. The last three bytes of a record are not read.
void SendingCardSimulator::takePlaces(Card& card, uchar addressByte, const QByteArray& payload)
{
    if (payload.size() < 2)
        return;
    const uchar port = addressByte >> 4;
    const int records = qFromLittleEndian<quint16>(payload.constData());
    // Both the count and the bytes present bound the loop: a count of 3 in a 26-byte payload
    // places two records.
    for (int i = 0; i < records && 2 + (i + 1) * kPlaceRecord <= payload.size(); ++i) {
        const char* record = payload.constData() + 2 + i * kPlaceRecord;
        int onPort[kPorts] = {};
        for (ReceivingCard& r : card.receivingCards) {
            const int place = onPort[r.port]++;
            if ((port != kEveryPortNibble && port != r.port) || place != uchar(record[0]))
                continue;
            r.x = qFromLittleEndian<quint16>(record + 1);
            r.y = qFromLittleEndian<quint16>(record + 3);
            r.width = qFromLittleEndian<quint16>(record + 5);
            r.height = qFromLittleEndian<quint16>(record + 7);
        }
    }
}

SendingCardSimulator::Answer SendingCardSimulator::answerOf(const Card& card, const QByteArray& request)
{
    const uchar command = uchar(request.at(8));
    const QByteArray payload = payloadOf(request);
    switch (command) {
    case kMultiFunction:
        // The acknowledgement names the byte at index 11, the third of the payload, so this
        // request needs at least 12 bytes.
        return {{}, {replyFrame(card.address, kMultiFunctionAcknowledge, uchar(request.at(11)), kData)}};
    case kSearch: {
        const QByteArray acknowledge = replyFrame(card.address, kAcknowledge, kSearch, kData);
        if (payload.startsWith('\x01'))
            return {acknowledge, {SendingCardFrames::sendCardRecord(card.address, card.version, card.parameterBlock)}};
        if (card.acknowledgesSearchOffOnly)
            return {acknowledge, {}};
        return {acknowledge, {shortReplyFrame(card.address, kSearch)}};
    }
    case kRecvCardSearch:
        return recvCardSearchAnswer(card, payload);
    case kLinkTest:
        return {{}, {replyFrame(card.address, kLinkTest, 0, payload)}};
    case kShutDownBack:
        return {replyFrame(card.address, kAcknowledge, kShutDownBack, kData), {}};
    default:
        return {{}, {replyFrame(card.address, command, 0, kData)}};
    }
}

// Length and first byte together pick the answer, since kind 1 means one thing in a one-byte
// payload and another in a four-byte one. An empty payload counts as kind 0 and falls through to
// the last line.
SendingCardSimulator::Answer SendingCardSimulator::recvCardSearchAnswer(const Card& card, const QByteArray& payload)
{
    const uchar kind = payload.isEmpty() ? 0 : uchar(payload.at(0));
    if (payload.size() == 1 && kind == 1)
        return {{}, singleAnswers(card)};
    if (payload.size() == 4 && kind == 1) {
        const uchar what = uchar(payload.at(3));
        const QByteArray data = what == 2 ? card.registerBlock : what == 3 ? card.rowTable : QByteArray();
        return {{}, {SendingCardFrames::readBack(card.address, what, data)}};
    }
    if (kind == 3)
        return {{}, {portCounts(card)}};
    if (payload.size() == 3 && kind == 4)
        return {{}, {positions(card)}};
    if (payload.size() == 3 && (kind == 6 || kind == 7))
        return {{}, {parameterSet(card, kind)}};
    // Stop or apply: acknowledged now, done with the shortest answer.
    return {replyFrame(card.address, kAcknowledge, kRecvCardSearch, kData), {shortReplyFrame(card.address, kRecvCardSearch)}};
}

// Without receiving cards the list is empty, so a card in Reply::Answer then stays quiet.
QList<QByteArray> SendingCardSimulator::singleAnswers(const Card& card)
{
    QList<QByteArray> frames;
    int onPort[kPorts] = {};
    for (const ReceivingCard& r : card.receivingCards)
        frames << SendingCardFrames::singleCard(card.address, r.port, uchar(onPort[r.port]++), recordImage(r));
    return frames;
}

QByteArray SendingCardSimulator::portCounts(const Card& card)
{
    std::array<quint16, kPorts> counts{};
    for (const ReceivingCard& r : card.receivingCards)
        ++counts[r.port];
    return SendingCardFrames::portCounts(card.address, counts);
}

QByteArray SendingCardSimulator::positions(const Card& card)
{
    QVector<SendingCardFrames::Position> entries;
    int onPort[kPorts] = {};
    for (const ReceivingCard& r : card.receivingCards)
        entries.append({r.port, uchar(onPort[r.port]++), r.version, r.x, r.y, r.width, r.height});
    return SendingCardFrames::positions(card.address, quint16(entries.size()), entries);
}

QByteArray SendingCardSimulator::parameterSet(const Card& card, uchar kind)
{
    // The first receiving card stands for all of them; with none, a default one supplies the
    // image.
    const ReceivingCard first = card.receivingCards.isEmpty() ? ReceivingCard() : card.receivingCards.first();
    return SendingCardFrames::countedParameters(card.address, kind, recordImage(first));
}

QByteArray SendingCardSimulator::recordImage(const ReceivingCard& r)
{
    return SendingCardFrames::recordImage(r.mac, r.version, r.parameterBlock);
}

void SendingCardSimulator::writeLater(int ms, const QByteArray& bytes)
{
    // The bytes are captured by value because the caller's are gone when the timer fires. With
    // this as context, the call is dropped if the simulator is destroyed first. Answers to later
    // frames may overtake these.
    QTimer::singleShot(ms, this, [this, bytes] { write(bytes); });
}

#include "moc_SendingCardSimulator.cpp"
