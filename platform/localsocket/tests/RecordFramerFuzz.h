#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: a table of record codes and their sizes (any, zero and negative
// ones too), the lengths of the pieces a peer writes, and the bytes it writes, fed
// to a record framer piece by piece and whole. Aborts when the framer loses, adds or
// reorders a byte, cuts a record to any size but its code's, or frames pieces
// otherwise than the whole. Shared by the libFuzzer target and the replay test.
void fuzzRecordFramer(const uint8_t* data, size_t size);
