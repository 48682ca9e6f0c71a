/*
 * Checks how a unit box record is coded into the register block and read back, along with the
 * helpers for spans, refresh, timing, blanking and colour order. The block tests start from
 * defaultRecvGPara, let the write functions change fields in place, and then look at bytes, words
 * or the value read back. The starting image matters: some writers keep neighbouring bits, and
 * some readers depend on bits that another function sets, such as the sync flag for the refresh
 * value.
 */
#include "BlankingCount.h"
#include "ColorOrderTable.h"
#include "GreyTable.h"
#include "RecvGPara.h"
#include "RegisterMatching.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using B = recv_g_para_t;
using namespace RegisterMatching;

// Copies count bytes starting at offset into a vector, so that a mismatch is reported with the
// byte values.
std::vector<uint8_t> bytesOf(const recv_g_para_t& block, int offset, int count)
{
    return std::vector<uint8_t>(block.bytes + offset, block.bytes + offset + count);
}

// Clears the whole record, so fields that a test does not set have a known value when they are
// coded.
UnitBoxPara zeroRecord()
{
    UnitBoxPara record;
    std::memset(&record, 0, sizeof record);
    return record;
}

TEST(RegisterBlock, DefaultImage)
{
    const recv_g_para_t block = defaultRecvGPara();
    // Words are stored low byte first, so a span of 127 shows up in these lists as 0x7F, 0.
    EXPECT_EQ(bytesOf(block, 0, 16), (std::vector<uint8_t>{15, 14, 10, 9, 8, 7, 6, 5, 4, 13, 12, 11, 3, 2, 1, 0}));
    EXPECT_EQ(bytesOf(block, 16, 12), (std::vector<uint8_t>{0, 0, 0, 0, 0x7F, 0, 0x7F, 0, 0x7F, 0, 0x7F, 0}));
    EXPECT_EQ(bytesOf(block, 94, 14), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0x7F, 0, 0x7F, 0, 4, 0, 0, 0}));
    EXPECT_EQ(bytesOf(block, 108, 11), (std::vector<uint8_t>{8, 8, 8, 0, 0, 1, 2, 0, 0, 9, 0x0B}));
    EXPECT_EQ(bytesOf(block, 120, 16), (std::vector<uint8_t>{0, 0, 8, 5, 1, 0, 0x10, 0, 0x23, 1, 0x67, 0x45, 0xAB,
                                                             0x89, 0xEF, 0xCD}));
    EXPECT_EQ(bytesOf(block, 140, 20), (std::vector<uint8_t>{0, 0, 1, 0, 2, 0, 4, 0, 2, 1, 0, 2, 0, 0, 0, 0, 3, 2,
                                                             0, 0}));
    EXPECT_EQ(bytesOf(block, 160, 4), (std::vector<uint8_t>{1, 0, 3, 2}));
    EXPECT_EQ(bytesOf(block, 222, 4), (std::vector<uint8_t>{63, 62, 0, 1}));
    EXPECT_EQ(block.byte(255), 31);
    EXPECT_EQ(block.word(256), 0);
    EXPECT_EQ(block.word(286), 31);
    EXPECT_EQ(block.word(288), 0x0088);
    EXPECT_EQ(block.word(302), 0x8020);
    EXPECT_EQ(block.word(318), 0x801F);
    EXPECT_EQ(block.word(322), 3);
    EXPECT_EQ(block.word(350), 1);
    // The image's grey table is in another order than that of create_gray_table, which has 14 in
    // slot 8 for level 11 and mode 3, and its last entry carries bit 15. The mode is still found
    // as 3.
    EXPECT_EQ(block.word(B::kGrayTable + 2 * 8), 12);
    EXPECT_EQ(block.word(B::kGrayTable + 2 * 22), 0x8084);
    EXPECT_EQ(block.word(B::kGrayTable + 2 * 23), 0);
    EXPECT_EQ(GreyTable::grayModeOfBlock(block), 3);
}

TEST(RegisterBlock, WordsAndBitsAreLittleEndianInPlace)
{
    recv_g_para_t block = defaultRecvGPara();
    block.setWord(B::kClock, 0x1234);
    EXPECT_EQ(block.byte(110), 0x34);
    EXPECT_EQ(block.byte(111), 0x12);
    block.setLong(B::kDisplayOrigin, 0x01020304);
    EXPECT_EQ(bytesOf(block, 96, 4), (std::vector<uint8_t>{4, 3, 2, 1}));
    // Both calls change the same byte: clearing bit 1 must leave bit 7, set just before, as it is.
    block.setBit(B::kOePolarity, 7, true);
    block.setBit(B::kOePolarity, 1, false);
    EXPECT_EQ(block.byte(B::kOePolarity), 0x80);
}

