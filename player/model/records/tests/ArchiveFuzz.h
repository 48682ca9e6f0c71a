#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as an archive file from which every kind of record is
// read in turn. Shared by the libFuzzer target and the corpus replay test.
void fuzzArchiveInput(const uint8_t* data, size_t size);
