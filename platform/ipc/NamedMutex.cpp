#include "NamedMutex.h"

#include "MonotonicDeadline.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <pthread.h>

namespace ipc {

struct NamedMutex::Cell {
    std::atomic<uint32_t> ready; // set once the mutex is initialised
    pthread_mutex_t mutex;
};

namespace {

constexpr uint32_t ReadyMark = 0x4d545831; // "MTX1"

} // namespace

bool NamedMutex::create(const std::string& name)
{
    if (!memory_.create(name, sizeof(Cell))) {
        error_ = memory_.errorString();
        return false;
    }
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
    const int rc = pthread_mutex_init(&cell()->mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    if (rc != 0) {
        error_ = "cannot initialise mutex " + name;
        memory_.close();
        SharedMemory::remove(name);
        return false;
    }
    cell()->ready.store(ReadyMark, std::memory_order_release);
    return true;
}

bool NamedMutex::open(const std::string& name)
{
    if (!memory_.open(name)) {
        error_ = memory_.errorString();
        return false;
    }
    if (memory_.size() < sizeof(Cell) || cell()->ready.load(std::memory_order_acquire) != ReadyMark) {
        error_ = "mutex " + name + " is not set up";
        memory_.close();
        return false;
    }
    return true;
}

bool NamedMutex::usable()
{
    if (!isOpen())
        return false;
    // A process of the same user may cut the object short: touching the mutex then
    // would end this one with SIGBUS. (One that does so between this look and the
    // touch, or while the mutex is held, still can: a process-shared mutex lives in
    // a mapping.)
    if (memory_.intact())
        return true;
    error_ = "mutex cut short";
    return false;
}

bool NamedMutex::lock()
{
    error_.clear();
    return usable() && acquired(pthread_mutex_lock(&cell()->mutex));
}

bool NamedMutex::tryLockFor(int timeoutMs)
{
    error_.clear();
    if (!usable())
        return false;
    // Trying first also spares the timed wait when the holder is gone already.
    const int rc = pthread_mutex_trylock(&cell()->mutex);
    if (rc != EBUSY)
        return acquired(rc);
    const timespec until = monotonicDeadline(timeoutMs);
    return acquired(pthread_mutex_clocklock(&cell()->mutex, CLOCK_MONOTONIC, &until));
}

void NamedMutex::unlock()
{
    if (!isOpen() || !held_)
        return;
    held_ = false;
    // Whatever happened to the object meanwhile: a held robust mutex stays linked
    // into this thread's list until unlocked, and a link left into a lost mapping
    // would fault later, far from here, or write into whatever is mapped there then.
    pthread_mutex_unlock(&cell()->mutex);
}

void NamedMutex::close()
{
    unlock();
    memory_.close();
}

NamedMutex::Cell* NamedMutex::cell() const
{
    return reinterpret_cast<Cell*>(memory_.data());
}

bool NamedMutex::acquired(int rc)
{
    if (rc == EOWNERDEAD) {
        // The previous holder died inside; the guarded bytes are only a picture,
        // so the next copy makes them whole again.
        pthread_mutex_consistent(&cell()->mutex);
        rc = 0;
    }
    if (rc != 0) {
        if (rc != ETIMEDOUT)
            error_ = "mutex unusable";
        return false;
    }
    held_ = true;
    return true;
}

} // namespace ipc
