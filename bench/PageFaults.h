#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

// Minor page faults of the whole process (all its threads) from its making to
// report, given per iteration as the counter "faults/frame". A road that allocates
// a full frame afresh each time shows hundreds per frame (one per 4 KiB page it
// touches first); one that reuses its buffers stays well below one.
class PageFaultCounter {
public:
    // Of the process (RUSAGE_SELF) or of the calling thread (RUSAGE_THREAD).
    static long minorFaults(int who = RUSAGE_SELF)
    {
        rusage usage{};
        getrusage(who, &usage);
        return usage.ru_minflt;
    }

    PageFaultCounter() : start_(minorFaults()) {}

    void report(benchmark::State& state) const
    {
        const int64_t frames = std::max<int64_t>(1, int64_t(state.iterations()));
        state.counters["faults/frame"] = double(minorFaults() - start_) / double(frames);
    }

private:
    long start_;
};