// A record coded into a block and read back gives the same fields.
TEST(RegisterBlock, RecordRoundTrip)
{
    UnitBoxPara record = zeroRecord();
    record.boxWidth = 160;
    record.boxHeight = 96;
    record.clkFrequency = 3;
    record.grayLevel = 12;
    record.grayMode = 2;
    record.hBlank = 9;
    record.str_interval = 4;
    record.str_high_end = 7;
    record.str_high_start = 6;
    record.clk_high_start = 0x0102;
    record.clk_high_end = 0x0304;
    record.led_driver = 5;
    record.screen_data_invert = 1;
    record.oePolarity = 1;
    record.chipType = 0x30;
    record.moduleScanType = 13;
    record.screen_output_mode = 8;
    record.refreshValue = 0x88;
    record.boxModuleHeight = 15;

    recv_g_para_t block = defaultRecvGPara();
    writeRecordBits(block, record);
    // The block holds spans, the last index and not the size: 160 by 96 goes in as 159 and 95, and
    // reading back adds the one again.
    writeAreaSpans(block, uint16_t(record.boxWidth - 1), uint16_t(record.boxHeight - 1));
    writeDriverTiming(block, record);
    GreyTable::writeGrayTable(block, record.grayLevel, record.grayMode);
    block.setByte(B::kOutputMode, outputModeCode(record.screen_output_mode));
    writeScanType(block, record.moduleScanType);
    // The return value is the refresh count without the high bit, 8 for 0x88; the high bit itself
    // is kept in the block and comes back below.
    EXPECT_EQ(writeRefresh(block, record.refreshValue, OtherRefreshHighBit::Clear), 8);
    writeScanCodes(block, scanCodes(defaultScanPointPara(), record.boxModuleHeight));

    UnitBoxPara back = zeroRecord();
    match_new_para_to_old_para(block, back, defaultRecvGPara());
    // The unary plus turns a field into an int, so a byte field is reported as a number and not as
    // a character.
    EXPECT_EQ(+back.boxWidth, 160);
    EXPECT_EQ(+back.boxHeight, 96);
    EXPECT_EQ(+back.clkFrequency, 3);
    EXPECT_EQ(+back.grayLevel, 12);
    EXPECT_EQ(+back.grayMode, 2);
    EXPECT_EQ(+back.hBlank, 9) << "the larger of blanking and strobe interval";
    EXPECT_EQ(+back.str_interval, 4);
    EXPECT_EQ(+back.str_high_end, 7);
    EXPECT_EQ(+back.str_high_start, 6);
    EXPECT_EQ(+back.clk_high_start, 0x0102);
    EXPECT_EQ(+back.clk_high_end, 0x0304);
    EXPECT_EQ(+back.led_driver, 5);
    EXPECT_EQ(+back.screen_data_invert, 1);
    EXPECT_EQ(+back.oePolarity, 1);
    EXPECT_EQ(+back.chipType, 0x30);
    EXPECT_EQ(+back.moduleScanType, 13);
    EXPECT_EQ(+back.screen_output_mode, 8);
    EXPECT_EQ(+back.refreshValue, 0x88) << "the sync bit of the default image is set";
    EXPECT_EQ(+back.boxModuleHeight, 15);
    EXPECT_EQ(+back.screen_output_table_valid, 1);
    // The record's own table is all zeros, so this identity table does not come from the record;
    // writeOutputTable is not called here.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(+back.screen_output_table[i], i);
}

TEST(RegisterBlock, ScanCodesOfTheDefaultScanRecord)
{
    // One group of one run: one row per column; M = 16 rows.
    const ScanCodes codes = scanCodes(defaultScanPointPara(), 15);
    // 15 << 3 | 4 is 0x7C, and the same byte fills both halves of the word: 0x7C7C.
    EXPECT_EQ(codes.scanCode, uint16_t((15 << 3 | 4) << 8 | 15 << 3 | 4));
    EXPECT_EQ(codes.rowCode, 0);
}

