#pragma once

#include "CentralHub.h"
#include "HubSendingCardLine.h"
#include "RecordingDialogs.h"
#include "TransmitterDeck.h"
#include "WaitUntil.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The hub's sending-card manager in working mode 1, whose serial link reaches
// one simulated sending card over a pty pair; the card's frames land in line.got.
// The hub tells the operator through boxes.
class CardOnPtyFixture : public ::testing::Test {
protected:
    static inline const int kDeadlineMs = hangDeadlineMs();
    static constexpr int kCommand = 8;
    static constexpr int kRecvCardIndex = 5;
    static constexpr int kPayload = 9;

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("socat").isEmpty())
            GTEST_SKIP() << "socat is missing";
        // With socat here, a line that does not come up is a failure.
        const QString lineFault = line.unavailableReason();
        ASSERT_TRUE(lineFault.isEmpty()) << lineFault.toStdString();
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
        SendingCardSimulator::Card card;
        card.reply = SendingCardSimulator::Reply::AcknowledgeJoined;
        ASSERT_TRUE(line.connectHub({card}));
        CentralHub* hub = CentralHub::instance();
        hub->setDialogs(&boxes);
        hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        deck = hub->getTransmitterDeck();
        ASSERT_EQ(hub->getLedScreenBase(), deck);
        QSignalSpy found(deck, &TransmitterDeck::signalFoundSendCard);
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() == 1; }, kDeadlineMs));
    }

    void TearDown() override
    {
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    // The frames with command that the card got, waiting until there are count of them.
    QList<QByteArray> framesWith(uchar command, int count = 1)
    {
        QList<QByteArray> matching;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                matching.clear();
                for (const QByteArray& frame : qAsConst(line.got.frames))
                    if (uchar(frame.at(kCommand)) == command)
                        matching << frame;
                return matching.size() >= count;
            },
            kDeadlineMs))
            << "the card got " << matching.size() << " frames of command " << int(command);
        return matching;
    }

    HubSendingCardLine line;
    QTemporaryDir documents;
    dialogs::RecordingDialogs boxes;
    TransmitterDeck* deck = nullptr;
};
