/*
 * Answers request frames as a line of multi-function cards would, optionally through sending
 * cards. handle() sorts a frame by its command byte: searches and firmware frames go to the
 * sending cards, wrapped 0xF2 frames to the cards behind them. For a wrapped frame, answerCards()
 * picks the cards by address and MAC, and answerOf() changes the card's state and builds its
 * reply. Cards, timings and the drop and hold switches are shared with the test's calls and
 * guarded by m_cardsMutex, which is released before a frame is written.
 */
#include "MultiFunctionCardSimulator.h"

#include "ReplyFrame.h"
#include "SendingCardFrames.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

constexpr uchar kSimSendCardSearch = 0x80;
constexpr uchar kSimAcknowledge = 0x98;
constexpr uchar kSimWrapped = 0xF2;
constexpr uchar kSimCardSearch = 0xC1;
constexpr uchar kSimRelay = 0xC3;
constexpr uchar kSimSensors = 0xC9;
constexpr uchar kSimSetClock = 0xC8;
constexpr uchar kSimTaskList = 0xCA;
constexpr uchar kSimStatus = 0xCB;
constexpr uchar kSimTaskSwitchClose = 0xCE;
constexpr int kSimClockSize = 7;
// Behind the command byte of 0xCA: length (2), has-tasks, count, then the tasks.
constexpr int kSimTaskCountAt = 4;
constexpr int kSimTasksAt = 5;
constexpr int kSimTaskSize = 33;
constexpr int kSimStatusSize = 342;
constexpr int kSimPlainPayload = 9;
constexpr int kSimWrappedCommand = 11;
constexpr int kSimWrappedMac = 14;
constexpr int kSimWrappedPayload = 20;
const QByteArray kSimEveryCard(6, char(0xFF));

// The low four bits name the sending card and 0xF means every one; the high four bits are ignored,
// so 0x21 reaches card 1 and 0x2F reaches all.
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
    // One Timing per card must exist before start(), because answerCards() indexes m_timings with
    // the card's index.
    for (int i = 0; i < cards.size(); ++i)
        m_timings << Timing{};
    start(path);
}

MultiFunctionCardSimulator::~MultiFunctionCardSimulator()
{
    // Stopping here, while the members still exist, matters because handle() is this class's
    // override and uses them.
    stop();
}

QList<MultiFunctionCardSimulator::Card> MultiFunctionCardSimulator::cards() const
{
    QMutexLocker lock(&m_cardsMutex);
    return m_cards;
}

MultiFunctionCardSimulator::Timing MultiFunctionCardSimulator::timing(int card) const
{
    QMutexLocker lock(&m_cardsMutex);
    // An index without a card yields a default Timing here, whereas setTiming() needs a valid
    // index.
    return m_timings.value(card);
}

void MultiFunctionCardSimulator::setTiming(int card, const Timing& timing)
{
    QMutexLocker lock(&m_cardsMutex);
    m_timings[card] = timing;
}

// A new call replaces the command and count of the one before. The count goes down per card
// answer, not per frame: with two cards and a count of 1, a search to every card loses the first
// card's answer and still brings the second's.
void MultiFunctionCardSimulator::dropAnswers(uchar command, int count)
{
    QMutexLocker lock(&m_cardsMutex);
    m_dropCommand = command;
    m_answersToDrop = count;
}

void MultiFunctionCardSimulator::holdFirmwareBlocks(bool held)
{
    QMutexLocker lock(&m_cardsMutex);
    m_firmwareBlocksHeld = held;
}

void MultiFunctionCardSimulator::handle(const QByteArray& frame)
{
    const uchar command = uchar(frame.at(8));
    if (command == kSimSendCardSearch && !m_sendCards.isEmpty())
        answerSendCards(frame);
    else if ((SendingCardFrames::isFirmwareStart(command) || SendingCardFrames::isFirmwareBlock(command))
             && !m_sendCards.isEmpty())
        answerFirmware(frame);
    else if (command == kSimWrapped && frame.size() >= kSimWrappedPayload + 2)
        answerCards(frame);
}

void MultiFunctionCardSimulator::answerSendCards(const QByteArray& frame)
{
    const bool on = frame.at(kSimPlainPayload) == 1;
    for (uchar address : m_sendCards) {
        if (!isAddressed(uchar(frame.at(4)), address))
            continue;
        // The acknowledgement goes out before the record or the short answer, for each addressed
        // card in turn.
        write(replyFrame(address, kSimAcknowledge, kSimSendCardSearch, QByteArray(2, 0)));
        write(on ? SendingCardFrames::sendCardRecord(address, {{3, 1, 0}}, QByteArray(105, char(address)))
                 : shortReplyFrame(address, kSimSendCardSearch));
    }
}

