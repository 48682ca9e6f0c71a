#pragma once

#include "UnitBoxPara.h"
#include "BoxPhonyTypeTable.h"
#include "RecvGPara.h"

#include <array>
#include <cstdint>

// Read-back state a manager keeps beside its current receiving-card record and
// stores with it in the "ReadbackData" child of "UnitBox".
struct UnitBoxReadback {
    static constexpr int kRowTableSize = 512;

    bool useReadbackRowPythonTab = false; // a row table read back from the card is in use
    int32_t screenModuleHeight = 15;      // module height the read-back table belongs to
    uint16_t readback_rgb_height = 0;
    uint16_t readback_trun_back = 0;
    std::array<uint16_t, kRowTableSize> mReadbackRowPythonTable{};

    // The read-back row table stands for record's custom scan table (type 254)
    // as long as the module height it was read with has not changed.
    bool appliesTo(const UnitBoxPara& record) const
    {
        return useReadbackRowPythonTab && record.boxPhonyType == BoxPhonyTypeTable::kCustomScanTable
            && screenModuleHeight == record.boxModuleHeight;
    }

    // The scan and row codes of a register block read back from a card.
    void takeCodes(const recv_g_para_t& block);
    // current takes the fields a card reports, from readBack (the card's register
    // block converted to a record); from now on current uses the custom scan
    // table, which the read-back row table stands for at this module height.
    void adoptRecord(UnitBoxPara& current, const UnitBoxPara& readBack);
    // A row table read back from a card: 512 little-endian entries, used from now on.
    void takeRowTable(const uint8_t* data);
};
