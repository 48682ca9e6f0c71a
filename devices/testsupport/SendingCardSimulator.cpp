#include "SendingCardSimulator.h"

#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QMutexLocker>
#include <QTimer>
#include <QtEndian>

namespace {

using SendingCardFrames::kRecvCardSearch;
using SendingCardFrames::kSearch;
constexpr uchar kLinkTest = 0x9F;
constexpr uchar kAcknowledge = 0x98;
constexpr uchar kMultiFunction = 0xF2;
constexpr uchar kMultiFunctionAcknowledge = 0xC0;
constexpr int kPayload = 9;
constexpr int kPorts = 8;
const QByteArray kData("\x01\x02", 2);

QByteArray payloadOf(const QByteArray& request)
{
    return request.mid(kPayload, request.size() - kPayload - 2);
}

bool addresses(const QByteArray& request, uchar address)
{
    const uchar card = uchar(request.at(4)) & 0x0F;
    return card == 0x0F || card == address;
}

bool isFirmwareBlock(uchar command)
{
    return command == 0xA1 || command == 0xA9 || command == 0xAF;
}

bool isUnacknowledgedBlock(const SendingCardSimulator::Card& card, const QByteArray& request)
{
    return isFirmwareBlock(uchar(request.at(8))) && request.size() >= kPayload + 4
           && qFromLittleEndian<quint32>(request.constData() + kPayload) == quint32(card.unacknowledgedFirmwareBlock);
}

QByteArray withBrokenCrc(QByteArray frame)
{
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

void SendingCardSimulator::handle(const QByteArray& frame)
{
    QList<Card> cards;
    int answerDelayMs = 0;
    {
        QMutexLocker lock(&m_setUp);
        cards = m_cards;
        answerDelayMs = m_answerDelayMs;
    }
    for (const Card& card : cards) {
        if (addresses(frame, card.address))
            answer(card, frame, answerDelayMs);
    }
}

void SendingCardSimulator::answer(const Card& card, const QByteArray& request, int answerDelayMs)
{
    const uchar command = uchar(request.at(8));
    if (isUnacknowledgedBlock(card, request))
        return;
    const Answer answer = answerOf(card, request);
    const QByteArray frames = answer.acknowledge + answer.frames.join();
    if (command == kSearch || command == kMultiFunction) {
        write(frames);
        return;
    }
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

SendingCardSimulator::Answer SendingCardSimulator::answerOf(const Card& card, const QByteArray& request)
{
    const uchar command = uchar(request.at(8));
    const QByteArray payload = payloadOf(request);
    switch (command) {
    case kMultiFunction:
        return {{}, {replyFrame(card.address, kMultiFunctionAcknowledge, uchar(request.at(11)), kData)}};
    case kSearch: {
        const QByteArray acknowledge = replyFrame(card.address, kAcknowledge, kSearch, kData);
        if (payload.startsWith('\x01'))
            return {acknowledge, {SendingCardFrames::sendCardRecord(card.address, card.version, card.parameterBlock)}};
        return {acknowledge, {shortReplyFrame(card.address, kSearch)}};
    }
    case kRecvCardSearch:
        return recvCardSearchAnswer(card, payload);
    case kLinkTest:
        return {{}, {replyFrame(card.address, kLinkTest, 0, payload)}};
    default:
        return {{}, {replyFrame(card.address, command, 0, kData)}};
    }
}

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
    const ReceivingCard first = card.receivingCards.isEmpty() ? ReceivingCard() : card.receivingCards.first();
    return SendingCardFrames::countedParameters(card.address, kind, recordImage(first));
}

QByteArray SendingCardSimulator::recordImage(const ReceivingCard& r)
{
    return SendingCardFrames::recordImage(r.mac, r.version, r.parameterBlock);
}

void SendingCardSimulator::writeLater(int ms, const QByteArray& bytes)
{
    QTimer::singleShot(ms, this, [this, bytes] { write(bytes); });
}

#include "moc_SendingCardSimulator.cpp"
