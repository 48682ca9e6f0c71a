#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

class PacketSocket;

// The receiving cards behind raw-Ethernet sending hardware, at the far end of a
// veth pair. A thread of its own reads the 1038-byte command frames the transport
// sends (header: C1, copy number, 01, 00 00, card LE, CRC, command, 02, extra,
// length LE; then the 1024-byte block), keeps the first copy of each and answers
// the queries 0x28 of the cards it has with the frame the manager reads (0xBB,
// the card's index at bytes 5-6, 0x28 at 9, the kind at 11, data from 14):
//   kind 1 its data: version at 24-26, number 27-28, x 37-38, y 39-40, width
//          41-42, height 43-44, module height code at 52;
//   kind 2 the last register block (0x07) it was sent or given to hold, or zeros;
//   kind 3 the last row table (0x03) it was sent or given to hold, or zeros.
// A query for a card it does not have stays unanswered. Everything it got can be
// read from the test's thread while it runs, and the picture rows counted.
class RawEtherCardSimulator {
public:
    struct Card {
        uint16_t number = 0;
        uint16_t x = 0;
        uint16_t y = 0;
        uint16_t width = 128;
        uint16_t height = 64;
        uint8_t moduleHeight = 7;
        uint8_t version[3] = {1, 0, 0};
    };

    // One command as the cards got it.
    struct Command {
        uint8_t command = 0;
        int card = 0; // 0xFFFF: every card
        uint8_t extra = 0;
        QByteArray block; // 1024 bytes
    };

    static constexpr uint8_t kQuery = 0x28;
    static constexpr uint8_t kRegisterBlock = 0x07;
    static constexpr uint8_t kRowTable = 0x03;

    // Listens on peer (opened in the peer's namespace) for the cards given.
    RawEtherCardSimulator(PacketSocket& peer, const QList<Card>& cards);
    ~RawEtherCardSimulator();
    RawEtherCardSimulator(const RawEtherCardSimulator&) = delete;
    RawEtherCardSimulator& operator=(const RawEtherCardSimulator&) = delete;

    // Every command received, oldest first, queries included.
    QList<Command> commands() const;
    // The blocks of every command with this code, oldest first.
    QList<QByteArray> blocksOf(uint8_t command) const;
    // The row frames of pictures received (first byte 0xD1).
    int rowFrames() const { return m_rowFrames; }
    // Has the cards hold this block of a command (0x07 or 0x03) as if they had been
    // sent it, as another program set them up: a read-back brings it.
    void hold(uint8_t command, const QByteArray& block);

private:
    void run();
    void take(const QByteArray& frame);
    QByteArray answer(int card, uint8_t kind) const;

    PacketSocket& m_peer;
    const QList<Card> m_cards;
    mutable std::mutex m_mutex; // guards the two below
    QList<Command> m_commands;
    QByteArray m_lastOf[256];
    std::atomic<int> m_rowFrames{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread; // last: it starts once everything above is built
};
