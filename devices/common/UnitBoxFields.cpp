/*
 * Fills a receiving-card record from one of two sources: another record, field by field with two
 * values adjusted on the way, or the raw bytes a card reports, most of them copied as one block to
 * the same offset. The second way takes the block unconverted and repairs only the module size
 * afterwards.
 */
#include "UnitBoxFields.h"

#include "BlankingCount.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace UnitBoxFields {

void copyParameterFields(UnitBoxPara& to, const UnitBoxPara& from)
{
    to.chipType = from.chipType;
    to.clkFrequency = from.clkFrequency;
    to.phasePosition = from.phasePosition;
    to.dutyCycle = from.dutyCycle;
    to.grayMode = from.grayMode;
    to.refreshValue = from.refreshValue;
    to.hBlank = from.hBlank;
    const int brightness = from.screen_brightness;
    // Widened to int beforehand because std::max needs both arguments to have one type.
    to.screen_brightness = uint16_t(std::max(brightness, BlankingCount::kMinBrightness));
    to.mRedCali = from.mRedCali;
    to.mGreenCali = from.mGreenCali;
    to.mBlueCali = from.mBlueCali;
    to.redGamma = from.redGamma;
    to.greenGamma = from.greenGamma;
    to.blueGamma = from.blueGamma;
    // The source counts scan lines and the target holds one less, so 16 becomes 15. Without the
    // test, 0 would wrap to 255. Passing a result through this function again would subtract once
    // more.
    to.boxModuleHeight = from.boxModuleHeight == 0 ? 0 : uint8_t(from.boxModuleHeight - 1);
    to.boxPhonyType = from.boxPhonyType;
    to.screen_data_invert = from.screen_data_invert;
    to.oePolarity = from.oePolarity;
    to.moduleScanType = from.moduleScanType;
    to.screen_light_time = from.screen_light_time;
    to.screen_line_change_time = from.screen_line_change_time;
    to.screen_low_gray_adjust_value = from.screen_low_gray_adjust_value;
    to.screen_output_mode = from.screen_output_mode;
    to.led_driver = from.led_driver;
    to.clk_high_start = from.clk_high_start;
    to.clk_high_end = from.clk_high_end;
    to.str_interval = from.str_interval;
    to.str_high_end = from.str_high_end;
    to.str_high_start = from.str_high_start;
    to.sr_clk_end = from.sr_clk_end;
    to.sr_clk_start = from.sr_clk_start;
    to.GCLK_division = from.GCLK_division;
    to.refresh_rate = from.refresh_rate;
    to.Nclk = from.Nclk;
    to.work_mode_reg7 = from.work_mode_reg7;
    to.oe_extra = from.oe_extra;
    to.screen_output_table_valid = from.screen_output_table_valid;
    std::copy(std::begin(from.screen_output_table), std::end(from.screen_output_table), to.screen_output_table);
}

void takeCardImage(UnitBoxPara& record, const uint8_t* image)
{
    std::copy(image, image + 6, record.mHostMac);
    std::copy(image + 6, image + 12, record.cardMac);
    std::copy(image + 19, image + 22, record.version);
    // Depends on the record's byte layout matching the image from this offset on, so moving a
    // field inside the block changes what is read into it.
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + UnitBoxPara::kParameterBlockOffset,
                image + UnitBoxPara::kParameterBlockOffset, UnitBoxPara::kParameterBlockSize);
    record.mDataType = 0x55AA;
    // Comes after the block copy because it judges the values just taken over. One negative side
    // replaces both; a boxModuleHeight of 15 means 16 scan lines and gives a height of 32.
    if (record.moduleWidth < 0 || record.moduleHeight < 0) {
        record.moduleWidth = 32;
        record.moduleHeight = record.boxModuleHeight == 0 ? 16 : 2 * record.boxModuleHeight + 2;
    }
}

} // namespace UnitBoxFields
