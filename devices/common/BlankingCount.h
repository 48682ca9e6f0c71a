#pragma once

#include <cstdint>

// A receiving card dims by blanking: of the m scan lines of a frame (the larger of
// the record's boxScanWidth and boxScanHeight) it leaves a count dark. The operator
// sets a brightness 0 to 255; these turn one into the other. Stateless; both
// managers use them.
namespace BlankingCount {

constexpr uint16_t kMaxCount = 496;
// What an operator may set; values outside are taken as the nearer end.
constexpr int kMinBrightness = 10;
constexpr int kMaxBrightness = 255;

// m - m x 2b / 512 in single precision, truncated, at most 496; a brightness above
// 255 counts as full (count 0).
uint16_t fromBrightness(int brightness, uint16_t scanWidth, uint16_t scanHeight);

// trunc(trunc(m - count) x 510 / m) / 2. A count past m (more lines dark than the
// frame has) reads as brightness 0, and so does a record without scan lines.
uint16_t toBrightness(uint16_t count, uint16_t scanWidth, uint16_t scanHeight);

} // namespace BlankingCount
