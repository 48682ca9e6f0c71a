#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

// The bytes the whole process (all its threads, the libraries it loaded included)
// copies with memcpy and memmove in calls of at least a row's worth, from its
// making to report, given per iteration in whole frames as the counter
// "frame_copies/frame". Each full-frame copy on a road adds one: the decoder's
// write into its frame buffer, the frame block's copy, the view's paint. Counted
// by this benchmark's own memcpy and memmove (CopiedBytes.cpp), which every
// library of the process calls through.
class CopiedBytes {
public:
    // Copies smaller than this (bookkeeping, strings) are left out.
    static constexpr size_t kRowBytes = 1024;

    // Bytes copied since the process began.
    static uint64_t total();

    // While one lives, the calling thread's copies are not counted: a reader the
    // benchmark runs beside the program, not part of it.
    class NotCounted {
    public:
        NotCounted();
        ~NotCounted();
        NotCounted(const NotCounted&) = delete;
        NotCounted& operator=(const NotCounted&) = delete;
    };

    explicit CopiedBytes(size_t frameBytes) : frameBytes_(frameBytes), start_(total()) {}

    void report(benchmark::State& state, int64_t frames) const
    {
        const double copied = double(total() - start_);
        state.counters["frame_copies/frame"] = copied / double(frameBytes_) / double(frames > 0 ? frames : 1);
    }

private:
    size_t frameBytes_;
    uint64_t start_;
};
