#include "IWorkEvent.h"
#include "MessageEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records every call with the engine's tick; work returns the scripted delays.
class Recorder : public IWorkEvent {
public:
    Recorder(IClock& clock, int startDelay, std::deque<int> workDelays = {})
        : clock_(clock), startDelay_(startDelay), workDelays_(std::move(workDelays)) {}

    int start() override
    {
        log("start");
        return startDelay_;
    }
    int work() override
    {
        log("work");
        if (workDelays_.empty())
            return repeat_;
        int d = workDelays_.front();
        workDelays_.pop_front();
        return d;
    }
    bool onEvent(int type, void* param) override
    {
        log("event" + std::to_string(type));
        lastParam = param;
        if (param)
            std::memcpy(&lastValue, param, sizeof lastValue);
        return true;
    }
    void stop() override { log("stop"); }

    void log(const std::string& what) { calls.push_back(what + "@" + std::to_string(clock_.tickMs() - 1000)); }

    std::vector<std::string> calls;
    void* lastParam = nullptr;
    long lastValue = 0;
    int repeat_ = 0;

private:
    IClock& clock_;
    int startDelay_;
    std::deque<int> workDelays_;
};

using Calls = std::vector<std::string>;

class ManualEngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine.init(0); }

    // Objects outlive the engine, which stops what is still registered when it goes.
    template <typename R = Recorder, typename... Args>
    R& make(Args&&... args)
    {
        objects.push_back(std::make_unique<R>(std::forward<Args>(args)...));
        return static_cast<R&>(*objects.back());
    }
    Recorder& make(int startDelay, std::deque<int> delays = {}) { return make<Recorder>(clock, startDelay, delays); }

    ManualClock clock;
    std::vector<std::unique_ptr<Recorder>> objects;
    MessageEngine engine{clock};
};

TEST_F(ManualEngineTest, StartThenWorkAfterEachReturnedDelayUntilZero)
{
    Recorder& r = make(10, {20, 0});
    engine.registerObject(&r, 0);
    engine.advance(1000);
    EXPECT_EQ(r.calls, (Calls{"start@0", "work@10", "work@30"}));
}

