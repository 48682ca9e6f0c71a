#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as XML, whose first "UnitBox" element is read into a
// record (and written out again). Shared by the libFuzzer target and the corpus
// replay test.
void fuzzUnitBoxInput(const uint8_t* data, size_t size);
