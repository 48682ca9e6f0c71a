#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes of a player-box unit-box file, read as the manager reads
// it and the cards read written out again. Shared by the libFuzzer target and the
// corpus replay test.
void fuzzUnitBoxDocument(const uint8_t* data, size_t size);
