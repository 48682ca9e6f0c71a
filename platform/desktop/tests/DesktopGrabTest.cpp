#include "DesktopGrab.h"
#include "LatestDesktopGrab.h"
#include "SolidWindow.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

TEST(DesktopGrab, GrabsTheDesktopFromTheGuiThreadAndFromAnyOther)
{
    const auto window = showSolidWindow(QRect(0, 0, 60, 40), Qt::green);
    ASSERT_TRUE(window);

    const QImage here = DesktopGrab::grab(QRect(10, 10, 30, 20));
    ASSERT_EQ(here.size(), QSize(30, 20));
    EXPECT_EQ(here.pixel(15, 10) & 0xFFFFFF, 0x00FF00u);

    // The worker's grab waits for the GUI thread, which runs its events meanwhile.
    QImage there;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        there = DesktopGrab::grab(QRect(0, 0, 60, 40));
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!QTest::qWaitFor([&] { return done.load(); }, 100) && waited.elapsed() < hangDeadlineMs()) {
    }
    worker.join();
    ASSERT_EQ(there.size(), QSize(60, 40));
    EXPECT_EQ(there.pixel(30, 20) & 0xFFFFFF, 0x00FF00u);
}

// The GUI thread joining a grabbing thread (as at shutdown) runs no events: the
// grab gives up instead of waiting for it for ever.
TEST(DesktopGrab, AGuiThreadThatWaitsForTheGrabberGetsItBackWithoutAPicture)
{
    QImage there(1, 1, QImage::Format_RGB32);
    QElapsedTimer took;
    took.start();
    std::thread worker([&] { there = DesktopGrab::grab(QRect(0, 0, 60, 40)); });
    worker.join();
    EXPECT_TRUE(there.isNull());
    EXPECT_GE(took.elapsed(), DesktopGrab::kGuiWaitMs - 50);
    QCoreApplication::processEvents(); // the late grab runs and is dropped
}

// Runs the call on a thread of its own and returns once it is done, as a thread the
// GUI thread waits for would make it.
template <typename Call>
void onOtherThread(Call call)
{
    std::thread(call).join();
}

// Asked from another thread, the grab is made by the GUI thread's events and picked
// up later; the asker never waits, and a grab asked before forget() is dropped.
TEST(LatestDesktopGrab, AnotherThreadAsksWithoutWaitingAndTakesThePictureOnceMade)
{
    const auto window = showSolidWindow(QRect(0, 0, 60, 40), Qt::green);
    ASSERT_TRUE(window);
    LatestDesktopGrab latest;
    const QRect rect(0, 0, 60, 40);

    QImage taken(1, 1, QImage::Format_RGB32);
    QElapsedTimer took;
    took.start();
    onOtherThread([&] {
        latest.request(rect);
        latest.request(rect); // one grab at a time: dropped
        taken = latest.newest();
    });
    EXPECT_LT(took.elapsed(), DesktopGrab::kGuiWaitMs / 4);
    EXPECT_TRUE(taken.isNull());

    QCoreApplication::processEvents();
    QImage again(1, 1, QImage::Format_RGB32);
    onOtherThread([&] {
        taken = latest.newest();
        again = latest.newest();
    });
    ASSERT_EQ(taken.size(), rect.size());
    EXPECT_EQ(taken.pixel(30, 20) & 0xFFFFFF, 0x00FF00u);
    EXPECT_TRUE(again.isNull());

    onOtherThread([&] {
        latest.request(rect);
        latest.forget();
    });
    QCoreApplication::processEvents();
    onOtherThread([&] { taken = latest.newest(); });
    EXPECT_TRUE(taken.isNull());

    // On the GUI thread the grab is made at once.
    latest.request(rect);
    EXPECT_EQ(latest.newest().size(), rect.size());
}

TEST(DesktopGrab, NothingForAnEmptyRectangle)
{
    EXPECT_TRUE(DesktopGrab::grab(QRect()).isNull());
}

} // namespace
