/*
 * Plays receiving cards on a packet socket from a background thread. The loop counts picture rows
 * and hands the first copy of each command to take(), which logs it, remembers its block as the
 * latest for that code and answers queries for known cards. Read-backs therefore return what was
 * last sent or held. One mutex covers the log and the remembered blocks, since other threads may
 * use them while the loop runs.
 */
#include "RawEtherCardSimulator.h"

#include "PacketSocket.h"

namespace {

constexpr int kFrameLength = 1038;
constexpr int kHeaderLength = 14;
constexpr int kBlockLength = 1024;
constexpr uint8_t kCommandFrameStart = 0xC1;
constexpr uint8_t kReplyStart = 0xBB;
constexpr uint8_t kRowFrameStart = 0xD1;
constexpr int kReceiveWaitMs = 20;
// The transport takes nothing shorter.
constexpr int kReplyLength = kHeaderLength + kBlockLength;

// Low byte first: bytes 02 01 give 0x0102, or 258. The uint8_t casts keep a byte above 0x7F from
// sign-extending into the high half.
uint16_t wordAt(const QByteArray& bytes, int at)
{
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

void putWord(QByteArray& bytes, int at, uint16_t value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

} // namespace

RawEtherCardSimulator::RawEtherCardSimulator(PacketSocket& peer, const QList<Card>& cards)
    : m_peer(peer)
    , m_cards(cards)
    , m_thread([this] { run(); })
{
}

RawEtherCardSimulator::~RawEtherCardSimulator()
{
    // The loop sees the flag after its current receive; the join must finish before the members
    // the thread uses are destroyed.
    m_stopping = true;
    m_thread.join();
}

QList<RawEtherCardSimulator::Command> RawEtherCardSimulator::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

QList<QByteArray> RawEtherCardSimulator::blocksOf(uint8_t command) const
{
    QList<QByteArray> blocks;
    for (const Command& c : commands())
        if (c.command == command)
            blocks.append(c.block);
    return blocks;
}

void RawEtherCardSimulator::hold(uint8_t command, const QByteArray& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastOf[command] = block.left(kBlockLength);
}

void RawEtherCardSimulator::run()
{
    while (!m_stopping) {
        const QByteArray frame = m_peer.receive(kReceiveWaitMs);
        // A row frame counts whatever its length, while a command must be full length with copy
        // number 0 and a non-zero code.
        if (!frame.isEmpty() && uint8_t(frame[0]) == kRowFrameStart)
            ++m_rowFrames;
        else if (frame.size() >= kFrameLength && uint8_t(frame[0]) == kCommandFrameStart && frame[1] == 0 && frame[9] != 0)
            take(frame);
    }
}

void RawEtherCardSimulator::take(const QByteArray& frame)
{
    Command command;
    command.command = uint8_t(frame[9]);
    command.card = wordAt(frame, 5);
    command.extra = uint8_t(frame[11]);
    command.block = frame.mid(kHeaderLength, kBlockLength);
    {
        // The lock ends with this scope because answer() takes the same non-recursive mutex for
        // kinds 2 and 3 and would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.append(command);
        m_lastOf[command.command] = command.block;
    }
    if (command.command == kQuery && command.card < m_cards.size())
        m_peer.send(answer(command.card, command.extra));
}

QByteArray RawEtherCardSimulator::answer(int card, uint8_t kind) const
{
    QByteArray frame(kReplyLength, '\0');
    frame[0] = char(kReplyStart);
    putWord(frame, 5, uint16_t(card));
    frame[9] = char(kQuery);
    frame[11] = char(kind);
    if (kind == 1) {
        const Card& c = m_cards.at(card);
        for (int i = 0; i < 3; ++i)
            frame[24 + i] = char(c.version[i]);
        putWord(frame, 27, c.number);
        putWord(frame, 37, c.x);
        putWord(frame, 39, c.y);
        putWord(frame, 41, c.width);
        putWord(frame, 43, c.height);
        frame[52] = char(c.moduleHeight);
    } else if (kind == 2 || kind == 3) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const QByteArray& last = m_lastOf[kind == 2 ? kRegisterBlock : kRowTable];
        // A block never sent or held is empty and replaces nothing, leaving zeros; otherwise equal
        // lengths keep the frame's size.
        frame.replace(kHeaderLength, last.size(), last);
    }
    return frame;
}
