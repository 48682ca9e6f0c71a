#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: several sending-card answers in a row, each a 16-bit
// little-endian length and that many bytes, handed one by one to a fresh
// manager's readMyCom. Shared by the libFuzzer target and the corpus replay test.
void fuzzTransmitterDeckReplies(const uint8_t* data, size_t size);
