#pragma once

#include "IMessageEngine.h"
#include "IWorkEvent.h"

#include <condition_variable>
#include <mutex>

// Holds a running engine's thread inside a call until let go, so that what is
// queued behind the call runs late, as behind a material whose start takes long.
// Whatever was queued before a hold has run once the hold is in place.
class EngineGate : public IWorkEvent {
public:
    explicit EngineGate(IMessageEngine& engine) : engine_(engine) { engine_.registerObject(this, 0); }
    // The engine may run on: its stop of this gate has run before the gate goes.
    ~EngineGate() override
    {
        release();
        engine_.unregisterObject(this, 0);
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !started_ || stopped_; });
    }

    // Holds the engine in a call queued now; returns once its thread waits there.
    // A call held before goes on, so what runs after it, and what that queues,
    // waits behind the new hold.
    void hold()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const int id = ++posted_;
        holding_ = id;
        changed_.notify_all();
        engine_.post(kHold, &id, sizeof id, this, 0);
        changed_.wait(lock, [&] { return entered_ == id; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_ = 0;
        changed_.notify_all();
    }

    int start() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        started_ = true;
        return 0;
    }
    int work() override { return 0; }
    bool onEvent(int type, void* param) override
    {
        if (type != kHold || !param)
            return false;
        const int id = *static_cast<int*>(param);
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = id;
        changed_.notify_all();
        changed_.wait(lock, [&] { return holding_ != id; });
        return true;
    }
    void stop() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    static constexpr int kHold = 0x7E57;

    IMessageEngine& engine_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int posted_ = 0;
    int holding_ = 0;
    int entered_ = 0;
    bool started_ = false;
    bool stopped_ = false;
};