// Steps every 10 ms, while another object's work takes the clock from 5 to 30 ms:
// work that follows other work makes up the steps it missed, each next one due 10 ms
// after the one before; work of its own goes on 10 ms after it ran late.
TEST(ManualEngineFollowTest, WorkThatFollowsOtherWorkKeepsItsPaceAfterRunningLate)
{
    // Its first work takes 25 ms of the clock.
    class Long : public Recorder {
    public:
        explicit Long(ManualClock& clock) : Recorder(clock, 5, {100}), clock_(clock) {}
        int work() override
        {
            const int delay = Recorder::work();
            if (std::exchange(first_, false))
                clock_.advance(25);
            return delay;
        }

    private:
        ManualClock& clock_;
        bool first_ = true;
    };
    const struct {
        int options;
        Calls steps;
    } cases[] = {
        {IMessageEngine::FollowsOtherWork, {"start@0", "work@30", "work@30", "work@30", "work@40"}},
        {0, {"start@0", "work@30", "work@40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ManualClock clock;
        Long other(clock);
        Recorder steps(clock, 10);
        steps.repeat_ = 10;
        MessageEngine engine{clock};
        engine.init(0);
        engine.registerObject(&other, 0);
        engine.registerObject(&steps, c.options);
        engine.advance(40);
        EXPECT_EQ(steps.calls, c.steps);
        engine.shutdown();
    }
}

TEST_F(ManualEngineTest, StartReturningZeroMeansNoWorkButEventsArrive)
{
    Recorder& r = make(0);
    engine.registerObject(&r, 0);
    engine.post(5, nullptr, -1, &r, 0);
    engine.advance(500);
    EXPECT_EQ(r.calls, (Calls{"start@0", "event5@0"}));
}

TEST_F(ManualEngineTest, ResumeRestartsWorkAfterZeroAndAfterSuspend)
{
    Recorder& r = make(5, {0});
    engine.registerObject(&r, 0);
    engine.advance(100);
    engine.resume(&r, 0); // after work returned 0
    r.repeat_ = 50;
    engine.advance(120);
    engine.suspend(&r);
    engine.post(3, nullptr, -1, &r, 0);
    engine.advance(1000);
    engine.resume(&r, 0);
    engine.advance(60);
    EXPECT_EQ(r.calls, (Calls{"start@0", "work@5", "work@100", "work@150", "work@200", "event3@220",
                              "work@1220", "work@1270"}));
}

// Two objects that keep each other busy with events (a material that ends as soon
// as it starts, and its window) hold back due work only for a bounded number of
// events: the frames and the play log go on.
TEST_F(ManualEngineTest, EventsThatKeepComingDoNotHoldBackDueWork)
{
    constexpr int kFlood = 10000;
    class Echo : public Recorder {
    public:
        Echo(ManualClock& clock, MessageEngine& engine) : Recorder(clock, 0), clock_(clock), engine_(engine) {}
        bool onEvent(int, void*) override
        {
            if (++events == 1)
                clock_.advance(10); // the other object's work is due from now on
            if (events < kFlood)
                engine_.post(7, nullptr, 0, this, 0);
            return true;
        }
        int events = 0;

    private:
        ManualClock& clock_;
        MessageEngine& engine_;
    };
    class Due : public Recorder {
    public:
        Due(ManualClock& clock, const Echo& echo) : Recorder(clock, 5), echo_(echo) {}
        int work() override
        {
            eventsBefore = echo_.events;
            return 0;
        }
        int eventsBefore = -1;

    private:
        const Echo& echo_;
    };
    Echo& echo = make<Echo>(clock, engine);
    Due& due = make<Due>(clock, echo);
    engine.registerObject(&due, 0);
    engine.registerObject(&echo, 0);
    engine.runPending();
    engine.post(7, nullptr, 0, &echo, 0);
    engine.runPending();
    EXPECT_EQ(echo.events, kFlood);
    EXPECT_GT(due.eventsBefore, 0);
    EXPECT_LT(due.eventsBefore, 100) << "the due work waited for the whole flood";
}

TEST_F(ManualEngineTest, PostCopiesTheBytesAtPostTime)
{
    Recorder& r = make(0);
    engine.registerObject(&r, 0);
    {
        long value = 1234;
        engine.post(1, &value, sizeof value, &r, 0);
        value = 99; // the poster's variable changes and goes before delivery
    }
    engine.runPending();
    ASSERT_NE(r.lastParam, nullptr);
    EXPECT_EQ(r.lastValue, 1234);
}

TEST_F(ManualEngineTest, EventWithoutTargetReachesEveryRegisteredObject)
{
    Recorder& a = make(0);
    Recorder& b = make(0);
    engine.registerObject(&a, 0);
    engine.registerObject(&b, 0);
    engine.post(17, nullptr, -1, nullptr, 0);
    engine.runPending();
    EXPECT_EQ(a.calls.back(), "event17@0");
    EXPECT_EQ(b.calls.back(), "event17@0");
    EXPECT_EQ(a.lastParam, nullptr);
}

TEST_F(ManualEngineTest, PostToAnUnregisteredTargetIsRefused)
{
    Recorder& r = make(0);
    EXPECT_EQ(engine.post(1, nullptr, -1, &r, 0), -1);
    EXPECT_EQ(engine.registerObject(nullptr, 0), -1);
    EXPECT_EQ(engine.unregisterObject(&r, 0), -1);
}

TEST_F(ManualEngineTest, UnregisterCallsStopOnceAndNothingAfter)
{
    Recorder& r = make(10, {10, 10, 10});
    engine.registerObject(&r, 0);
    engine.advance(15);
    engine.post(2, nullptr, -1, &r, 0);
    engine.unregisterObject(&r, 0); // the queued event and the timer are dropped
    engine.advance(1000);
    engine.post(2, nullptr, -1, nullptr, 0);
    engine.advance(1000);
    EXPECT_EQ(r.calls, (Calls{"start@0", "work@10", "stop@15"}));
    EXPECT_FALSE(engine.isRegistered(&r));
}

TEST_F(ManualEngineTest, UnregisterBeforeStartCallsNeitherStartNorStop)
{
    Recorder& r = make(10);
    engine.registerObject(&r, 0);
    engine.unregisterObject(&r, 0);
    engine.advance(100);
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(ManualEngineTest, ReRegisteringStopsTheOldRegistrationFirst)
{
    Recorder& r = make(0);
    engine.registerObject(&r, 0);
    engine.runPending();
    engine.unregisterObject(&r, 0);
    engine.registerObject(&r, 0);
    engine.runPending();
    EXPECT_EQ(r.calls, (Calls{"start@0", "stop@0", "start@0"}));
}

// An object that unregisters itself from its own work call: stop comes after work returns.
class SelfRemover : public Recorder {
public:
    SelfRemover(IClock& clock, MessageEngine& engine) : Recorder(clock, 10), engine_(engine) {}
    int work() override
    {
        log("work");
        engine_.unregisterObject(this, 0);
        log("unregistered");
        return 10;
    }

private:
    MessageEngine& engine_;
};

TEST_F(ManualEngineTest, UnregisterFromInsideWorkDefersStop)
{
    SelfRemover& r = make<SelfRemover>(clock, engine);
    engine.registerObject(&r, 0);
    engine.advance(100);
    EXPECT_EQ(r.calls, (Calls{"start@0", "work@10", "unregistered@10", "stop@10"}));
}

TEST_F(ManualEngineTest, ShutdownStopsWhatIsStillRegistered)
{
    Recorder& r = make(10);
    engine.registerObject(&r, 0);
    engine.runPending();
    engine.shutdown();
    EXPECT_EQ(r.calls, (Calls{"start@0", "stop@0"}));
}

// Counts calls on the engine thread and lets the test wait for a count with a deadline.
class Counter : public IWorkEvent {
public:
    int start() override { return 1; }
    int work() override
    {
        if (engine)
            wakeUpsAtWork.push_back(engine->wakeUps());
        bump(works);
        return period;
    }
    bool onEvent(int, void*) override
    {
        bump(events);
        return true;
    }
    void stop() override { bump(stops); }

    bool waitFor(std::atomic<int>& what, int atLeast)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return what.load() >= atLeast; });
    }
    std::atomic<int> works{0}, events{0}, stops{0};
    int period = 1;
    // When set, each work notes how often the engine's thread had woken by then.
    const MessageEngine* engine = nullptr;
    std::vector<uint64_t> wakeUpsAtWork;

private:
    void bump(std::atomic<int>& what)
    {
        std::lock_guard<std::mutex> lock(m);
        ++what;
        cv.notify_all();
    }
    std::mutex m;
    std::condition_variable cv;
};

