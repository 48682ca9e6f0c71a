#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz input: the bytes as a weather service answer, accepted into a list sink
// and into a map sink; and the counts of nesting and values checked against jsoncpp
// itself at small limits. Shared by the libFuzzer target and the corpus replay test.
void fuzzWeatherAnswer(const uint8_t* data, size_t size);

// Whether a text the counts take within maxDepth and maxValues parses without
// jsoncpp reaching its stack limit of maxDepth + 1, into at most maxValues values.
bool jsonCountsHold(std::string_view text, int maxDepth, size_t maxValues);
