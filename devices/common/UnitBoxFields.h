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

} // namespace UnitBoxFields
