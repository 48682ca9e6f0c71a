#pragma once

#include "ScanPointPara.h"

#include <cstdint>

// The custom scan-point block as the cards take it: two chunk frames (0xA3), the
// first of 1024 bytes, the second of the block's other 391. Each payload is a
// 6-byte header (2, 0, chunk index, chunk length, both 16-bit LE) and the block
// from the chunk's start, as long as the chunk length: the cards read it so, and
// the last six bytes of each chunk are not sent.
namespace ScanPointChunks {

constexpr uint8_t kCommand = 0xA3;
constexpr int kCount = 2;
constexpr int kHeader = 6;
constexpr int kFirstLength = 1024;
constexpr int kMaxPayload = kHeader + kFirstLength;

// Writes chunk 0 or 1 into payload (at least kMaxPayload bytes) and returns its length.
int fill(const scanPoint_para& points, int chunk, uint8_t* payload);

} // namespace ScanPointChunks
