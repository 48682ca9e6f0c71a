#include "MultiFunctionCardSimulator.h"

#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QMutexLocker>

namespace {

constexpr uchar kSimSendCardSearch = 0x80;
constexpr uchar kSimAcknowledge = 0x98;
constexpr uchar kSimWrapped = 0xF2;
constexpr uchar kSimCardSearch = 0xC1;
constexpr uchar kSimRelay = 0xC3;
constexpr uchar kSimSensors = 0xC9;
constexpr int kSimPlainPayload = 9;
constexpr int kSimWrappedCommand = 11;
constexpr int kSimWrappedMac = 14;
constexpr int kSimWrappedPayload = 20;
const QByteArray kSimEveryCard(6, char(0xFF));

bool isAddressed(uchar addressByte, uchar card)
{
    const uchar low = addressByte & 0x0F;
    return low == 0x0F || low == card;
}

QByteArray macBytesOf(const MultiFunctionCardSimulator::Card& card)
{
    return QByteArray(reinterpret_cast<const char*>(card.mac.data()), int(card.mac.size()));
}

} // namespace

MultiFunctionCardSimulator::MultiFunctionCardSimulator(const QString& path, const QList<Card>& cards,
                                                       const QList<uchar>& sendCards)
    : m_cards(cards)
    , m_sendCards(sendCards)
{
    start(path);
}

MultiFunctionCardSimulator::~MultiFunctionCardSimulator()
{
    stop();
}

QList<MultiFunctionCardSimulator::Card> MultiFunctionCardSimulator::cards() const
{
    QMutexLocker lock(&m_cardsMutex);
    return m_cards;
}

void MultiFunctionCardSimulator::handle(const QByteArray& frame)
{
    const uchar command = uchar(frame.at(8));
    if (command == kSimSendCardSearch && !m_sendCards.isEmpty())
        answerSendCards(frame);
    else if (command == kSimWrapped && frame.size() >= kSimWrappedPayload + 2)
        answerCards(frame);
}

void MultiFunctionCardSimulator::answerSendCards(const QByteArray& frame)
{
    const bool on = frame.at(kSimPlainPayload) == 1;
    for (uchar address : m_sendCards) {
        if (!isAddressed(uchar(frame.at(4)), address))
            continue;
        write(replyFrame(address, kSimAcknowledge, kSimSendCardSearch, QByteArray(2, 0)));
        write(on ? SendingCardFrames::sendCardRecord(address, {{3, 1, 0}}, QByteArray(105, char(address)))
                 : shortReplyFrame(address, kSimSendCardSearch));
    }
}

void MultiFunctionCardSimulator::answerCards(const QByteArray& frame)
{
    const uchar address = uchar(frame.at(4));
    const uchar command = uchar(frame.at(kSimWrappedCommand));
    const QByteArray mac = frame.mid(kSimWrappedMac, 6);
    const QByteArray payload = frame.mid(kSimWrappedPayload, frame.size() - 2 - kSimWrappedPayload);
    QList<QByteArray> answers;
    {
        QMutexLocker lock(&m_cardsMutex);
        for (Card& card : m_cards) {
            if (passesTo(card, address) && (mac == kSimEveryCard || mac == macBytesOf(card)))
                answers << MultiFunctionCardFrames::serialReply(uchar(0xF0 | card.sendCard),
                                                                answerOf(card, command, payload));
        }
    }
    for (const QByteArray& answer : answers)
        write(answer);
}

QByteArray MultiFunctionCardSimulator::answerOf(Card& card, uchar command, const QByteArray& payload) const
{
    using namespace MultiFunctionCardFrames;
    if (command == kSimCardSearch)
        return payload.startsWith("\xC1\x01") ? searchRecord(card.mac, 0, card.powerStates)
                                              : reply(card.mac, 0x00, QByteArray());
    if (command == kSimRelay && payload.size() >= 3) {
        const uchar channel = uchar(payload.at(1));
        const uchar state = uchar(payload.at(2));
        const uchar bit = uchar(1 << channel);
        card.powerStates = state ? uchar(card.powerStates | bit) : uchar(card.powerStates & ~bit);
        return reply(card.mac, command, QByteArray(1, 1) + char(state) + char(channel));
    }
    if (command == kSimSensors)
        return reply(card.mac, command, QByteArray::fromHex("1112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d"));
    return reply(card.mac, command, QByteArray(1, 1));
}

bool MultiFunctionCardSimulator::passesTo(const Card& card, uchar address) const
{
    return m_sendCards.isEmpty() || (m_sendCards.contains(card.sendCard) && isAddressed(address, card.sendCard));
}
