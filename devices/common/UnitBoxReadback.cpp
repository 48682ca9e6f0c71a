/*
 * Takes what a card reports into the read-back state and the current record. Adopting the record
 * sets the scan type and module height, and taking the row table raises the flag; appliesTo needs
 * all three to agree. The two steps touch different members, so either may come first.
 */
#include "UnitBoxReadback.h"

#include <algorithm>
#include <iterator>

void UnitBoxReadback::takeCodes(const recv_g_para_t& block)
{
    readback_rgb_height = block.word(recv_g_para_t::kScanCode);
    readback_trun_back = block.word(recv_g_para_t::kRowCode);
}

void UnitBoxReadback::adoptRecord(UnitBoxPara& current, const UnitBoxPara& readBack)
{
    // Copied by name, so fields not listed, such as the card's place, brightness and gammas, keep
    // their current values.
    current.boxWidth = readBack.boxWidth;
    current.boxHeight = readBack.boxHeight;
    current.clkFrequency = readBack.clkFrequency;
    current.grayLevel = readBack.grayLevel;
    current.refreshValue = readBack.refreshValue;
    current.grayMode = readBack.grayMode;
    current.hBlank = readBack.hBlank;
    current.boxModuleHeight = readBack.boxModuleHeight;
    current.screen_data_invert = readBack.screen_data_invert;
    current.oePolarity = readBack.oePolarity;
    current.moduleScanType = readBack.moduleScanType;
    current.chipType = readBack.chipType;
    current.str_interval = readBack.str_interval;
    current.str_high_end = readBack.str_high_end;
    current.str_high_start = readBack.str_high_start;
    current.clk_high_start = readBack.clk_high_start;
    current.clk_high_end = readBack.clk_high_end;
    current.screen_output_mode = readBack.screen_output_mode;
    current.screen_output_table_valid = readBack.screen_output_table_valid;
    current.led_driver = readBack.led_driver;
    std::copy(std::begin(readBack.screen_output_table), std::end(readBack.screen_output_table),
              current.screen_output_table);
    // Has to follow the copy of boxModuleHeight above; the previous height would make appliesTo
    // reject the table.
    screenModuleHeight = current.boxModuleHeight;
    current.boxPhonyType = BoxPhonyTypeTable::kCustomScanTable;
}

void UnitBoxReadback::takeRowTable(const uint8_t* data)
{
    // data must hold 1024 bytes; the bytes 0x34, 0x12 give 0x1234.
    for (size_t i = 0; i < mReadbackRowPythonTable.size(); ++i)
        mReadbackRowPythonTable[i] = uint16_t(data[2 * i] | data[2 * i + 1] << 8);
    useReadbackRowPythonTab = true;
}
