// The register block of this manager: the shared coding of the record's fields,
// with the raw-Ethernet card's own area spans, position-table repair, refresh and
// timing rules, and the grey distribution ready for command 0x29.
#include "LedScreenManager.h"

#include "BoxPhonyTypeTable.h"
#include "GreyDistribution.h"
#include "GreyTable.h"
#include "RegisterMatching.h"

namespace {

using B = recv_g_para_t;

constexpr int kWidthRounding = 15;
constexpr int kOnlyThisCard = 1;
constexpr uint8_t kDefaultRefreshMultiplier = 24;
constexpr uint32_t kTimingClock = 16000000;
constexpr int kGreyRows = 8;

// Every entry's x (or y) span becomes 0 .. span.
void spanEveryEntry(UnitBoxPositionTables& tables, bool horizontal, uint16_t span)
{
    for (int k = 0; k < UnitBoxPositionTables::kEntries; ++k) {
        uint16_t& start = horizontal ? tables.unitBoxStartTable[size_t(k)].x : tables.unitBoxStartTable[size_t(k)].y;
        uint16_t& end = horizontal ? tables.unitBoxEndTable[size_t(k)].x : tables.unitBoxEndTable[size_t(k)].y;
        start = 0;
        end = span;
    }
}

} // namespace

void LedScreenManager::match_old_para_to_new_para(int wizardMode)
{
    UnitBoxPara& r = *m_current;
    B& block = m_registerBlock;
    uint16_t width = uint16_t(r.boxWidth - 1);
    uint16_t height = uint16_t(r.boxHeight - 1);

    if (m_customUnitBox) {
        // The codes of a traced module stay as the cards have them.
        m_readback.useReadbackRowPythonTab = false;
        SetRowPythonTable(&m_customPoints, r.boxModuleHeight + 1, 1);
    } else if (m_readback.appliesTo(r)) {
        block.setWord(B::kScanCode, m_readback.readback_rgb_height);
        block.setWord(B::kRowCode, m_readback.readback_trun_back);
    } else {
        const scanPoint_para scan = BoxPhonyTypeTable::scanRecordOf(r.boxPhonyType, m_scanPoint);
        RegisterMatching::writeScanCodes(block, RegisterMatching::scanCodes(scan, r.boxModuleHeight));
    }
    RegisterMatching::writeRecordBits(block, r);

    if (m_sendSelect.paraType != kOnlyThisCard)
        RegisterMatching::growToCardSpans(width, height, m_positions);
    // Spans the cards cannot take are replaced, and so are the tables that gave them.
    if (width == 0 || width > RegisterMatching::kMaxWidthSpan) {
        width = RegisterMatching::limitWidthSpan(width);
        spanEveryEntry(m_positions, true, width);
    }
    if (height == 0 || height > RegisterMatching::kMaxHeightSpan) {
        height = RegisterMatching::limitHeightSpan(height);
        spanEveryEntry(m_positions, false, height);
    }
    width |= kWidthRounding;

    if (wizardMode != 0) {
        width = uint16_t(r.boxWidth - 1);
        height = uint16_t(r.boxHeight - 1);
        m_positions.unitBoxStartTable.fill({0, 0});
        m_positions.unitBoxEndTable.fill({width, height});
    } else {
        for (int k = 0; k < UnitBoxPositionTables::kEntries; ++k) {
            auto& start = m_positions.unitBoxStartTable[size_t(k)];
            auto& end = m_positions.unitBoxEndTable[size_t(k)];
            const uint16_t cardWidth = uint16_t(end.x - start.x);
            const uint16_t cardHeight = uint16_t(end.y - start.y);
            if (cardWidth == 0 || cardHeight == 0 || cardWidth >= RegisterMatching::kMaxWidthSpan
                || cardHeight > RegisterMatching::kMaxHeightSpan) {
                start = {0, 0};
                end = {width, height};
            }
        }
    }

    RegisterMatching::writeAreaSpans(block, width, height);
    block.setByte(B::kRefreshMultiplier, kDefaultRefreshMultiplier);
    RegisterMatching::writeDriverTiming(block, r);
    const uint8_t greySlots = GreyTable::writeGrayTable(block, r.grayLevel, r.grayMode);
    block.setByte(B::kOutputMode, RegisterMatching::outputModeCode(r.screen_output_mode));
    RegisterMatching::writeScanType(block, r.moduleScanType);
    const int multiplier =
        RegisterMatching::writeRefresh(block, r.refreshValue, RegisterMatching::OtherRefreshHighBit::Keep);
    // No sending card here to synchronise with.
    block.setBit(B::kSync, 0, false);
    if (r.screen_output_mode == 0)
        r.screen_output_mode = 1;

    const uint32_t columns = uint32_t(width + 1) / r.screen_output_mode;
    const uint32_t clock8 = uint16_t(block.word(B::kClock) << 3);
    const uint32_t divisor = RegisterMatching::timingDivisor(greySlots, block.byte(B::kStrInterval), columns,
        block.byte(B::kBlanking), uint32_t(r.boxModuleHeight + 1), clock8);
    // A divisor of 0 (no clock) leaves the cards without a refresh multiplier rather than dividing by it.
    const uint32_t refresh = divisor != 0 ? kTimingClock / divisor * uint32_t(multiplier) : 0;
    block.setByte(B::kRefreshMultiplier, uint8_t(refresh));
    block.setByte(B::kRefreshMultiplierHigh, uint8_t(refresh >> 8));
    block.setWord(B::kTiming, 0);

    RegisterMatching::writeOutputTable(block, r, m_basicParaSending);
    GreyDistribution::createNewGrayTable(block, r.grayLevel, r.grayMode, kGreyRows);
}

void LedScreenManager::calu_refresh_rate(uint16_t columns, int32_t, uint16_t clock8, uint32_t period, uint8_t moduleRows,
    uint8_t multiplier, uint8_t, uint8_t slotCount, uint16_t strobe, uint16_t blanking)
{
    const uint32_t divisor = RegisterMatching::timingDivisor(slotCount, strobe, columns, blanking, moduleRows, clock8);
    // No clock or no rows: the block keeps its values rather than dividing by 0.
    if (divisor == 0)
        return;
    const uint16_t refresh = uint16_t(uint32_t(multiplier) * (period / divisor));
    m_registerBlock.setByte(B::kRefreshMultiplier, uint8_t(refresh));
    m_registerBlock.setByte(B::kRefreshMultiplierHigh, uint8_t(refresh >> 8));
    m_registerBlock.setWord(B::kTiming, 0);
}
