#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as a project file, packed for backup and for export
// into a scratch folder. Shared by the libFuzzer target and the corpus replay test.
void fuzzPackerInput(const uint8_t* data, size_t size);
