#pragma once

#include <array>
#include <cstdint>

// The arithmetic behind the panel's grey-level and timing figures: grey field
// codes, the sub-field order of a grey depth, width classes, the W1 refresh
// estimate and the W1 timing check the parameters must pass before they go to the
// player boxes. Pure functions of their arguments; the panel reads them from its
// widgets.
//
// Clock indexes are those of the W1 clock list with the 1/32 shift applied: 0 for
// 31.25 MHz up to 3 for 12.50 MHz.
//
// The timing check keeps its single-precision divisions: its results at the
// boundaries depend on them, so the build must not use a fast-math option.
namespace GreyTiming {

constexpr uint16_t kNoFieldCode = 65535;
constexpr int kW1GreyLevels = 5;
// Sixteen bit planes at the largest repeat base: 127 repeated entries and nine
// divided ones.
constexpr int kFieldOrderCapacity = 136;
constexpr int kHighestBit = 15;

using FieldOrder = std::array<uint16_t, kFieldOrderCapacity>;

// The clock code a W1 record stores for a clock index; an index outside 0 to 3 is
// stored as it is.
int w1ClockCode(int clockIndex);
// The W1 clock list position of a stored clock code (the list lacks its first
// clock at 1/32 scan); 0 for a code the list does not have.
int w1ClockListIndex(int clockCode, bool scan32);

// How many grey levels ("256" upwards) a W1 clock offers; -1 for a clock index
// that leaves the list as it is.
int w1GreyLevelCount(int clockIndex, bool scan32);

// The field code of a grey mode (rows 0, 1, 2, then 3 for every other mode) and a
// grey level index; kNoFieldCode for a level outside 0 to 4.
uint16_t grayFieldCode(int grayMode, int grayLevel);

// Fills order with the planes of bits 15 down to 15 - lastBit: a plane is repeated
// base >> j times (base 64 for repeat index 0, halved with each index up to 6);
// each plane whose repeat count falls below one gets one entry carrying its running
// number k in bits 4 and up, a divisor of 2 to the k. Returns the entries written.
// A last bit beyond 15 counts as 15: there are no more planes in a grey value.
uint8_t buildFieldOrder(uint8_t lastBit, uint8_t repeatIndex, FieldOrder& order);

// 96, 160, 320 or 640: the smallest of them that holds the load width.
uint16_t widthClass(uint16_t width);

// 96, 160, 192, 320, 512 or 640: the smallest of them that holds the load width
// sent to W1 boxes.
uint16_t sendWidthClassW1(uint16_t width);

// The W1 card drives at most 1280 of width class times data groups: the width
// class when it fits, else the widest smaller class that does, else 0.
uint16_t fittingWidthClassW1(uint16_t widthClass, unsigned groups);

// The scan-type id whose line height stands for a scan line count when the chosen
// scan type has none of its own.
int lineHeightIdOfLines(int lines);

// 60 x oneFld / fld (integer division) of the W1 field tables; 0 where they have
// no cell.
int refreshRateW1(int clockIndex, uint16_t grey, uint16_t widthClass, uint8_t lineHeight);

// The repeat count the W1 check starts from; 0 when the timing leaves no room.
uint32_t startRepeatCount(int clockIndex, uint16_t widthClass, uint8_t groups, uint16_t fieldCode, int lines);

// Whether W1 boxes can drive a load of this width class with this many data
// groups per line, field code and scan line count. False for no groups or no scan
// lines.
bool checkTimingW1(int clockIndex, uint16_t widthClass, uint8_t groups, uint16_t fieldCode, int lines);

} // namespace GreyTiming
