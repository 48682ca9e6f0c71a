#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as an .xlsx package (a zip), every sheet read and
// cells of it looked at. Shared by the libFuzzer target and the corpus replay test.
void fuzzWorkbook(const uint8_t* data, size_t size);