TEST(ThreadedEngineTest, RunsWorkOnItsThreadAndNothingAfterUnregister)
{
    MessageEngine engine;
    engine.init(0);
    Counter busy, probe;
    engine.registerObject(&busy, 0);
    engine.registerObject(&probe, 0);
    ASSERT_TRUE(busy.waitFor(busy.works, 5));

    engine.unregisterObject(&busy, 0);
    const int worksAtUnregister = busy.works.load();
    // The probe's event is queued behind busy's stop: once it arrives, stop has run.
    engine.post(9, nullptr, -1, &probe, 0);
    ASSERT_TRUE(probe.waitFor(probe.events, 1));
    ASSERT_TRUE(probe.waitFor(probe.works, probe.works.load() + 3));
    EXPECT_EQ(busy.works.load(), worksAtUnregister);
    EXPECT_EQ(busy.stops.load(), 1);
    engine.shutdown();
    EXPECT_EQ(probe.stops.load(), 1);
}

TEST(ThreadedEngineTest, PostsFromManyThreadsAllArrive)
{
    MessageEngine engine;
    engine.init(0);
    Counter target;
    engine.registerObject(&target, 0);
    constexpr int threads = 8, each = 500;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < each; ++i)
                engine.post(1, &i, sizeof i, &target, 0);
        });
    for (auto& p : posters)
        p.join();
    EXPECT_TRUE(target.waitFor(target.events, threads * each));
    engine.unregisterObject(&target, 0);
    engine.shutdown();
    EXPECT_EQ(target.stops.load(), 1);
}

// Frames every 4 ms and steps every 3 ms that follow them: the thread wakes once
// per frame, where steps of their own would add more wake-ups than frames.
TEST(ThreadedEngineTest, WorkThatFollowsOtherWorkAddsNoWakeUps)
{
    MessageEngine engine;
    engine.init(0);
    Counter frames, steps;
    frames.period = 4;
    frames.engine = &engine;
    steps.period = 3;
    engine.registerObject(&frames, 0);
    engine.registerObject(&steps, IMessageEngine::FollowsOtherWork);
    constexpr int kFrames = 40;
    ASSERT_TRUE(frames.waitFor(frames.works, kFrames));
    engine.unregisterObject(&frames, 0);
    engine.unregisterObject(&steps, 0);
    engine.shutdown();
    const int periods = kFrames - 1;
    const uint64_t wakeUps = frames.wakeUpsAtWork[kFrames - 1] - frames.wakeUpsAtWork[0];
    EXPECT_GT(steps.works.load(), periods / 2);
    // A little room for a wake-up the system makes on its own.
    EXPECT_LE(wakeUps, uint64_t(periods + periods / 8));
}

TEST(GetMessageEngineTest, ReturnsOneEngine)
{
    EXPECT_NE(GetMessageEngine(), nullptr);
    EXPECT_EQ(GetMessageEngine(), GetMessageEngine());
}

} // namespace
