#pragma once

#include "UnitBoxPara.h"

// Groups of receiving-card record fields that the managers hand on together.
namespace UnitBoxFields {

// The module and driver settings a record taken over from the configuration
// program hands on (setCurrentUnitboxPara): chip, clock, grey, refresh, blanking,
// brightness (at least 10), colour maxima, gamma, scan, polarity, timing and
// output fields; boxModuleHeight less 1 (0 stays 0). Not the size, place, grey
// level, four-colour code, module size or display colours.
void copyParameterFields(UnitBoxPara& to, const UnitBoxPara& from);

// A record image a receiving card reports, into record: the two addresses (the
// card's own first), the version, the parameter block (bytes 22 to 130, the
// brightness still as the card's blanking count) and the 0x55AA mark; a module
// size the image leaves negative becomes 32 wide and two rows per scan line high
// (16 for one line). The brightness, colours and geometry are the manager's.
void takeCardImage(UnitBoxPara& record, const uint8_t* image);

} // namespace UnitBoxFields
