#pragma once

#include "BoxPhonyTypeTable.h"
#include "ScanPointPara.h"
#include "UnitBoxPara.h"

#include <QString>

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
// read from a card, other modes only the frame count. Where mode 0 or 2 gives a box
// that is not empty no scan width (an address height below the module's scan lines,
// as the main record of a custom scan table may have), the record keeps the scan
// geometry it holds: the card's, as read back or loaded.
void calculateOffset(UnitBoxPara& record, int mode, const scanPoint_para& mainRecord, int brokenLineCount);

// Why the record's parameter block must not go to the cards, or nothing when it may:
// a box that is not empty needs a scan width and height.
QString refusalToSend(const UnitBoxPara& record);
// When the record may not be sent: logs why, puts the record back to before and
// returns why; else nothing.
QString undoUnsendable(UnitBoxPara& record, const UnitBoxPara& before);

} // namespace UnitBoxScanGeometry
