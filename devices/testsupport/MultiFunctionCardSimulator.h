#pragma once

#include "MultiFunctionCardFrames.h"
#include "PtyDeviceSimulator.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

// Multi-function cards on the device end of a serial line (a pty pair).
// Directly on the line (comm mode 1) every card hears every frame; behind
// sending cards (comm mode 4) the sending cards answer their own frames and
// pass the 0xF2 frames for their address (or 0xF, every card) on to the cards
// behind them. Answers, from the cards' wire formats:
//   0x80 (to a sending card) search on: acknowledgement 0x98 and its record;
//        search off: acknowledgement and the 9-byte answer 0x80;
//   0xF2 with command 0xC1, payload C1 01 (search, to MAC FF x 6): each card its record;
//        payload C1 00 (stop): each card a bare 0xC0 acknowledgement;
//   0xF2 with any other command, to the card's MAC: 0xC3 answers 01, state,
//        channel and switches the channel; 0xC9 answers 29 bytes of readings;
//        0xC8 sets the card clock and 0xCA stores the task list (both answer 01);
//        0xCB answers the 342-byte status record (channel bits, clock, 3 zero
//        bytes, task count, tasks); 0xCE answers 01 and the channel bits;
//        anything else answers 01.
//   a sending card's firmware start (0xA0, 0xA8, 0xAE) or block (0xA1, 0xA9,
//        0xAF): its acknowledgement 0x98.
// Cards can be told to leave answers out, as a line that loses them would.
// The sending cards can be told to hold back their acknowledgements of firmware
// blocks: each then goes out a pace after its block, short of the link's wait
// for it, so that an update goes on, block by block, until the test releases them.
class MultiFunctionCardSimulator : public PtyDeviceSimulator {
    Q_OBJECT
public:
    struct Card {
        MultiFunctionCardFrames::Mac mac{};
        uchar sendCard = 0; // the sending card in front of it (comm mode 4)
        uchar powerStates = 0;
        MultiFunctionCardFrames::Version version{1, 2, 3};
        uchar audioState = 0;
        uchar sendPort = 0x0F; // the sending card's port it answers on (comm mode 4)
    };
    // What a card keeps for its timed tasks.
    struct Timing {
        QByteArray clock = QByteArray(7, 0); // the 7 card-time bytes
        QByteArray tasks;                    // the stored 33-byte task records
    };

    // sendCards empty: the cards are directly on the line; else the sending cards' addresses.
    MultiFunctionCardSimulator(const QString& path, const QList<Card>& cards, const QList<uchar>& sendCards = {});
    ~MultiFunctionCardSimulator() override;

    QList<Card> cards() const;
    Timing timing(int card) const;
    void setTiming(int card, const Timing& timing);
    // The next count answers to command are not sent.
    void dropAnswers(uchar command, int count);
    void holdFirmwareBlocks(bool held);

    // The pace of a held acknowledgement: well within the link's half-second wait.
    static constexpr int kHeldBlockPaceMs = 40;

private:
    void handle(const QByteArray& frame) override;
    void answerSendCards(const QByteArray& frame);
    void answerFirmware(const QByteArray& frame);
    void answerCards(const QByteArray& frame);
    QByteArray answerOf(Card& card, Timing& timing, uchar command, const QByteArray& payload) const;
    bool passesTo(const Card& card, uchar address) const;

    mutable QMutex m_cardsMutex;
    QList<Card> m_cards;
    QList<Timing> m_timings; // one per card
    uchar m_dropCommand = 0;
    int m_answersToDrop = 0;
    bool m_firmwareBlocksHeld = false;
    const QList<uchar> m_sendCards;
};
