#pragma once

#include <QtGlobal>

#include <ctime>

// CPU time spent so far, in ms: what "costs little" is bounded by, since a machine busy
// with other work leaves it as it is (the wall-clock time it stretches).
inline qint64 cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// By the whole process, every thread of it.
inline qint64 processCpuMs()
{
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

// By the calling thread.
inline qint64 threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}
