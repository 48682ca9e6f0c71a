/*
 * Measures the throughput of the CRC over a small and a large buffer, beside a plain copy of the
 * large one, both reported as bytes per second.
 */
#include "Crc16.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> filled(size_t size)
{
    std::vector<uint8_t> data(size);
    // 131 is odd, so the bytes take all 256 values before repeating: 17, 148, 23 and so on.
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(i * 131 + 17);
    return data;
}

// CRC-16/MODBUS over one frame-sized and one firmware-sized buffer.
void BM_Crc16(benchmark::State& state)
{
    const auto data = filled(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc16::GetCRC(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc16)->Arg(1024)->Arg(1048576);

// The floor: copying the same bytes.
void BM_Memcpy(benchmark::State& state)
{
    const auto data = filled(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> target(data.size());
    for (auto _ : state) {
        std::memcpy(target.data(), data.data(), data.size());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Memcpy)->Arg(1048576);

} // namespace
BENCHMARK_MAIN();
