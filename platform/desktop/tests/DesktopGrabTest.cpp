#include "DesktopGrab.h"
#include "LatestDesktopGrab.h"
#include "SolidWindow.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, hangDeadlineMs()));
    worker.join();
    ASSERT_EQ(there.size(), QSize(60, 40));
    EXPECT_EQ(there.pixel(30, 20) & 0xFFFFFF, 0x00FF00u);
}

// Counts the queued calls the application object runs, as a grab asked of the GUI thread is.
class QueuedCalls : public QObject {
public:
    QueuedCalls() { QCoreApplication::instance()->installEventFilter(this); }
    ~QueuedCalls() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// The GUI thread joining a grabbing thread (as at shutdown) runs no events: the
// grab gives up instead of waiting for it for ever, though it did ask for it.
TEST(DesktopGrab, AGuiThreadThatWaitsForTheGrabberGetsItBackWithoutAPicture)
{
    QueuedCalls calls;
    QImage there(1, 1, QImage::Format_RGB32);
    std::thread worker([&] { there = DesktopGrab::grab(QRect(0, 0, 60, 40)); });
    worker.join();
    EXPECT_TRUE(there.isNull());
    QCoreApplication::processEvents(); // the late grab runs and is dropped
    EXPECT_EQ(calls.count, 1) << "the grab was not asked of the GUI thread";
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
// The GUI thread runs no events while it joins the asker: an asker that waited for
// the grab would get none, and the grab made later would not reach newest().
TEST(LatestDesktopGrab, AnotherThreadAsksWithoutWaitingAndTakesThePictureOnceMade)
{
    const auto window = showSolidWindow(QRect(0, 0, 60, 40), Qt::green);
    ASSERT_TRUE(window);
    LatestDesktopGrab latest;
    const QRect rect(0, 0, 60, 40);

    QueuedCalls calls;
    QImage taken(1, 1, QImage::Format_RGB32);
    onOtherThread([&] {
        latest.request(rect);
        latest.request(rect); // one grab at a time: dropped
        taken = latest.newest();
    });
    EXPECT_TRUE(taken.isNull());

    QCoreApplication::processEvents();
    EXPECT_EQ(calls.count, 1) << "one grab at a time";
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
