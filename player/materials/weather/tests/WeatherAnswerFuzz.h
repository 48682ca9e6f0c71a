#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as a weather service answer, accepted into a list sink
// and into a map sink. Shared by the libFuzzer target and the corpus replay test.
void fuzzWeatherAnswer(const uint8_t* data, size_t size);
