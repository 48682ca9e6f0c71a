#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes go to both scan-point file readers, and, read as a
// point list (two bytes a point), to the point-scan module. Shared by the libFuzzer
// target and the corpus replay test.
void fuzzScanPointInput(const uint8_t* data, size_t size);
