#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as the content of a frame block (as a broken or
// hostile writer could leave it), opened and read by a reader. When the first
// byte is odd, the header's name fields are set to a real mutex and event, so
// that the reads are reached. Shared by the libFuzzer target and the replay test.
void fuzzFrameBlockInput(const uint8_t* data, size_t size);
