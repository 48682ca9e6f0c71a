#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes as an .xlsx package (a zip), every sheet read and
// cells of it looked at. Shared by the libFuzzer target and the corpus replay test.
void fuzzWorkbook(const uint8_t* data, size_t size);

// The same for a package made of the bytes as its parts' texts, so that mutations
// reach the XML itself: the shared strings, the sheet and the styles part, in that
// order, parted by NUL bytes (which no XML text holds).
void fuzzWorkbookParts(const uint8_t* data, size_t size);
