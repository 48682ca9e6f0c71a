#pragma once

#include "PtyDeviceSimulator.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <array>

// The sending cards on the device end of a serial line (a pty pair). Each card
// answers the frames addressed to it (its address or 0xF in the low nibble of
// byte 4), in line order, from the cards' wire formats:
//   0x80 search on: acknowledgement 0x98 and its record (versions, 105-byte block);
//        search off: acknowledgement and the 9-byte answer 0x80 (a card set so:
//        the acknowledgement alone, which is all a card owes it);
//   0x81 one-byte kind 1: one answer per receiving card with its own record image;
//        kind 3 (one or three bytes): its port counts; three-byte kind 4: versions
//        and positions; three-byte kind 6 or 7: one parameter set;
//        four-byte read-back (1, port, 0, kind): kind 2 its register block, kind 3
//        its row table, as sub-code 1;
//        any other one-byte mode (stop, apply): acknowledgement and a 9-byte 0x81;
//   0x9F link test: the test bytes back;
//   0xF2 (wrapped for a multi-function card): acknowledgement 0xC0;
//   0x97 (screen state back): acknowledgement 0x98 alone;
//   a firmware block numbered as the card's unacknowledged block: nothing;
//   anything else: one frame echoing the command.
// The cards keep what they are sent, as real ones do, and give it back when
// asked: 0x82 their own parameter block (the search's record), 0x8C and 0x95 the
// parameter block of the receiving cards addressed (their record images), 0x8D
// the places and sizes of receiving cards (the positions answer), 0xAD the
// register block and 0xAA the row table (the read-backs of kind 2 and 3). A
// silent card takes nothing in.
// A card's Reply shapes how it answers everything but the search 0x80, which the
// link's probe needs answered whatever a test does to the commands after it.
// A card that answers the probe late holds its answers to the first two frames
// the line carries (the probe's search on and off) until the next frame comes,
// and they reach the line ahead of every card's answer to that frame.
// Set-up may change from the test's thread while the cards run; cards() reads
// their state from there.
class SendingCardSimulator : public PtyDeviceSimulator {
    Q_OBJECT
public:
    enum class Reply {
        Answer,                // the answer
        Silent,                // nothing
        AcknowledgeThenAnswer, // 0x98 now, the answer after the answer delay
        Delayed,               // everything after the answer delay
        Split,                 // every frame in two writes
        AcknowledgeJoined,     // 0x98 and the answer in one write
        Short,                 // the shortest answer: 9 bytes, up to the echoed command
        Corrupt                // the answer with a wrong CRC
    };

    // A receiving card behind one port of a sending card; its number on the port
    // is its place among the cards of that port.
    struct ReceivingCard {
        uchar port = 0;
        std::array<uchar, 6> mac{};
        std::array<uchar, 3> version{{1, 0, 0}};
        quint16 x = 0;
        quint16 y = 0;
        quint16 width = 0;
        quint16 height = 0;
        QByteArray parameterBlock = QByteArray(109, 0); // record bytes 22 to 130
    };

    struct Card {
        uchar address = kAddress;
        std::array<uchar, 3> version{{3, 0, 0}};
        QByteArray parameterBlock = QByteArray(105, 0);
        QList<ReceivingCard> receivingCards;
        QByteArray registerBlock = QByteArray(1330, 0); // what a read-back of kind 2 returns
        QByteArray rowTable = QByteArray(1024, 0);      // and of kind 3
        int unacknowledgedFirmwareBlock = -1;           // a firmware block (0xA1, 0xA9, 0xAF) it never answers
        bool answersProbeLate = false;
        bool acknowledgesSearchOffOnly = false;
        Reply reply = Reply::Answer;
    };

    static constexpr uchar kAddress = 0x03;

    // One card at kAddress with no receiving cards, or the cards given, in line order.
    explicit SendingCardSimulator(const QString& path);
    SendingCardSimulator(const QString& path, const QList<Card>& cards);
    ~SendingCardSimulator() override;

    // The cards as they are now, with all they were sent.
    QList<Card> cards() const;

    // For every card, or for the card at index in line order.
    void setReply(Reply reply);
    void setReply(int index, Reply reply);
    void setAnswerDelayMs(int ms);

private:
    // What one card says to one request: an acknowledgement (may be empty) and the answer frames.
    struct Answer {
        QByteArray acknowledge;
        QList<QByteArray> frames;
    };

    void handle(const QByteArray& frame) override;
    static void take(Card& card, const QByteArray& request);
    static void takeParameterBlock(Card& card, uchar addressByte, uchar number, const QByteArray& block);
    static void takePlaces(Card& card, uchar addressByte, const QByteArray& payload);
    void answer(const Card& card, const QByteArray& request, int answerDelayMs);
    void writeLater(int ms, const QByteArray& bytes);

    static Answer answerOf(const Card& card, const QByteArray& request);
    static Answer recvCardSearchAnswer(const Card& card, const QByteArray& payload);
    static QList<QByteArray> singleAnswers(const Card& card);
    static QByteArray portCounts(const Card& card);
    static QByteArray positions(const Card& card);
    static QByteArray parameterSet(const Card& card, uchar kind);
    static QByteArray recordImage(const ReceivingCard& recvCard);

    mutable QMutex m_setUp;
    QList<Card> m_cards;
    int m_answerDelayMs = 0;
    // In the devices' thread: the frames the line carried, and the late answers to the probe not yet written.
    int m_framesHeard = 0;
    QByteArray m_heldBack;
};
