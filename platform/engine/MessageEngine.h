#pragma once

#include "IMessageEngine.h"
#include "ManualClock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <unordered_map>
#include <vector>

// One engine thread with a timer heap and a FIFO of starts, events and stops.
// Calls into objects are made without the engine's lock held, so objects may call
// the engine back from start, work and onEvent.
//
// The thread sleeps until the first due time that needs a wake-up of its own (the
// work of objects registered to follow other work waits for the next one) and is
// woken early only when something comes that is due sooner: every wake-up finds
// work to do, and runs all that is due then.
//
// In manual mode there is no thread: time moves only through advance() and every
// call runs on the thread that calls advance() or runPending().
class MessageEngine final : public IMessageEngine {
public:
    MessageEngine();
    explicit MessageEngine(ManualClock& clock);
    ~MessageEngine() override;

    MessageEngine(const MessageEngine&) = delete;
    MessageEngine& operator=(const MessageEngine&) = delete;

    int init(int options) override;
    void shutdown() override;
    void reserved() override {}
    int registerObject(IWorkEvent* object, int options) override;
    int unregisterObject(IWorkEvent* object, int options) override;
    int post(int type, const void* param, int size, IWorkEvent* target, int options) override;
    int resume(IWorkEvent* object, int options) override;
    int suspend(IWorkEvent* object) override;
    IClock& clock() override { return clock_; }

    // Manual mode: runs the queued starts, events and stops and the work due now.
    void runPending();
    // Manual mode: moves the clock by ms, running each work at its due time.
    void advance(int64_t ms);

    bool isRegistered(IWorkEvent* object) const;
    // How often the engine's thread has woken from waiting.
    uint64_t wakeUps() const;

private:
    struct Registration;
    using RegPtr = std::shared_ptr<Registration>;
    enum class TaskKind { Start, Event, Stop };
    struct Task;
    struct Timer {
        int64_t due;
        uint64_t seq;
        RegPtr reg;
        uint64_t token;
        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    // A heap whose timers can all be looked at, to find the next wake-up.
    struct TimerHeap : std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>> {
        const std::vector<Timer>& all() const { return c; }
    };
    using Lock = std::unique_lock<std::mutex>;

    void enqueue(TaskKind kind, const RegPtr& reg);
    bool runOne(Lock& lock);
    void runTask(Lock& lock, Task& task);
    void runTimer(Lock& lock);
    void deliver(Lock& lock, const RegPtr& reg, int type, void* param);
    void schedule(const RegPtr& reg, int64_t due);
    void afterCall(const RegPtr& reg, int delay, int64_t creditMs = 0);
    void enterCall(const RegPtr& reg);
    void leaveCall(Lock& lock);
    bool timerDue() const;
    int64_t wakeMsOf(const Timer& timer) const;
    int64_t nextWakeMs() const;
    void wakeThread();
    void threadLoop();
    void stopAll(Lock& lock);

    IClock& clock_;
    ManualClock* manual_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable callDone_;
    std::unordered_map<IWorkEvent*, RegPtr> live_;
    std::deque<std::unique_ptr<Task>> tasks_;
    TimerHeap timers_;
    uint64_t seq_ = 0;
    RegPtr inCall_;
    std::thread::id callThread_;
    std::thread thread_;
    bool running_ = false;
    bool quit_ = false;
    // The thread waits, to wake at plannedWakeMs_ unless woken sooner.
    bool waiting_ = false;
    int64_t plannedWakeMs_ = INT64_MAX;
    uint64_t wakeUps_ = 0;
    // Tasks run one after the other while work was due; after this many, due work runs.
    static constexpr int kTasksBeforeDueWork = 64;
    int tasksInARow_ = 0;
};
