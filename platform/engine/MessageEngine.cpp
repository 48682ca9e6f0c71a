#include "MessageEngine.h"

#include "IWorkEvent.h"
#include "SystemClock.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

namespace {
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
} // namespace

struct MessageEngine::Registration {
    IWorkEvent* object;
    bool live = true;       // cleared by unregister: no call starts after that
    bool started = false;   // start ran, so stop is owed
    bool suspended = false;
    bool follows = false;   // its periodic work waits for wake-ups made for other work
    uint64_t pendingToken = 0; // token of the one valid timer, 0 when none
    uint64_t nextToken = 0;
};

struct MessageEngine::Task {
    TaskKind kind;
    RegPtr reg;          // null for an event to every registered object
    int type = 0;
    std::vector<unsigned char> bytes;
    bool hasParam = false;
};

MessageEngine::MessageEngine() : clock_(SystemClock::instance()) {}

MessageEngine::MessageEngine(ManualClock& clock) : clock_(clock), manual_(&clock) {}

MessageEngine::~MessageEngine()
{
    shutdown();
}

int MessageEngine::init(int)
{
    Lock lock(mutex_);
    if (running_)
        return 0;
    running_ = true;
    quit_ = false;
    if (!manual_)
        thread_ = std::thread([this] { threadLoop(); });
    return 0;
}

void MessageEngine::shutdown()
{
    {
        Lock lock(mutex_);
        quit_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach(); // shut down from inside a call: the loop ends on return
        else
            thread_.join();
    }
    Lock lock(mutex_);
    stopAll(lock);
    running_ = false;
}

// Objects still registered at shutdown get their stop, so the references their
// start took are released; nothing else queued runs.
void MessageEngine::stopAll(Lock& lock)
{
    std::vector<RegPtr> owed;
    for (auto& task : tasks_)
        if (task->kind == TaskKind::Stop && task->reg->started)
            owed.push_back(task->reg);
    for (auto& [object, reg] : live_) {
        reg->live = false;
        if (reg->started)
            owed.push_back(reg);
    }
    live_.clear();
    tasks_.clear();
    timers_ = {};
    for (auto& reg : owed) {
        reg->started = false;
        lock.unlock();
        reg->object->stop();
        lock.lock();
    }
}

int MessageEngine::registerObject(IWorkEvent* object, int options)
{
    if (!object)
        return -1;
    Lock lock(mutex_);
    if (live_.count(object))
        return -1;
    auto reg = std::make_shared<Registration>();
    reg->object = object;
    reg->follows = (options & FollowsOtherWork) != 0;
    live_.emplace(object, reg);
    enqueue(TaskKind::Start, reg);
    return 0;
}

int MessageEngine::unregisterObject(IWorkEvent* object, int)
{
    Lock lock(mutex_);
    auto it = live_.find(object);
    if (it == live_.end())
        return -1;
    RegPtr reg = it->second;
    live_.erase(it);
    reg->live = false;
    reg->pendingToken = 0;
    enqueue(TaskKind::Stop, reg);
    // A call of this object already under way on the engine thread finishes first,
    // so nothing reaches the object once unregister has returned.
    if (callThread_ != std::this_thread::get_id())
        callDone_.wait(lock, [&] { return inCall_ != reg; });
    return 0;
}

int MessageEngine::post(int type, const void* param, int size, IWorkEvent* target, int)
{
    auto task = std::make_unique<Task>();
    task->kind = TaskKind::Event;
    task->type = type;
    if (param && size >= 0) {
        task->hasParam = true;
        task->bytes.assign(static_cast<const unsigned char*>(param),
                           static_cast<const unsigned char*>(param) + size);
    }
    Lock lock(mutex_);
    if (target) {
        auto it = live_.find(target);
        if (it == live_.end())
            return -1;
        task->reg = it->second;
    }
    tasks_.push_back(std::move(task));
    wakeThread();
    return 0;
}

int MessageEngine::resume(IWorkEvent* object, int)
{
    Lock lock(mutex_);
    auto it = live_.find(object);
    if (it == live_.end())
        return -1;
    RegPtr reg = it->second;
    reg->suspended = false;
    if (reg->pendingToken == 0)
        schedule(reg, clock_.tickMs());
    return 0;
}

int MessageEngine::suspend(IWorkEvent* object)
{
    Lock lock(mutex_);
    auto it = live_.find(object);
    if (it == live_.end())
        return -1;
    it->second->suspended = true;
    it->second->pendingToken = 0;
    return 0;
}

void MessageEngine::enqueue(TaskKind kind, const RegPtr& reg)
{
    auto task = std::make_unique<Task>();
    task->kind = kind;
    task->reg = reg;
    tasks_.push_back(std::move(task));
    wakeThread();
}

bool MessageEngine::isRegistered(IWorkEvent* object) const
{
    Lock lock(mutex_);
    return live_.count(object) != 0;
}

uint64_t MessageEngine::wakeUps() const
{
    Lock lock(mutex_);
    return wakeUps_;
}

// Only a waiting thread needs a wake-up, and one is enough until it runs again.
void MessageEngine::wakeThread()
{
    if (!waiting_)
        return;
    waiting_ = false;
    wake_.notify_one();
}

void MessageEngine::schedule(const RegPtr& reg, int64_t due)
{
    reg->pendingToken = ++reg->nextToken;
    const Timer timer{due, ++seq_, reg, reg->pendingToken};
    timers_.push(timer);
    if (wakeMsOf(timer) < plannedWakeMs_)
        wakeThread();
}

