#pragma once

#include <QString>

#include <cstdint>

// The order of the data groups on a receiving card's output ports as the
// operator types it: 24 numbers separated by single blanks, each the 1-based
// group an output position carries. Both managers store it the same way.
namespace PortDataGroups {

constexpr int kGroups = 24;
constexpr int kTableSize = 32;

// Clears table; with at least 24 pieces, byte i = piece i - 1 (a piece that is no
// number gives 0xFF). Fewer pieces leave the table all zero.
void parse(const QString& text, uint8_t (&table)[kTableSize]);

} // namespace PortDataGroups
