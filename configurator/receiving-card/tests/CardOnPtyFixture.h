#pragma once

#include "CentralHub.h"
#include "FrameLog.h"
#include "PtyPair.h"
#include "RecordingDialogs.h"
#include "SendingCardSimulator.h"
#include "SerialLink.h"
#include "TransmitterDeck.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The hub's sending-card manager in working mode 1, whose serial link reaches
// one simulated sending card over a pty pair; the card's frames land in cardGot.
// The hub tells the operator through boxes.
class CardOnPtyFixture : public ::testing::Test {
protected:
    static constexpr int kDeadlineMs = 15000;
    static constexpr int kCommand = 8;
    static constexpr int kRecvCardIndex = 5;
    static constexpr int kPayload = 9;

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        ASSERT_TRUE(line.isUp()) << line.error().toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&boxes);
        hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        deck = hub->getTransmitterDeck();
        ASSERT_EQ(hub->getLedScreenBase(), deck);

        SendingCardSimulator::Card card;
        card.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
        sim = std::make_unique<SendingCardSimulator>(line.deviceEnd(), QList<SendingCardSimulator::Card>{card});
        ASSERT_TRUE(sim->isOpen());
        QObject::connect(sim.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
        link = std::make_unique<SerialLink>(SerialPortProvider({{4, line.hostEnd()}}, false),
                                            SupervisorPeriods{60000, 120000, 1000}, AckWaits{1000, 1000, 1000});
        deck->setupCommunicationInterface(link.get());
        QSignalSpy found(deck, &TransmitterDeck::signalFoundSendCard);
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() == 1; }, kDeadlineMs));
    }

    void TearDown() override
    {
        sim.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
        link.reset();
    }

    // The frames with command that the card got, waiting until there are count of them.
    QList<QByteArray> framesWith(uchar command, int count = 1)
    {
        QList<QByteArray> matching;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                matching.clear();
                for (const QByteArray& frame : qAsConst(cardGot.frames))
                    if (uchar(frame.at(kCommand)) == command)
                        matching << frame;
                return matching.size() >= count;
            },
            kDeadlineMs))
            << "the card got " << matching.size() << " frames of command " << int(command);
        return matching;
    }

    PtyPair line;
    QTemporaryDir documents;
    dialogs::RecordingDialogs boxes;
    TransmitterDeck* deck = nullptr;
    std::unique_ptr<SendingCardSimulator> sim;
    std::unique_ptr<SerialLink> link;
    FrameLog cardGot;
};
