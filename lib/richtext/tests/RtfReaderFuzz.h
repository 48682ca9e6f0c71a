#pragma once

#include <cstddef>
#include <cstdint>

// Reads any bytes as RTF, writes what was read and reads that again: the second
// reading must give the same text. Aborts otherwise.
void fuzzRtfReader(const uint8_t* data, size_t size);
