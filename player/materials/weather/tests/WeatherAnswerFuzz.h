#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz input: the bytes as a weather service answer, accepted into a list sink
// and into a map sink; and the nesting count checked against jsoncpp itself at a
// small depth. Shared by the libFuzzer target and the corpus replay test.
void fuzzWeatherAnswer(const uint8_t* data, size_t size);

// Whether a text the nesting count takes at maxDepth parses without jsoncpp
// reaching its stack limit of maxDepth + 1.
bool jsonNestingCheckHolds(std::string_view text, int maxDepth);
