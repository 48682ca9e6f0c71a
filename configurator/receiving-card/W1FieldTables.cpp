/*
 * Looks up a pair of field counts by clock, grey level, width class and line height. The function
 * of each clock goes through lookUp, which first reads the 31.25 MHz cell and then lets a matching
 * known row of the clock replace it. getFieldCount picks the clock's function by index. The tables
 * are constant and no state is kept between calls.
 */
#include "W1FieldTables.h"

#include <algorithm>
#include <iterator>

namespace W1FieldTables {

namespace {

// The values follow the clock index of getFieldCount and the order of its kTables; kClocks is
// their number.
enum Clock { k31M25, k20M83, k15M625, k12M50, kClocks };

// One result of a look-up: {336, 12}, for example, stands for 336 / 12 * 60 = 1680 as the refresh
// rate.
struct Cell {
    uint16_t oneFld;
    uint16_t fld;
};

// A value's position here and in kWidths is its subscript in kCells31M25, so the order of these
// lists and of the table's rows must agree.
const uint16_t kGreys[] = {256, 512, 1024, 2048, 4096};
const uint16_t kWidths[] = {96, 160, 320, 640};

// Line-height bands: the 31.25 MHz table has the first three (up to 4, 5 to 8,
// 9 and above), the slower clocks split the long ones further.
enum Band { kUpTo4, kUpTo8, kUpTo16, kUpTo31, kExactly32, kAbove32 };
constexpr int kBandsAt31M25 = 3;
// One less than the bands: kExactly32 and kAbove32 share the fifth cell.
constexpr int kKnownRowBands = 5;

// The upper edges belong to their band: 8 is kUpTo8, 9 is kUpTo16, 31 is kUpTo31. The result is
// also used as a cell number, so the order of Band matters.
Band bandOf(uint8_t lineHeight)
{
    if (lineHeight <= 4)
        return kUpTo4;
    if (lineHeight <= 8)
        return kUpTo8;
    if (lineHeight <= 16)
        return kUpTo16;
    if (lineHeight < 32)
        return kUpTo31;
    return lineHeight == 32 ? kExactly32 : kAbove32;
}

// 31.25 MHz, by grey level and width class; cells for line heights up to 4, 5 to 8, 9 and above.
const Cell kCells31M25[std::size(kGreys)][std::size(kWidths)][kBandsAt31M25] = {
    {{{336, 12}, {168, 12}, {84, 12}}, {{336, 12}, {168, 12}, {84, 12}},
     {{144, 12}, {72, 12}, {36, 12}}, {{72, 9}, {36, 9}, {18, 9}}},
    {{{312, 13}, {156, 13}, {78, 13}}, {{312, 13}, {156, 13}, {78, 13}},
     {{156, 13}, {78, 13}, {39, 13}}, {{80, 10}, {40, 10}, {20, 10}}},
    {{{336, 14}, {168, 14}, {84, 14}}, {{336, 14}, {168, 14}, {84, 14}},
     {{168, 14}, {84, 14}, {42, 14}}, {{88, 11}, {44, 11}, {22, 11}}},
    {{{300, 15}, {150, 15}, {75, 15}}, {{300, 15}, {150, 15}, {75, 15}},
     {{120, 15}, {60, 15}, {30, 15}}, {{120, 15}, {60, 15}, {30, 15}}},
    {{{192, 16}, {96, 16}, {48, 16}}, {{192, 16}, {96, 16}, {48, 16}},
     {{128, 16}, {64, 16}, {32, 16}}, {{128, 16}, {64, 16}, {32, 16}}},
};

// The known rows of the slower clocks: cells for line heights up to 4, 5 to 8,
// 9 to 16, 17 to 31 and from 32 on. They win over the 31.25 MHz cells.
struct KnownRow {
    // Clock, grey level and width must all match exactly for the row to count.
    Clock clock;
    uint16_t grey;
    uint16_t width;
    Cell cells[kKnownRowBands];
};
// Each combination of clock, grey level and width stands here once. The search in lookUp does not
// stop at a match, so of two equal rows the later would win.
const KnownRow kKnownRows[] = {
    {k20M83, 512, 96, {{364, 13}, {182, 13}, {91, 13}, {40, 10}, {40, 10}}},
    {k20M83, 4096, 160, {{192, 16}, {96, 16}, {48, 16}, {48, 16}, {48, 16}}},
    {k15M625, 1024, 96, {{308, 14}, {154, 14}, {70, 14}, {33, 14}, {33, 11}}},
    {k15M625, 2048, 96, {{300, 15}, {150, 15}, {75, 15}, {75, 15}, {75, 15}}},
    {k12M50, 2048, 160, {{270, 15}, {135, 15}, {60, 15}, {36, 15}, {36, 12}}},
    {k12M50, 4096, 160, {{256, 16}, {128, 16}, {64, 16}, {32, 16}, {32, 16}}},
};

// The array's length N is deduced from the argument; a value that is not listed gives -1.
template <typename T, size_t N>
int indexOf(const T (&values)[N], T value)
{
    const auto found = std::find(std::begin(values), std::end(values), value);
    return found == std::end(values) ? -1 : int(found - std::begin(values));
}

void lookUp(Clock clock, uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld)
{
    const int greyIndex = indexOf(kGreys, grey);
    const int widthIndex = indexOf(kWidths, widthClass);
    // Leaves before either output is written, which keeps the caller's starting values.
    if (greyIndex < 0 || widthIndex < 0)
        return;
    const Band band = bandOf(lineHeight);
    // For 20.83 MHz, grey 512, width 96 and line height 20 the subscripts are 1 and 0, and band 3
    // is capped to 2, which gives {78, 13}. The known row below then replaces it with its cell 3,
    // {40, 10}: 240 instead of 360 as the rate.
    Cell cell = kCells31M25[greyIndex][widthIndex][std::min<int>(band, kBandsAt31M25 - 1)];
    // Beyond a known row's last cell its last cell holds: the estimate never rises as the lines grow.
    for (const KnownRow& row : kKnownRows) {
        if (row.clock == clock && row.grey == grey && row.width == widthClass)
            cell = row.cells[std::min<int>(band, kKnownRowBands - 1)];
    }
    oneFld = cell.oneFld;
    fld = cell.fld;
}

} // namespace

void getFieldCount31M25(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld)
{
    lookUp(k31M25, grey, widthClass, lineHeight, oneFld, fld);
}

void getFieldCount20M83(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld)
{
    lookUp(k20M83, grey, widthClass, lineHeight, oneFld, fld);
}

void getFieldCount15M625(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld)
{
    // Grey 4096 therefore reads the 2048 row: with width 96 and line height 4 it gives {300, 15}.
    // An unlisted grey level finds a cell here too, while an unlisted width still writes nothing.
    const bool ownRow = grey == 256 || grey == 512 || grey == 1024;
    lookUp(k15M625, ownRow ? grey : uint16_t(2048), widthClass, lineHeight, oneFld, fld);
}

void getFieldCount12M50(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld)
{
    lookUp(k12M50, grey, widthClass, lineHeight, oneFld, fld);
}

void getFieldCount(int clockIndex, uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld,
                   uint16_t& fld)
{
    using Table = void (*)(uint16_t, uint16_t, uint8_t, uint16_t&, uint16_t&);
    // In the order of Clock, because the clock index is the subscript.
    static const Table kTables[kClocks] = {getFieldCount31M25, getFieldCount20M83, getFieldCount15M625,
                                          getFieldCount12M50};
    if (clockIndex >= 0 && clockIndex < kClocks)
        kTables[clockIndex](grey, widthClass, lineHeight, oneFld, fld);
}

} // namespace W1FieldTables
