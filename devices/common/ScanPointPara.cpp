/*
 * Builds the default scan-point record and checks a record's counts against its tables.
 */
#include "ScanPointPara.h"

#include <cstring>

scanPoint_para defaultScanPointPara()
{
    scanPoint_para record;
    std::memset(&record, 0, sizeof record);
    record.scanCount = 8;
    record.groupCount = 1;
    record.runsPerGroup = 1;
    record.runLength = 8;
    record.blockWidth = 8;
    record.blockHeight = 8;
    return record;
}

bool isUsableScanPointPara(const scanPoint_para& record)
{
    // scanCount is not checked here; relocation_y takes a 0 as 1.
    return record.groupCount >= 1 && record.groupCount <= scanPoint_para::kGroups
        && record.runsPerGroup >= 1 && record.runsPerGroup <= scanPoint_para::kRuns
        && record.runLength >= 1;
}
