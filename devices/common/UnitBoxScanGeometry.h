#pragma once

#include "BoxPhonyTypeTable.h"
#include "ScanPointPara.h"
#include "UnitBoxPara.h"

// A receiving card's scan geometry from its size and its module's scan data. The
// address height A comes from the box phony type table, or from the manager's main
// scan-point record for a custom scan table (type 254), or from the manager's
// broken-line count; a damaged record can make it 0, which is then read as
// "no full address rows" instead of dividing by it. Stateless; both managers use it.
namespace UnitBoxScanGeometry {

constexpr int kCustomScanTable = BoxPhonyTypeTable::kCustomScanTable;

// Sets the record's mBoxScanAddHedght.
void calculateBoxAddrHeight(UnitBoxPara& record, const scanPoint_para& mainRecord, int brokenLineCount);

// Sets the record's scan geometry; mode 0 and 2 from its size, mode 1 from a block
// read from a card, other modes only the frame count.
void calculateOffset(UnitBoxPara& record, int mode, const scanPoint_para& mainRecord, int brokenLineCount);

} // namespace UnitBoxScanGeometry
