#pragma once

#include "ScanPointPara.h"

#include <QString>

// The module kinds the system knows by number (box phony types 1 to 186), each with
// its default scan-point record. Type 0 and every value from 187 to 255 give the
// default entry; only the low 8 bits of a type count.
namespace BoxPhonyTypeTable {

// The type of a module whose scan table the operator traced himself.
constexpr int kCustomScanTable = 254;

// Writes the type's entry into record: the header fields, the runs the entry lists
// and, for types 101 and 102, their flags. Nothing else is written, so positions an
// entry does not list keep what record held.
void getDefaultScanPara(scanPoint_para& record, int type);

// The type's entry on a record of zeros, so positions the entry does not list read 0.
scanPoint_para scanParaOf(int type);

// The scan record a receiving card of this type works with: customRecord for a
// custom scan table (254), else the type's entry over an all-zero record.
scanPoint_para scanRecordOf(int type, const scanPoint_para& customRecord);

// The entry's blockHeight: the box address height of the type.
int getDefaultBoxAddrHeight(int type);

// The label the configuration program lists the type under; empty for types that
// have none (0, 175 to 180, and above 186).
QString label(int type);

} // namespace BoxPhonyTypeTable
