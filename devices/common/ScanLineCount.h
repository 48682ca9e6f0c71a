#pragma once

#include "ScanPointPara.h"

#include <cstdint>

// How many different rows one column of data covers in a scan-point record: the
// runs per group when the record has one group, else the number of different row
// offsets in its run-row table (at most 16; a record naming more counts as 1).
// Records from files and traces may name more groups or runs than the table holds;
// only the table's own 16 groups of 8 runs are read. A row offset 0xFF marks no
// row and is not counted.
uint8_t countScanLines(const scanPoint_para& record);
