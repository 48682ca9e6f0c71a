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
//        anything else answers 01.
class MultiFunctionCardSimulator : public PtyDeviceSimulator {
    Q_OBJECT
public:
    struct Card {
        MultiFunctionCardFrames::Mac mac{};
        uchar sendCard = 0; // the sending card in front of it (comm mode 4)
        uchar powerStates = 0;
    };

    // sendCards empty: the cards are directly on the line; else the sending cards' addresses.
    MultiFunctionCardSimulator(const QString& path, const QList<Card>& cards, const QList<uchar>& sendCards = {});
    ~MultiFunctionCardSimulator() override;

    QList<Card> cards() const;

private:
    void handle(const QByteArray& frame) override;
    void answerSendCards(const QByteArray& frame);
    void answerCards(const QByteArray& frame);
    QByteArray answerOf(Card& card, uchar command, const QByteArray& payload) const;
    bool passesTo(const Card& card, uchar address) const;

    mutable QMutex m_cardsMutex;
    QList<Card> m_cards;
    const QList<uchar> m_sendCards;
};
