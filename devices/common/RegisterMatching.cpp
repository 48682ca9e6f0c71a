/*
 * Codes receiving-card record fields into the register block and decodes a block back into a
 * record, both ways sharing the same constants and code tables. Each write function changes just
 * its own bytes, but some keep or read bits already there, so the block must hold a valid image
 * beforehand. For the areas, spans are grown over the position tables, limited, and then written.
 * The timing calculation takes plain numbers and writes the refresh multiplier and timing value.
 */
#include "RegisterMatching.h"

#include "GreyTable.h"
#include "RowPythonTable.h"

#include <algorithm>

namespace RegisterMatching {

namespace {

using B = recv_g_para_t;

// These bits of byte 117 work as a group: all clear stands for refresh value 1, all set for 0x88,
// and a mixture reads as 8.
constexpr int kRefreshBits[] = {0, 3, 7};
constexpr int kHighRefreshBit = 7;
constexpr uint8_t kSingleRefresh = 1;
constexpr uint8_t kPlainRefresh = 8;
constexpr uint8_t kFullRefresh = 0x88;
constexpr uint8_t kInvertedData = 15;
constexpr int kOePolarityBit = 1;
constexpr int kSyncBit = 0;
// Added when the clock is written and taken off when it is read, so both places must use the same
// value.
constexpr int kClockOffset = 4;
constexpr int kOutputModeMask = 0x3F;
constexpr int kInvertedOutputBit = 7;
constexpr int kInvertedOutputCodeBit = 1;

// Scan types 0 to 20 as (low nibble, bit 7) of byte 140.
struct ScanTypeCode {
    uint8_t nibble;
    bool high;
};
// The index is the scan type, so the order must not change. No pair occurs twice, which lets
// moduleScanTypeFromCode search the table backwards without ambiguity.
constexpr ScanTypeCode kScanTypeCodes[] = {
    {0, false}, {1, false}, {1, true},  {2, true},  {2, false}, {4, true},  {4, false},
    {5, true},  {5, false}, {6, true},  {6, false}, {7, true},  {7, false}, {8, true},
    {8, false}, {9, true},  {9, false}, {10, true}, {10, false}, {3, false}, {3, true}};
constexpr int kScanTypes = int(sizeof kScanTypeCodes / sizeof kScanTypeCodes[0]);

// Output modes and their byte-115 codes; every other mode codes as 1 and reads back as 1.
struct OutputModeCode {
    uint8_t mode;
    uint8_t code;
};
// Each code here leaves bit 1 clear, because outputModeCode uses that bit for inversion.
constexpr OutputModeCode kOutputModeCodes[] = {{2, 1}, {3, 4}, {4, 5}, {6, 9}, {8, 13}, {12, 21}, {16, 29}};
constexpr uint8_t kOtherOutputMode = 1;
constexpr uint8_t kOtherOutputCode = 1;

bool allRefreshBits(const recv_g_para_t& block, bool on)
{
    return std::all_of(std::begin(kRefreshBits), std::end(kRefreshBits),
                       [&](int bit) { return block.bit(B::kRefresh, bit) == on; });
}

void setRefreshBits(recv_g_para_t& block, bool on)
{
    for (int bit : kRefreshBits)
        block.setBit(B::kRefresh, bit, on);
}

} // namespace

// The module height sits from bit 3 up in both bytes of the scan code, with a calu_ht_def result
// in the low bits of each. A boxModuleHeight of 7 gives 0x38 per byte, so 0x3838 before t2 and t1
// are merged in. Heights up to 31 fit the five bits; the way back takes the height from the low
// byte by shifting right 3.
ScanCodes scanCodes(const scanPoint_para& scan, uint8_t boxModuleHeight)
{
    const int rows = RowPythonTable::calu_row_per_col_data(scan);
    const int moduleRows = boxModuleHeight + 1;
    const uint8_t t1 = RowPythonTable::calu_ht_def(uint8_t(rows * moduleRows));
    const uint8_t t2 = RowPythonTable::calu_ht_def(uint8_t(moduleRows));
    const uint8_t t3 = RowPythonTable::calu_ht_def(uint8_t(rows));
    const int heightCode = boxModuleHeight << 3;
    ScanCodes codes;
    codes.scanCode = uint16_t((heightCode | t2) << 8 | heightCode | t1);
    codes.rowCode = uint16_t((rows - 1) << 3 | t3);
    return codes;
}

void writeScanCodes(recv_g_para_t& block, const ScanCodes& codes)
{
    block.setWord(B::kScanCode, codes.scanCode);
    block.setWord(B::kRowCode, codes.rowCode);
}

void writeRecordBits(recv_g_para_t& block, const UnitBoxPara& record)
{
    // Only the upper four bits of chipType travel: 0x30 is sent as 3 and comes back as 0x30, but a
    // low nibble would come back as 0.
    block.setByte(B::kRgbSequence, uint8_t(record.chipType >> 4));
    block.setByte(B::kDataInvert, (record.screen_data_invert & 1) ? kInvertedData : 0);
    block.setBit(B::kOePolarity, 0, false);
    block.setBit(B::kOePolarity, kOePolarityBit, (record.oePolarity & 1) != 0);
}

// The spans passed in act as a lower bound and never shrink, and an entry with equal start and end
// changes nothing. Each end must not lie before its start, since the difference is taken as
// unsigned 16 bits and -1 would count as 65535.
void growToCardSpans(uint16_t& widthSpan, uint16_t& heightSpan, const UnitBoxPositionTables& tables)
{
    for (int k = 0; k < UnitBoxPositionTables::kEntries; ++k) {
        const auto& start = tables.unitBoxStartTable[size_t(k)];
        const auto& end = tables.unitBoxEndTable[size_t(k)];
        widthSpan = std::max(widthSpan, uint16_t(end.x - start.x));
        heightSpan = std::max(heightSpan, uint16_t(end.y - start.y));
    }
}

// Spans are size - 1, yet 0 is taken as "no card" and not as one pixel: it becomes 127, so 128
// pixels. A span of 3000 becomes 2047.
uint16_t limitWidthSpan(uint16_t widthSpan)
{
    if (widthSpan == 0)
        return kDefaultSpan;
    return std::min(widthSpan, kMaxWidthSpan);
}

uint16_t limitHeightSpan(uint16_t heightSpan)
{
    if (heightSpan == 0)
        return kDefaultSpan;
    return std::min(heightSpan, kMaxHeightSpan);
}

void writeAreaSpans(recv_g_para_t& block, uint16_t widthSpan, uint16_t heightSpan)
{
    block.setLong(B::kFirstAreaOrigin, 0);
    block.setWord(B::kFirstAreaWidth, widthSpan);
    block.setWord(B::kFirstAreaHeight, heightSpan);
    block.setWord(B::kSecondAreaWidth, widthSpan);
    block.setWord(B::kSecondAreaHeight, heightSpan);
    block.setLong(B::kDisplayOrigin, 0);
    block.setWord(B::kDisplayWidth, widthSpan);
    block.setWord(B::kDisplayHeight, heightSpan);
}

void writeDriverTiming(recv_g_para_t& block, const UnitBoxPara& record)
{
    block.setByte(B::kLedDriver, record.led_driver);
    block.setByte(B::kStrInterval, record.str_interval);
    block.setByte(B::kStrHighEnd, record.str_high_end);
    block.setByte(B::kStrHighStart, record.str_high_start);
    block.setWord(B::kClock, uint16_t(record.clkFrequency + kClockOffset));
    // Blanking is never shorter than the strobe interval: hBlank 5 with interval 8 writes 8, and a
    // read-back then puts 8 into hBlank.
    block.setByte(B::kBlanking, std::max(record.hBlank, record.str_interval));
    block.setWord(B::kClkHighStart, record.clk_high_start);
    block.setWord(B::kClkHighEnd, record.clk_high_end);
    block.setByte(B::kGrayLevel, record.grayLevel);
}

uint8_t outputModeCode(uint8_t screenOutputMode)
{
    const uint8_t mode = screenOutputMode & kOutputModeMask;
    // Modes 0 and 1 leave before the inversion bit is looked at, so 0x81 also gives 0.
    if (mode <= 1)
        return 0;
    uint8_t code = kOtherOutputCode;
    for (const OutputModeCode& entry : kOutputModeCodes)
        if (entry.mode == mode)
            code = entry.code;
    if (screenOutputMode >> kInvertedOutputBit & 1)
        code |= 1 << kInvertedOutputCodeBit;
    return code;
}

uint8_t outputModeFromCode(uint8_t code)
{
    // Folding bit 0 onto the shifted code makes the inversion bit vanish for odd codes. Mode 0x84
    // is coded as 5 | 2 = 7; 7 folds to 3, just as 5 does, so mode 4 is found, and bit 7 is put
    // back below.
    const uint8_t folded = uint8_t(((code >> 1) | (code & 1)) & 0x1F);
    uint8_t mode = kOtherOutputMode;
    for (const OutputModeCode& entry : kOutputModeCodes)
        if (((entry.code >> 1) | (entry.code & 1)) == folded)
            mode = entry.mode;
    if (code >> kInvertedOutputCodeBit & 1)
        mode |= 1 << kInvertedOutputBit;
    return mode;
}

void writeScanType(recv_g_para_t& block, uint8_t moduleScanType)
{
    // Types past the table are coded like type 0. Type 3 gives nibble 2 with bit 7, so 0x82 plus
    // the kept bits.
    const ScanTypeCode code = moduleScanType < kScanTypes ? kScanTypeCodes[moduleScanType] : kScanTypeCodes[0];
    const uint8_t kept = block.byte(B::kScanType) & 0x70;
    block.setByte(B::kScanType, uint8_t(kept | code.nibble | (code.high ? 0x80 : 0)));
}

uint8_t moduleScanTypeFromCode(uint8_t code)
{
    const uint8_t nibble = code & 0x0F;
    const bool high = (code & 0x80) != 0;
    for (int type = 0; type < kScanTypes; ++type)
        if (kScanTypeCodes[type].nibble == nibble && kScanTypeCodes[type].high == high)
            return uint8_t(type);
    // Reached when no table entry matches, for instance a low nibble above 10 or nibble 0 with bit
    // 7 set.
    return 0;
}

int writeRefresh(recv_g_para_t& block, uint8_t refreshValue, OtherRefreshHighBit other)
{
    if (refreshValue == kSingleRefresh) {
        setRefreshBits(block, false);
        return 1;
    }
    // Bit 7 has to be read before setRefreshBits overwrites it; Keep restores it from here. With
    // byte 117 at 0x80 and refresh value 4, Keep ends at 0x89 and Clear at 0x09.
    const bool highBit = block.bit(B::kRefresh, kHighRefreshBit);
    setRefreshBits(block, true);
    if (refreshValue == kFullRefresh)
        return 8;
    const bool keep = other == OtherRefreshHighBit::Keep && refreshValue != kPlainRefresh;
    block.setBit(B::kRefresh, kHighRefreshBit, keep && highBit);
    return 8;
}

uint8_t refreshValueFromBlock(const recv_g_para_t& block)
{
    // With the sync bit clear, byte 117 isn't consulted and the result is 8. Values 1 and 0x88
    // come back only from a block whose sync bit is set.
    if (!block.bit(B::kSync, kSyncBit))
        return kPlainRefresh;
    if (allRefreshBits(block, false))
        return kSingleRefresh;
    if (allRefreshBits(block, true))
        return kFullRefresh;
    return kPlainRefresh;
}

// With 16 slots, strobe 8, 128 columns, blanking 8, 8 rows and clock8 2: (64 + 2048 + 64) x 8 + 8
// + 128 = 17544, times 2 is 35088. Fewer than 8 slots wrap the first term, but the sum wraps back
// as long as the true total isn't negative.
uint32_t timingDivisor(uint32_t slotCount, uint32_t strobe, uint32_t columns, uint32_t blanking,
                       uint32_t moduleRows, uint32_t clock8)
{
    return (((slotCount - 8) * strobe + slotCount * columns + blanking * 8) * moduleRows + strobe + columns) * clock8;
}

void calu_refresh_rate(recv_g_para_t& block, uint16_t columns, uint32_t, uint16_t clock8, uint32_t period,
                       uint8_t moduleRows, uint8_t multiplier, uint8_t, uint8_t slotCount, uint16_t strobe,
                       uint16_t blanking)
{
    const uint32_t o = columns;
    const uint32_t m = strobe;
    const uint32_t h = blanking;
    const uint32_t r = moduleRows;
    const uint32_t t = slotCount;
    const uint32_t divisor = timingDivisor(t, m, o, h, r, clock8);
    // Also covers clock8 = 0, which makes the divisor 0, so the division by clock8 further down
    // can't fail. Nothing has been written yet at this point.
    if (divisor == 0)
        return;
    // Continuing the timingDivisor example with a period of 200000 and multiplier 8: u = 200000 /
    // 35088 = 5, so byte 126 gets 40. The next divisor is 8 x 5 x 16 + 1 = 641, used is 2176 x 5 x
    // 8 = 87040, and the timing value is (100000 - 87040 - 8 - 128) / 641 = 20.
    const uint32_t u = period / divisor;
    // From here on this local hides the function of the same name, so the call to it has to stay
    // above.
    const uint32_t timingDivisor = r * u * t + 1;
    // The sum is 0 only if the 32-bit product is 0xFFFFFFFF and adding 1 wraps.
    if (timingDivisor == 0)
        return;
    block.setByte(B::kRefreshMultiplier, uint8_t(multiplier * u));
    const uint32_t used = (t * (o + m) + 8 * (h - m)) * u * r;
    block.setWord(B::kTiming, uint16_t((period / clock8 - used - m - o) / timingDivisor));
}

void writeOutputTable(recv_g_para_t& block, const UnitBoxPara& record, bool basicParaSending)
{
    // A basic-parameters send overrides even a valid table in the record.
    const bool fromRecord = !basicParaSending && record.screen_output_table_valid != 0;
    for (int i = 0; i < B::kOutputTableSize; ++i)
        block.setByte(B::kOutputTable + i, fromRecord ? record.screen_output_table[i] : uint8_t(i));
}

void match_new_para_to_old_para(const recv_g_para_t& g, UnitBoxPara& record, const recv_g_para_t& ownBlock)
{
    record.boxWidth = uint16_t(g.word(B::kDisplayWidth) + 1);
    record.boxHeight = uint16_t(g.word(B::kDisplayHeight) + 1);
    // Only the low byte of the clock word is read, yet 252 survives: it is written as 256, whose
    // low byte is 0, and 0 - 4 wraps to 252 in 8 bits.
    record.clkFrequency = uint8_t(g.byte(B::kClock) - kClockOffset);
    record.grayLevel = g.byte(B::kGrayLevel);
    record.hBlank = g.byte(B::kBlanking);
    record.boxModuleHeight = uint8_t(g.byte(B::kScanCode) >> 3);
    record.screen_data_invert = g.byte(B::kDataInvert) == kInvertedData ? 1 : 0;
    record.oePolarity = g.bit(B::kOePolarity, kOePolarityBit) ? 1 : 0;
    record.chipType = uint8_t(g.byte(B::kRgbSequence) << 4);
    record.str_interval = g.byte(B::kStrInterval);
    record.str_high_end = g.byte(B::kStrHighEnd);
    record.str_high_start = g.byte(B::kStrHighStart);
    record.clk_high_start = g.word(B::kClkHighStart);
    record.clk_high_end = g.word(B::kClkHighEnd);
    record.led_driver = g.byte(B::kLedDriver);
    record.refreshValue = refreshValueFromBlock(g);
    record.grayMode = GreyTable::grayModeOfBlock(g);
    record.moduleScanType = moduleScanTypeFromCode(g.byte(B::kScanType));
    record.screen_output_mode = outputModeFromCode(g.byte(B::kOutputMode));
    // Marks the table copied below as usable, so a later writeOutputTable sends it instead of the
    // identity.
    record.screen_output_table_valid = 1;
    for (int i = 0; i < B::kOutputTableSize; ++i)
        record.screen_output_table[i] = ownBlock.byte(B::kOutputTable + i);
}

} // namespace RegisterMatching
