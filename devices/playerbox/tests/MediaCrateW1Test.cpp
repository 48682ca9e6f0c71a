/*
 * Drives the W1 search of MediaCrate, box after box, with no network and no waiting. The fixture
 * gives the crate two boxes and a RecordingLink, then each test delivers timer events by hand, so
 * a timeout runs its whole effect before the next line. Two kinds of timer are told apart by the
 * dynamic property "timer": a box's timeout carries the box address there, the retry has no such
 * property. Timers are looked up among the crate's children after each step, because the flow
 * replaces them as it goes.
 */
#include "MediaCrate.h"

#include "RecordingLink.h"
#include "SystemClock.h"
#include "TestApplication.h"
#include "WorkingMode.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

SendCardInfo* boxAt(const uint8_t (&address)[4])
{
    auto* box = new SendCardInfo;
    std::memcpy(box->netBytes, address, sizeof box->netBytes);
    return box;
}

// A W1 manager with two boxes on a recording transport; the test fires its timers.
class MediaCrateW1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needed before the first timer is armed, as a QTimer runs on the event dispatcher that
        // comes with the application object.
        ensureCoreApplication();
        crate.setCurrWorkingMode(WorkingPlayerBoxW1);
        crate.setupCommunicationInterface(&link);
        crate.setSendCardList(new QList<SendCardInfo*>{boxAt({10, 0, 0, 1}), boxAt({10, 0, 0, 2})});
    }

    QList<QTimer*> running() const
    {
        QList<QTimer*> timers = crate.findChildren<QTimer*>();
        // Stopped timers stay children until their deferred deletion is delivered, so counting
        // children alone would give too many.
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](QTimer* t) { return !t->isActive(); }),
                     timers.end());
        return timers;
    }

    // The running per-box timer of the box at this address, or null.
    QTimer* boxTimer(const QString& address) const
    {
        for (QTimer* timer : running()) {
            if (timer->property("timer").toString() == address)
                return timer;
        }
        return nullptr;
    }

    // The running timer without a "timer" property, or null once the retries are used up.
    QTimer* retryTimer() const
    {
        for (QTimer* timer : running()) {
            if (!timer->property("timer").isValid())
                return timer;
        }
        return nullptr;
    }

    // QTimer reacts only to its own id, and a single-shot timer stops itself before it emits
    // timeout, so the slot has run when this returns. A null timer fails the test but leaves only
    // this helper.
    static void fire(QTimer* timer)
    {
        ASSERT_NE(timer, nullptr);
        QTimerEvent due(timer->timerId());
        QCoreApplication::sendEvent(timer, &due);
    }

    MediaCrate crate;
    RecordingLink link;
};

