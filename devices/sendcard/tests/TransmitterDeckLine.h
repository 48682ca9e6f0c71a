#pragma once

// The sending-card manager bound to a serial link on one end of a pty pair, the
// simulated sending cards on the other; what the cards got and what the link
// answered are logged for the tests to read.
#include "TransmitterDeck.h"

#include "FrameLog.h"
#include "PtyPair.h"
#include "SendingCardSimulator.h"
#include "SerialLink.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimerEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace TransmitterDeckLineFixture {

using Reply = SendingCardSimulator::Reply;
using Card = SendingCardSimulator::Card;
using RecvCard = SendingCardSimulator::ReceivingCard;

// The supervisor never re-sends within a test; the stop check never comes by the
// clock (a test runs it with runStopCheck), the link-test result late enough for
// every answer.
const SupervisorPeriods kNoResend{60000, 120000, 1000};
const AckWaits kPatient{1000, 1000, 1000};
const DiscoveryTimings kTimings{24 * 60 * 60 * 1000, 1000};
const int kDeadlineMs = hangDeadlineMs();

inline RecvCard recvCard(uchar port, uchar last)
{
    RecvCard card;
    card.port = port;
    card.mac = {0x10, 0x11, 0x12, 0x13, 0x14, last};
    return card;
}

// Sending cards at the given addresses that acknowledge what they get, each
// with an output of 64 x 32 pixels and a parameter block of its own.
inline QList<Card> acknowledgingCardsAt(const QList<uchar>& addresses)
{
    QList<Card> cards;
    for (uchar address : addresses) {
        Card card;
        card.address = address;
        card.parameterBlock[10] = 64; // screen_width
        card.parameterBlock[12] = 32; // screen_height
        card.parameterBlock[104] = char(address + 0x40);
        card.reply = Reply::AcknowledgeJoined; // the waiting sends need the acknowledgement
        cards << card;
    }
    return cards;
}

// The manager bound to a serial link on one end of a pty pair, sending cards on the other.
class TransmitterDeckLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
    }

    void connectCards(const QList<Card>& cards)
    {
        sim = std::make_unique<SendingCardSimulator>(line.deviceEnd(), cards);
        ASSERT_TRUE(sim->isOpen());
        QObject::connect(sim.get(), &SendingCardSimulator::frameReceived, &cardsGot, &FrameLog::add);
        link = std::make_unique<SerialLink>(SerialPortProvider({{4, line.hostEnd()}}, false), kNoResend, kPatient);
        deck.setupCommunicationInterface(link.get());
        QObject::connect(link->comSend(), &ComSend::sighalApplayPar, &answers,
                         [this](uchar* frame, int length) { answers.add(QByteArray(reinterpret_cast<char*>(frame), length)); });
    }

    // Searches and waits until every card has answered the search.
    void findCards(int count)
    {
        QSignalSpy found(&deck, &TransmitterDeck::signalFoundSendCard);
        deck.findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() == count; }, kDeadlineMs)) << dump().toStdString();
    }

    // Requests with this command and first payload byte that went to one sending card.
    int sentTo(uchar command, uchar payload, uchar addressByte) const
    {
        int n = 0;
        for (const QByteArray& f : cardsGot.frames)
            n += uchar(f.at(8)) == command && uchar(f.at(9)) == payload && uchar(f.at(4)) == addressByte;
        return n;
    }

    // The acknowledgement check of a stop, made due now: its timer gets the event
    // the clock would have sent it.
    void runStopCheck()
    {
        auto* check = deck.findChild<QTimer*>(QStringLiteral("stopCheck"));
        ASSERT_TRUE(check && check->isActive());
        QTimerEvent due(check->timerId());
        QCoreApplication::sendEvent(check, &due);
    }

    QList<QByteArray> framesWith(uchar command) const
    {
        QList<QByteArray> out;
        for (const QByteArray& f : cardsGot.frames)
            if (uchar(f.at(8)) == command)
                out << f;
        return out;
    }

    // Waits until the cards got count frames with the command; every frame is out
    // before a waiting send returns, but their log reaches this thread queued.
    QList<QByteArray> waitFor(uchar command, int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return framesWith(command).size() >= count; }, kDeadlineMs))
            << dump().toStdString();
        return framesWith(command);
    }

    int answersWith(uchar code, int minLength) const
    {
        int n = 0;
        for (const QByteArray& f : answers.frames)
            n += uchar(f.at(6)) == code && f.size() >= minLength;
        return n;
    }

    int answersWithSubCode(uchar code, uchar subCode) const
    {
        const QList<uchar> codes = answers.codes();
        const QList<uchar> subCodes = answers.bytesAt(7);
        int n = 0;
        for (int i = 0; i < codes.size(); ++i)
            n += codes.at(i) == code && subCodes.at(i) == subCode;
        return n;
    }

    QString dump() const
    {
        QString out;
        for (const QByteArray& f : cardsGot.frames)
            out += "got " + QString::fromLatin1(f.toHex()) + "\n";
        for (const QByteArray& f : answers.frames)
            out += "ans " + QString::fromLatin1(f.left(12).toHex()) + " " + QString::number(f.size()) + "\n";
        return out;
    }

    PtyPair line;
    std::unique_ptr<SendingCardSimulator> sim;
    std::unique_ptr<SerialLink> link;
    // Goes before the link it is bound to: an update it stops at its end marks the link.
    TransmitterDeck deck{kTimings};
    FrameLog cardsGot;
    FrameLog answers;
};

} // namespace TransmitterDeckLineFixture
