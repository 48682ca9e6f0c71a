/*
 * Builds the managers' starting records in layers: a value-initialised record, the scan and colour
 * basics, two channel values common to both managers, then each manager's own sizes and gammas.
 * The reset reuses only the basics layer, so a change there reaches both starting records and the
 * reset together.
 */
#include "UnitBoxDefaults.h"

namespace {

// Values both managers' constructors give the record and initUnitBoxPara resets.
void setScanAndColourBasics(UnitBoxPara& r)
{
    r.boxModuleHeight = 15;
    r.clkFrequency = 3;
    r.oePolarity = 1;
    r.screen_data_invert = 0;
    r.screen_have_four_color = 0;
    r.boxPhonyType = 0;
    r.moduleScanType = 0;
    r.grayLevel = 11;
    r.screen_brightness = 255;
    r.mRedCali = r.mGreenCali = r.mBlueCali = 255;
    r.refreshValue = 8;
    r.grayMode = 3;
    r.chipType = 64;
    r.mHueIndex = 5;
}

// Values both managers' constructors give the record.
UnitBoxPara sharedDefaults()
{
    UnitBoxPara r{};
    setScanAndColourBasics(r);
    r.boxChannelOffset = 23;
    r.screen_rgb_total = 24;
    return r;
}

} // namespace

UnitBoxPara UnitBoxDefaults::transmitterDeck()
{
    UnitBoxPara r = sharedDefaults();
    r.boxScanWidth = r.boxScanHeight = 128;
    // 16 lines (boxModuleHeight 15 plus 1) times the scan width of 128, the same product
    // calculateOffset forms in mode 1.
    r.boxAddrChannelOffset = 2048;
    r.boxWidth = r.boxHeight = 128;
    r.hBlank = r.vBlank = 20;
    r.redGamma = r.greenGamma = r.blueGamma = 30;
    r.screen_read_width = 128;
    r.screen_pixel_type = 85;
    r.screen_line_change_time = 10;
    r.clk_high_start = 2;
    r.clk_high_end = 4;
    r.str_interval = 20;
    r.str_high_end = 14;
    r.str_high_start = 10;
    r.sr_clk_end = 14;
    r.sr_clk_start = 10;
    r.GCLK_division = 8;
    r.refresh_rate = 20;
    return r;
}

UnitBoxPara UnitBoxDefaults::ledScreenManager()
{
    UnitBoxPara r = sharedDefaults();
    r.boxScanWidth = r.boxScanHeight = 256;
    r.boxAddrChannelOffset = 4096;
    r.boxFrameCount = 67;
    r.boxWidth = 256;
    r.boxHeight = 384;
    r.redGamma = r.greenGamma = r.blueGamma = 48;
    return r;
}

UnitBoxReadback UnitBoxDefaults::transmitterDeckReadback()
{
    UnitBoxReadback readback;
    // Differs from the member initialiser, which is 0; it holds until takeCodes stores a card's
    // own scan code.
    readback.readback_rgb_height = 4;
    return readback;
}

UnitBoxReadback UnitBoxDefaults::ledScreenManagerReadback()
{
    return UnitBoxReadback{};
}

void UnitBoxDefaults::applyInit(UnitBoxPara& r)
{
    // Works on a record in use without clearing it, so sizes and channel offsets survive: a 256 x
    // 384 card stays that size.
    setScanAndColourBasics(r);
    r.hBlank = 0;
    r.redGamma = 32;
    r.mScreenType = 0;
    r.mDataType = 0x55AA;
}
