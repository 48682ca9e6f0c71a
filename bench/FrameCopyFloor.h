#pragma once

#include <benchmark/benchmark.h>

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
