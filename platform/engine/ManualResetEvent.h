#pragma once

#include <condition_variable>
#include <mutex>

class IClock;

// An event that stays signalled until it is reset, for threads that hand work over.
// A limited wait measures its limit on a clock, so a test's manual clock decides
// when it runs out: the waiter looks at the clock again at least every few
// milliseconds of real time.
class ManualResetEvent {
public:
    void set();
    void reset();
    void wait();
    // True when signalled before timeoutMs of the clock passed.
    bool wait(int timeoutMs, const IClock& clock);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};
