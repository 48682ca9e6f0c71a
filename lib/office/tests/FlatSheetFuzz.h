#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as a flat spreadsheet, its first sheet read. Shared
// by the libFuzzer target and the corpus replay test.
void fuzzFlatSheet(const uint8_t* data, size_t size);
