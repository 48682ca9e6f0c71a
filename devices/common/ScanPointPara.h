#pragma once

#include <cstddef>
#include <cstdint>

// How the data of an LED module lands on its pixels: the scan count and a table of
// runs (stretches of adjacent pixels in data order) organised in groups. Stored and
// passed as one raw block of 1415 bytes, in files and on the wire alike.
#pragma pack(push, 1)
struct scanPoint_para {
    static constexpr int kGroups = 16;
    static constexpr int kRuns = 8;
    static constexpr int kFlags = 64;

    uint8_t scanCount;     // 1 for a static module, N for 1/N scan
    uint8_t groupFlagsSet; // groupFlags carry flags
    uint8_t groupCount;    // 1 to 16
    uint8_t runsPerGroup;  // 1 to 8
    uint8_t runLength;     // pixels in a run
    uint8_t blockWidth;    // columns spanned by side-by-side groups
    uint8_t blockHeight;   // rows covered by one data output (box address height)
    uint8_t runColumn[kGroups][kRuns];
    uint8_t addMode[kGroups][kRuns]; // 1: towards lower columns
    uint8_t runRow[kGroups][kRuns];
    uint8_t groupFlags[kGroups][kFlags];
};
#pragma pack(pop)

static_assert(sizeof(scanPoint_para) == 1415, "scanPoint_para is a 1415-byte block");
static_assert(offsetof(scanPoint_para, blockHeight) == 6, "header layout");
static_assert(offsetof(scanPoint_para, runColumn) == 7, "runColumn offset");
static_assert(offsetof(scanPoint_para, addMode) == 135, "addMode offset");
static_assert(offsetof(scanPoint_para, runRow) == 263, "runRow offset");
static_assert(offsetof(scanPoint_para, groupFlags) == 391, "groupFlags offset");

using p_scanPoint_para = scanPoint_para*;

// The default record: scan 8, one group of one run of 8 pixels at column 0, row 0,
// towards higher columns; every other byte 0.
scanPoint_para defaultScanPointPara();

// A record whose counts fit its tables and divide nothing by zero: 1 to 16 groups,
// 1 to 8 runs per group, runs of at least one pixel. Records from files and traces
// are checked with it before anything uses them.
bool isUsableScanPointPara(const scanPoint_para& record);