TEST(RegisterBlock, OutputModesAndTheirCodes)
{
    struct Case {
        uint8_t mode;
        uint8_t code;
        uint8_t readBack;
    };
    // The coding is not one to one, so the third column differs from the first in places. Modes 0,
    // 1 and 0x81 share code 0 and read back as 1; 5 and 0x50 have no code of their own and read
    // back as 2 and 16; 0x83 comes back as 0x84. For modes 4, 6, 8, 12 and 16 the code is twice
    // the mode less 3.
    const Case cases[] = {{0, 0, 1},     {1, 0, 1},     {0x81, 0, 1},  {2, 1, 2},   {3, 4, 3},     {4, 5, 4},
                          {6, 9, 6},     {8, 13, 8},    {12, 21, 12},  {16, 29, 16}, {5, 1, 2},    {0x83, 6, 0x84},
                          {0x82, 3, 0x82}, {0x50, 29, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(outputModeCode(c.mode), c.code) << int(c.mode);
        EXPECT_EQ(outputModeFromCode(c.code), c.readBack) << int(c.mode);
    }
}

TEST(RegisterBlock, ScanTypesRoundTripAndKeepTheMiddleBits)
{
    recv_g_para_t block = defaultRecvGPara();
    // Bits 4 to 6 are set beforehand to show that writeScanType leaves them alone. The type is
    // coded in bit 7 and the low nibble only.
    block.setByte(B::kScanType, 0x70);
    for (int type = 0; type <= 20; ++type) {
        writeScanType(block, uint8_t(type));
        EXPECT_EQ(block.byte(B::kScanType) & 0x70, 0x70);
        EXPECT_EQ(moduleScanTypeFromCode(block.byte(B::kScanType)), type);
    }
    // Types 19 and 20 share the low nibble 3 and differ only in bit 7. Type 21 is past the last
    // one and is written as type 0.
    writeScanType(block, 19);
    EXPECT_EQ(block.byte(B::kScanType), 0x73);
    writeScanType(block, 20);
    EXPECT_EQ(block.byte(B::kScanType), 0xF3);
    writeScanType(block, 21);
    EXPECT_EQ(block.byte(B::kScanType), 0x70);
    EXPECT_EQ(moduleScanTypeFromCode(0x8B), 0) << "nibble 11 has no type";
}

TEST(RegisterBlock, RefreshBitsAndTheSyncFlag)
{
    // The refresh value uses bits 0, 3 and 7 of its byte, hence the mask 0x89. A single refresh
    // clears all three.
    recv_g_para_t block = defaultRecvGPara();
    EXPECT_EQ(writeRefresh(block, 1, OtherRefreshHighBit::Clear), 1);
    EXPECT_EQ(block.byte(B::kRefresh) & 0x89, 0);
    EXPECT_EQ(refreshValueFromBlock(block), 1);
    // The reader also looks at the sync flag, which writeRefresh does not restore, so the test
    // sets it again before going on.
    block.setBit(B::kSync, 0, false);
    EXPECT_EQ(refreshValueFromBlock(block), 8) << "without the sync flag a single refresh reads as 8";
    block.setBit(B::kSync, 0, true);

    // 0x88 sets all three bits first, so that the next call, with 5, can show the difference: it
    // is written as 8 refreshes, and the Clear form takes bit 7 away again, leaving 0x09.
    EXPECT_EQ(writeRefresh(block, 0x88, OtherRefreshHighBit::Clear), 8);
    EXPECT_EQ(block.byte(B::kRefresh) & 0x89, 0x89);
    EXPECT_EQ(writeRefresh(block, 5, OtherRefreshHighBit::Clear), 8);
    EXPECT_EQ(block.byte(B::kRefresh) & 0x89, 0x09);
    EXPECT_EQ(refreshValueFromBlock(block), 8);

    // The raw-Ethernet form keeps bit 7 for values other than 1, 8 and 0x88.
    writeRefresh(block, 0x88, OtherRefreshHighBit::Keep);
    EXPECT_EQ(writeRefresh(block, 5, OtherRefreshHighBit::Keep), 8);
    EXPECT_EQ(block.byte(B::kRefresh) & 0x89, 0x89);
    // Even in the Keep form a plain 8 clears bit 7, so only the other values leave it as it was.
    writeRefresh(block, 8, OtherRefreshHighBit::Keep);
    EXPECT_EQ(block.byte(B::kRefresh) & 0x89, 0x09);
}

TEST(RegisterBlock, SpansGrowToTheWidestCardAndStayInRange)
{
    UnitBoxPositionTables tables;
    // One card from column 64 to 364 has a span of 300, more than the 127 given, so the width
    // grows; the height grows from 63 to 200 in the same way. Start and end are subtracted, so a
    // card's position alone does not count.
    tables.unitBoxStartTable[3] = {64, 0};
    tables.unitBoxEndTable[3] = {64 + 300, 200};
    uint16_t width = 127;
    uint16_t height = 63;
    growToCardSpans(width, height, tables);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    // A span of 0 becomes 127. A width of 0 less one wraps to 0xFFFF in 16 bits and is cut to the
    // largest span, 2047; heights end at 767.
    EXPECT_EQ(limitWidthSpan(0), 127);
    EXPECT_EQ(limitWidthSpan(0xFFFF), 2047) << "a record of width 0";
    EXPECT_EQ(limitWidthSpan(2047), 2047);
    EXPECT_EQ(limitHeightSpan(0), 127);
    EXPECT_EQ(limitHeightSpan(768), 767);
    EXPECT_EQ(limitHeightSpan(500), 500);

    recv_g_para_t block = defaultRecvGPara();
    writeAreaSpans(block, 300, 200);
    // One call sets the first area, the second area and the display to the same span.
    for (int offset : {B::kFirstAreaWidth, B::kSecondAreaWidth, B::kDisplayWidth})
        EXPECT_EQ(block.word(offset), 300);
    for (int offset : {B::kFirstAreaHeight, B::kSecondAreaHeight, B::kDisplayHeight})
        EXPECT_EQ(block.word(offset), 200);
}

TEST(RegisterBlock, OutputTableFromTheRecordOnlyWhenValidAndNotBasic)
{
    UnitBoxPara record = zeroRecord();
    // The reversed order differs from the identity in each entry, so a single byte tells which of
    // the two tables was written.
    for (int i = 0; i < 32; ++i)
        record.screen_output_table[i] = uint8_t(31 - i);
    recv_g_para_t block = defaultRecvGPara();
    writeOutputTable(block, record, false);
    EXPECT_EQ(block.byte(B::kOutputTable), 0) << "not valid";
    record.screen_output_table_valid = 1;
    writeOutputTable(block, record, true);
    EXPECT_EQ(block.byte(B::kOutputTable), 0) << "basic parameters send the identity";
    writeOutputTable(block, record, false);
    EXPECT_EQ(block.byte(B::kOutputTable), 31);
    EXPECT_EQ(block.byte(B::kOutputTable + 31), 0);
}

// Worked through: 15 * 8 + 23 * 128 + 64 = 3128, times 16 is 50048, plus 8 + 128 is 50184, and
// times 56 is 2810304. The last argument multiplies the whole sum, so 0 there gives a divisor of
// 0, which a caller must not divide by.
TEST(RegisterBlock, TimingDivisor)
{
    // G 23, S 8, W1 128, hb 8, M 16, C8 56.
    EXPECT_EQ(timingDivisor(23, 8, 128, 8, 16, 56), uint32_t((((23 - 8) * 8 + 23 * 128 + 64) * 16 + 8 + 128) * 56));
    EXPECT_EQ(timingDivisor(23, 8, 128, 8, 16, 0), 0u);
}

// Figures worked out by hand from the formula, in unsigned 32-bit arithmetic.
TEST(RegisterBlock, OlderRefreshFormula)
{
    // The first eight fields are inputs; refreshMultiplier and timing are the two values expected
    // in the block.
    struct Case {
        uint16_t columns, clock8;
        uint32_t period;
        uint8_t moduleRows, multiplier, slotCount;
        uint16_t strobe, blanking;
        uint8_t refreshMultiplier;
        uint16_t timing;
    };
    const Case cases[] = {
        // u = 8333333 / 1568 = 5314; 4 u = 21256 keeps 8; (1041666 - 154 u - 42) / 47827 = 4.
        {10, 8, 8333333, 1, 4, 9, 32, 4, 8, 4},
        // u = 440; 8 u = 3520 keeps 192; 62715 / 38721 = 1.
        {10, 8, 16666666, 8, 8, 11, 128, 10, 192, 1},
        // Blanking below the strobe wraps and cancels out: u = 212, 34417 / 37313 = 0.
        {20, 8, 16666666, 16, 8, 11, 128, 0, 160, 0},
        // Fewer than 8 slots wrap the divisor past the period: u = 0, timing 4166533 cut to 16 bits.
        {5, 4, 16666666, 4, 8, 7, 128, 2, 0, 37765},
    };
    for (const Case& c : cases) {
        recv_g_para_t block = defaultRecvGPara();
        // 0xDEAD and 0xBE fill two arguments that have no term in the worked figures, so the
        // results must come out the same whatever they hold.
        calu_refresh_rate(block, c.columns, 0xDEAD, c.clock8, c.period, c.moduleRows, c.multiplier, 0xBE, c.slotCount,
                          c.strobe, c.blanking);
        EXPECT_EQ(block.byte(B::kRefreshMultiplier), c.refreshMultiplier) << c.period << " " << int(c.slotCount);
        EXPECT_EQ(block.word(B::kTiming), c.timing) << c.period << " " << int(c.slotCount);
    }

    recv_g_para_t block = defaultRecvGPara();
    const recv_g_para_t before = block;
    // The fourth argument is the clock. With 0 there the function must return before its first
    // write, so the whole block is compared and not just the two fields.
    calu_refresh_rate(block, 10, 0, 0, 8333333, 1, 4, 0, 9, 32, 4);
    EXPECT_EQ(bytesOf(block, 0, B::kSize), bytesOf(before, 0, B::kSize)) << "no clock: nothing written";
}

// The count of dark lines falls as brightness rises: 255 gives 0 and 0 gives the most.
TEST(BlankingCount, BrightnessToCountAndBack)
{
    struct Case {
        int brightness;
        uint16_t width, height;
        uint16_t count;
    };
    // Brightness above 255 counts as 255, so 300 gives 0. A size of 0 by 0 has no lines to darken
    // and gives 0 at any brightness.
    const Case cases[] = {{255, 128, 64, 0}, {0, 128, 64, 128}, {300, 128, 64, 0}, {128, 64, 128, 64},
                          {100, 128, 128, 78}, {0, 1000, 8, 496}, {10, 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BlankingCount::fromBrightness(c.brightness, c.width, c.height), c.count) << c.brightness;

    EXPECT_EQ(BlankingCount::toBrightness(0, 128, 64), 255);
    EXPECT_EQ(BlankingCount::toBrightness(128, 128, 64), 0);
    // Brightness 100 gave 78 for this size above, and 78 reads back as 99: the way there and back
    // can lose a step to rounding.
    EXPECT_EQ(BlankingCount::toBrightness(78, 128, 128), 99);
    EXPECT_EQ(BlankingCount::toBrightness(5, 0, 0), 0) << "no scan lines";
    EXPECT_EQ(BlankingCount::toBrightness(200, 128, 64), 0) << "more lines dark than the frame has";
}

// positionsOf and sequenceOf must be each other's inverse for the six orders of three colours. The
// fourth position is 3 throughout the loop.
TEST(ColorOrderTable, SequencesAndPositions)
{
    const ColorOrderTable::Positions expected[6] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(ColorOrderTable::positionsOf(s), expected[s]);
        Step4ColorData colors{{expected[s][0], expected[s][1], expected[s][2], 3}};
        EXPECT_EQ(ColorOrderTable::sequenceOf(colors), s);
    }
    // Numbers outside 0 to 5 fall back to the first order.
    EXPECT_EQ(ColorOrderTable::positionsOf(9), expected[0]);
    EXPECT_EQ(ColorOrderTable::positionsOf(-1), expected[0]);
    // Position 1 appears twice and 2 is missing. The answer 0 is also that of a real order, so a
    // caller cannot tell the two apart by the result.
    EXPECT_EQ(ColorOrderTable::sequenceOf(Step4ColorData{{1, 1, 0, 3}}), 0) << "no permutation";

    // fourthPosition goes from code to position and fourColorCode the other way: code 7 gives
    // position 2, and position 2 gives code 7.
    EXPECT_EQ(ColorOrderTable::fourthPosition(3), 0);
    EXPECT_EQ(ColorOrderTable::fourthPosition(5), 1);
    EXPECT_EQ(ColorOrderTable::fourthPosition(7), 2);
    EXPECT_EQ(ColorOrderTable::fourthPosition(0), 3);
    EXPECT_EQ(ColorOrderTable::fourColorCode(0), 3);
    EXPECT_EQ(ColorOrderTable::fourColorCode(2), 7);
    EXPECT_EQ(ColorOrderTable::fourColorCode(3), 0);
}

} // namespace
