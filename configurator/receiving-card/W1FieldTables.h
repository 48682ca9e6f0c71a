#pragma once

#include <cstdint>

// The field counts behind the refresh estimate of the W1 player boxes. For each
// shift clock (31.25, 20.83, 15.625 and 12.50 MHz), grey level (256 to 4096), load
// width class (96, 160, 320, 640) and line height, a cell holds oneFld and fld,
// whose quotient times 60 is the refresh rate the panel shows.
//
// The 31.25 MHz table is complete. Of the three slower clocks only some rows are
// known, up to line height 32, whose cell also holds for longer lines; every other
// cell of theirs is the 31.25 MHz cell of the same grey level, width and line-height
// band (its "9 and above" cell for the longer bands), so their figures are
// estimates (see README.md). The estimate is only shown: no
// parameter send depends on it.
//
// A function writes oneFld and fld only when its table has the cell, so the
// caller's starting values stay for a grey level or width the table lacks.
namespace W1FieldTables {

void getFieldCount31M25(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld);
void getFieldCount20M83(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld);
// Every grey level other than 256, 512 and 1024 counts as 2048 at this clock.
void getFieldCount15M625(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld);
void getFieldCount12M50(uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld, uint16_t& fld);

// The table of a W1 clock index (0 for 31.25 MHz up to 3 for 12.50 MHz); any other
// index has none and writes nothing.
void getFieldCount(int clockIndex, uint16_t grey, uint16_t widthClass, uint8_t lineHeight, uint16_t& oneFld,
                   uint16_t& fld);

} // namespace W1FieldTables