void MultiFunctionCardSimulator::answerFirmware(const QByteArray& frame)
{
    const uchar command = uchar(frame.at(8));
    bool held = false;
    {
        QMutexLocker lock(&m_cardsMutex);
        held = m_firmwareBlocksHeld && SendingCardFrames::isFirmwareBlock(command);
    }
    for (uchar address : m_sendCards) {
        if (!isAddressed(uchar(frame.at(4)), address))
            continue;
        const QByteArray acknowledge = replyFrame(address, kSimAcknowledge, command, QByteArray(2, 0));
        // The delayed write owns a copy of its acknowledgement, and with this object as the
        // timer's context it is dropped if the simulator is destroyed first.
        if (held)
            QTimer::singleShot(kHeldBlockPaceMs, this, [this, acknowledge] { write(acknowledge); });
        else
            write(acknowledge);
    }
}

void MultiFunctionCardSimulator::answerCards(const QByteArray& frame)
{
    const uchar address = uchar(frame.at(4));
    const uchar command = uchar(frame.at(kSimWrappedCommand));
    const QByteArray mac = frame.mid(kSimWrappedMac, 6);
    // The payload runs from byte 20 up to the two checksum bytes: a 25-byte frame carries 3
    // payload bytes.
    const QByteArray payload = frame.mid(kSimWrappedPayload, frame.size() - 2 - kSimWrappedPayload);
    QList<QByteArray> answers;
    {
        QMutexLocker lock(&m_cardsMutex);
        for (int i = 0; i < m_cards.size(); ++i) {
            Card& card = m_cards[i];
            if (!passesTo(card, address) || (mac != kSimEveryCard && mac != macBytesOf(card)))
                continue;
            // The command takes effect before the drop is decided, so a card whose answer is lost
            // has still switched its channel or stored its tasks.
            const QByteArray answer = answerOf(card, m_timings[i], command, payload);
            if (command == m_dropCommand && m_answersToDrop > 0)
                --m_answersToDrop;
            else
                answers << MultiFunctionCardFrames::serialReply(uchar(card.sendPort << 4 | (card.sendCard & 0x0F)), answer);
        }
    }
    for (const QByteArray& answer : answers)
        write(answer);
}

QByteArray MultiFunctionCardSimulator::answerOf(Card& card, Timing& timing, uchar command,
                                                const QByteArray& payload) const
{
    using namespace MultiFunctionCardFrames;
    if (command == kSimCardSearch)
        return payload.startsWith("\xC1\x01") ? searchRecord(card.mac, card.audioState, card.powerStates, card.version)
                                              : reply(card.mac, 0x00, QByteArray());
    if (command == kSimRelay && payload.size() >= 3) {
        const uchar channel = uchar(payload.at(1));
        const uchar state = uchar(payload.at(2));
        // Channel 2 gives the bit 0x04, so states 0x01 become 0x05 when it is switched on. A
        // channel above 7 shifts the bit out of the byte and changes nothing.
        const uchar bit = uchar(1 << channel);
        card.powerStates = state ? uchar(card.powerStates | bit) : uchar(card.powerStates & ~bit);
        return reply(card.mac, command, QByteArray(1, 1) + char(state) + char(channel));
    }
    if (command == kSimSensors)
        return reply(card.mac, command, QByteArray::fromHex("1112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d"));
    // Byte 0 of the payload is skipped and the clock is bytes 1 to 7. Like the task list below,
    // this falls through to the plain 01 answer at the end, and so does a payload too short to be
    // stored.
    if (command == kSimSetClock && payload.size() > kSimClockSize)
        timing.clock = payload.mid(1, kSimClockSize);
    // A count of 2 takes 66 bytes from byte 5 on; mid() stops at the payload's end if fewer were
    // sent.
    if (command == kSimTaskList && payload.size() > kSimTaskCountAt)
        timing.tasks = payload.mid(kSimTasksAt, uchar(payload.at(kSimTaskCountAt)) * kSimTaskSize);
    if (command == kSimStatus) {
        QByteArray status = char(card.powerStates) + timing.clock + QByteArray(3, 0)
            + char(timing.tasks.size() / kSimTaskSize) + timing.tasks;
        // Channel bits, clock, three zeros and the task count take 12 bytes, which leaves 330 of
        // the 342: room for ten tasks of 33 bytes.
        status.append(QByteArray(kSimStatusSize - status.size(), 0));
        return reply(card.mac, command, status);
    }
    if (command == kSimTaskSwitchClose)
        return reply(card.mac, command, QByteArray(1, 1) + char(card.powerStates));
    return reply(card.mac, command, QByteArray(1, 1));
}

// Without sending cards every card hears the frame. Otherwise the card's own sending card must be
// on the line and be the one addressed. m_sendCards is const, so it needs no lock.
bool MultiFunctionCardSimulator::passesTo(const Card& card, uchar address) const
{
    return m_sendCards.isEmpty() || (m_sendCards.contains(card.sendCard) && isAddressed(address, card.sendCard));
}

#include "moc_MultiFunctionCardSimulator.cpp"
