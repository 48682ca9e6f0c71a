#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

// The physical floor a frame benchmark stands beside: one plain copy of a frame's
// bytes per iteration, counted as bytes processed.
inline void copyFrameBytes(benchmark::State& state, size_t frameBytes)
{
    std::vector<uint8_t> from(frameBytes, 0x5A);
    std::vector<uint8_t> to(frameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), frameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frameBytes));
}

// One plain copy of a frame's bytes timed on its own, the median of many, in
// milliseconds: the floor of a figure measured over a whole program.
inline double medianCopyMs(size_t frameBytes)
{
    std::vector<uint8_t> from(frameBytes, 0x5A);
    std::vector<uint8_t> to(frameBytes, 0);
    std::vector<double> took;
    for (int i = 0; i < 60; ++i) {
        const auto began = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), frameBytes);
        benchmark::ClobberMemory();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
        // The first copies warm the buffers up.
        if (i >= 10)
            took.push_back(spent.count());
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}

// The same copy with both buffers out of the caches, as a frame the program has not
// touched for a period is: each copy goes between buffers that more than 256 MB of
// others were copied through since. The median of many, in milliseconds.
inline double coldCopyMs(size_t frameBytes)
{
    constexpr size_t kPoolBytes = size_t(256) << 20;
    const size_t buffers = std::max<size_t>(4, kPoolBytes / std::max<size_t>(frameBytes, 1) + 1);
    // Filled, so no copy meets a page for the first time.
    std::vector<std::vector<uint8_t>> pool(buffers, std::vector<uint8_t>(frameBytes, 0x5A));
    std::vector<double> took;
    for (size_t i = 0; i < 3 * buffers; ++i) {
        const std::vector<uint8_t>& from = pool[i % buffers];
        std::vector<uint8_t>& to = pool[(i + buffers / 2) % buffers];
        const auto began = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), frameBytes);
        benchmark::ClobberMemory();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
        // The first round brings the pool out of the caches.
        if (i >= buffers)
            took.push_back(spent.count());
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}