TEST_F(MediaCrateW1, ABoxGetsItsTimeoutAndTheRetryRunsThreeTimes)
{
    crate.startFindRecvCardW1();

    EXPECT_TRUE(crate.isFindingW1());
    QTimer* box = boxTimer(QStringLiteral("10.0.0.1"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSingleShot());
    EXPECT_EQ(box->interval(), 6000);
    ASSERT_NE(retryTimer(), nullptr);
    EXPECT_TRUE(retryTimer()->isSingleShot());
    EXPECT_EQ(retryTimer()->interval(), 1000);

    // The start was run one and this is run two, which arms a new box timer and one more retry:
    // two running in all.
    fire(retryTimer());
    EXPECT_EQ(running().size(), 2) << "the box's timer is replaced, not added to";
    EXPECT_NE(boxTimer(QStringLiteral("10.0.0.1")), box);

    fire(retryTimer());
    EXPECT_EQ(retryTimer(), nullptr) << "the third run arms no retry";
    EXPECT_NE(boxTimer(QStringLiteral("10.0.0.1")), nullptr);
    EXPECT_EQ(crate.boxIndexW1(), 0);
}

TEST_F(MediaCrateW1, ATimedOutBoxHandsOverToTheNextUntilTheListEnds)
{
    crate.startFindRecvCardW1();
    // Using up the first box's retries here means that a retry seen after the handover must belong
    // to the second box.
    fire(retryTimer());
    fire(retryTimer());

    fire(boxTimer(QStringLiteral("10.0.0.1")));
    EXPECT_EQ(crate.boxIndexW1(), 1);
    EXPECT_EQ(boxTimer(QStringLiteral("10.0.0.1")), nullptr);
    EXPECT_NE(boxTimer(QStringLiteral("10.0.0.2")), nullptr);
    EXPECT_NE(retryTimer(), nullptr) << "the next box gets its own retries";

    // Index 2 equals the list size, so no box is left to arm a timer for, yet the pending retry
    // still has two runs to go.
    fire(boxTimer(QStringLiteral("10.0.0.2")));
    EXPECT_EQ(crate.boxIndexW1(), 2);
    EXPECT_EQ(boxTimer(QStringLiteral("10.0.0.2")), nullptr);
    fire(retryTimer());
    fire(retryTimer());
    EXPECT_TRUE(running().isEmpty()) << "past the last box only the retry counts down";
    EXPECT_TRUE(crate.isFindingW1());
    EXPECT_TRUE(link.frames.isEmpty());
}

TEST_F(MediaCrateW1, ALinkThatComesUpDropsItsBoxTimerAndTheRetry)
{
    crate.startFindRecvCardW1();
    // Called directly, in place of the transport's signal that the link to this address is up.
    crate.sendTcpDataW1(QStringLiteral("10.0.0.1"));

    EXPECT_TRUE(running().isEmpty());
    EXPECT_EQ(crate.boxIndexW1(), 0) << "the box's package moves the flow on, not the link";
    // No event loop runs here, so deleteLater takes effect only when the deferred deletions are
    // delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(crate.findChildren<QTimer*>().isEmpty()) << "dropped timers are deleted";
}

TEST_F(MediaCrateW1, ALinkThatComesUpStartsCardDiscoveryOnIt)
{
    crate.startFindRecvCardW1();
    crate.sendTcpDataW1(QStringLiteral("10.0.0.1"));

    ASSERT_EQ(link.frames.size(), 1);
    // The command follows an eight-byte header at offset 8, with its first argument byte at offset
    // 9.
    EXPECT_EQ(link.frames.at(0).mid(8, 2), QByteArray("\x81\x05", 2));
    EXPECT_EQ(link.selectors, QList<uchar>{0});
}

TEST(MediaCrateW1Intervals, TheFlowRunsInTheIntervalsItWasMadeWith)
{
    ensureCoreApplication();
    MediaCrate crate(SystemClock::instance(), 60, 10);
    // No transport is set: arming the timers does not need one.
    crate.setSendCardList(new QList<SendCardInfo*>{boxAt({10, 0, 0, 1})});

    crate.startFindRecvCardW1();

    QList<int> intervals;
    for (QTimer* timer : crate.findChildren<QTimer*>())
        intervals.append(timer->interval());
    // Sorted so that the check does not depend on the order in which the crate created its timers.
    std::sort(intervals.begin(), intervals.end());
    EXPECT_EQ(intervals, (QList<int>{10, 60}));
}

TEST_F(MediaCrateW1, StoppingDropsTheBoxTimersAndSendsTheStopFrame)
{
    crate.startFindRecvCardW1();
    crate.stopFindRecvCard(2);

    EXPECT_EQ(boxTimer(QStringLiteral("10.0.0.1")), nullptr);
    EXPECT_NE(retryTimer(), nullptr) << "the retry is left to run";
    ASSERT_EQ(link.commands, QList<uchar>{MediaCrate::kFindRecvCardCommand});
    EXPECT_EQ(uchar(link.frames.at(0).at(9)), 2);
}

TEST_F(MediaCrateW1, ClearingTheBoxesEndsTheFlow)
{
    crate.startFindRecvCardW1();
    // Moves the index to 1 first, so that the zero checked below shows a real reset.
    fire(boxTimer(QStringLiteral("10.0.0.1")));

    crate.clearSendCardList();

    EXPECT_FALSE(crate.isFindingW1());
    EXPECT_EQ(crate.boxIndexW1(), 0);
    EXPECT_TRUE(running().isEmpty());
    crate.startFindRecvCardW1();
    EXPECT_EQ(retryTimer(), nullptr) << "after a reset no retry is armed from the count alone";
}

TEST(MediaCrateW1Modes, OutsideModeThirteenStoppingOnlySendsTheStopFrame)
{
    ensureCoreApplication();
    MediaCrate crate;
    RecordingLink link;
    crate.setCurrWorkingMode(WorkingPlayerBox);
    crate.setupCommunicationInterface(&link);
    crate.setSendCardList(new QList<SendCardInfo*>{boxAt({10, 0, 0, 1})});
    // Starting arms both timers in this mode too. Stopping and clearing then leave both timers and
    // the finding flag as they are.
    crate.startFindRecvCardW1();

    crate.stopFindRecvCard(0);
    crate.clearSendCardList();

    EXPECT_EQ(crate.findChildren<QTimer*>().size(), 2);
    EXPECT_TRUE(crate.isFindingW1());
    EXPECT_EQ(link.commands.size(), 1);
}

} // namespace