// After start or work: a positive delay asks for the next work call, creditMs
// earlier when the call came that much after its due time to share a wake-up.
void MessageEngine::afterCall(const RegPtr& reg, int delay, int64_t creditMs)
{
    if (delay > 0 && reg->live && !reg->suspended && reg->pendingToken == 0)
        schedule(reg, clock_.tickMs() + delay - creditMs);
}

void MessageEngine::enterCall(const RegPtr& reg)
{
    inCall_ = reg;
    callThread_ = std::this_thread::get_id();
}

void MessageEngine::leaveCall(Lock&)
{
    inCall_.reset();
    callThread_ = {};
    callDone_.notify_all();
}

bool MessageEngine::timerDue() const
{
    return !timers_.empty() && timers_.top().due <= clock_.tickMs();
}

// When the timer needs the thread awake: at its due time, or for work that follows
// other work, once it has waited as long as it may for other work.
int64_t MessageEngine::wakeMsOf(const Timer& timer) const
{
    return timer.reg->follows ? timer.due + FollowLateMs : timer.due;
}

// Cancelled timers wake nobody.
int64_t MessageEngine::nextWakeMs() const
{
    int64_t next = kNever;
    for (const Timer& timer : timers_.all()) {
        if (timer.reg->live && timer.token == timer.reg->pendingToken)
            next = std::min(next, wakeMsOf(timer));
    }
    return next;
}

// Starts, events and stops go first, but never for good: objects that keep each
// other busy with events (a material that ends as soon as it starts) would hold
// back every timer, and with them the frames and the play log.
bool MessageEngine::runOne(Lock& lock)
{
    if (tasksInARow_ >= kTasksBeforeDueWork && timerDue()) {
        tasksInARow_ = 0;
        runTimer(lock);
        return true;
    }
    if (!tasks_.empty()) {
        ++tasksInARow_;
        std::unique_ptr<Task> task = std::move(tasks_.front());
        tasks_.pop_front();
        runTask(lock, *task);
        return true;
    }
    tasksInARow_ = 0;
    if (timerDue()) {
        runTimer(lock);
        return true;
    }
    return false;
}

void MessageEngine::runTask(Lock& lock, Task& task)
{
    switch (task.kind) {
    case TaskKind::Start: {
        const RegPtr& reg = task.reg;
        if (!reg->live)
            return; // unregistered before it started: neither start nor stop
        reg->started = true;
        enterCall(reg);
        lock.unlock();
        int delay = reg->object->start();
        lock.lock();
        leaveCall(lock);
        afterCall(reg, delay);
        return;
    }
    case TaskKind::Stop:
        if (task.reg->started) {
            task.reg->started = false;
            lock.unlock();
            task.reg->object->stop();
            lock.lock();
        }
        return;
    case TaskKind::Event: {
        void* param = task.hasParam ? task.bytes.data() : nullptr;
        if (task.reg) {
            deliver(lock, task.reg, task.type, param);
            return;
        }
        std::vector<RegPtr> everyone;
        everyone.reserve(live_.size());
        for (auto& entry : live_)
            everyone.push_back(entry.second);
        for (auto& reg : everyone)
            deliver(lock, reg, task.type, param);
        return;
    }
    }
}

void MessageEngine::deliver(Lock& lock, const RegPtr& reg, int type, void* param)
{
    if (!reg->live || !reg->started)
        return;
    enterCall(reg);
    lock.unlock();
    reg->object->onEvent(type, param);
    lock.lock();
    leaveCall(lock);
}

void MessageEngine::runTimer(Lock& lock)
{
    Timer timer = timers_.top();
    timers_.pop();
    const RegPtr& reg = timer.reg;
    if (!reg->live || timer.token != reg->pendingToken)
        return; // cancelled by suspend, unregister or a newer schedule
    reg->pendingToken = 0;
    // Work that waited for another's wake-up keeps its pace: its next due time counts
    // from this one.
    const int64_t creditMs = reg->follows ? std::clamp<int64_t>(clock_.tickMs() - timer.due, 0, FollowLateMs) : 0;
    enterCall(reg);
    lock.unlock();
    int delay = reg->object->work();
    lock.lock();
    leaveCall(lock);
    afterCall(reg, delay, creditMs);
}

void MessageEngine::threadLoop()
{
    Lock lock(mutex_);
    while (!quit_) {
        if (runOne(lock))
            continue;
        plannedWakeMs_ = nextWakeMs();
        waiting_ = true;
        if (plannedWakeMs_ == kNever)
            wake_.wait(lock);
        else
            wake_.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(plannedWakeMs_)));
        waiting_ = false;
        plannedWakeMs_ = kNever;
        ++wakeUps_;
    }
}

void MessageEngine::runPending()
{
    if (!manual_)
        return;
    Lock lock(mutex_);
    while (runOne(lock)) {
    }
}

void MessageEngine::advance(int64_t ms)
{
    if (!manual_)
        return;
    const int64_t target = clock_.tickMs() + ms;
    Lock lock(mutex_);
    for (;;) {
        while (runOne(lock)) {
        }
        // Drop cancelled timers so they do not hold the clock back.
        while (!timers_.empty() && (!timers_.top().reg->live || timers_.top().token != timers_.top().reg->pendingToken))
            timers_.pop();
        if (timers_.empty() || timers_.top().due > target)
            break;
        manual_->setTick(timers_.top().due);
    }
    manual_->setTick(target);
    while (runOne(lock)) {
    }
}

IMessageEngine* GetMessageEngine()
{
    static MessageEngine engine;
    return &engine;
}
