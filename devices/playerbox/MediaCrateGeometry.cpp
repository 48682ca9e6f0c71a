/*
 * Computes the sizes, offsets and positions of receive cards and the refresh bound of their
 * timing. The scan arithmetic lies in UnitBoxScanGeometry and the extents in UnitBoxExtent; the
 * methods here feed them the scan point, the broken-line count and the lists this class holds.
 * Positions arrive through addUnitBoxInfoList, SetSizeToUnitBoxList then puts them on the cards,
 * and calculateScreenPosition derives the total print size from the cards.
 */
#include "MediaCrate.h"

#include "UnitBoxExtent.h"

#include "ColorOrderTable.h"
#include "UnitBoxDefaults.h"
#include "UnitBoxScanGeometry.h"
#include "WorkingMode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPrintExtent = 1024;
constexpr uint8_t kBoxRefreshValue = 1;
constexpr int kFrameCountOnly = -1; // a calculateOffset type that derives only the frame count

// The line-time divisor by driver a4, mode a5 and group a6 (1, 2, 4, 8, other).
uint lineDivisor(uint a4, uint a5, uint a6)
{
    struct Row { uint chip; uint g[3][5]; };
    static const Row rows[] = {
        {7, {{12, 6, 3, 3, 3}, {19, 9, 5, 2, 2}, {34, 17, 8, 4, 2}}},
        {8, {{13, 6, 3, 3, 3}, {20, 10, 5, 2, 2}, {35, 17, 8, 4, 2}}},
        {9, {{21, 10, 5, 3, 3}, {36, 18, 9, 4, 4}, {130, 65, 32, 16, 8}}},
        {10, {{22, 11, 5, 3, 3}, {37, 18, 9, 5, 5}, {131, 65, 32, 16, 8}}},
        {12, {{39, 20, 10, 5, 5}, {70, 35, 18, 9, 9}, {133, 67, 34, 17, 9}}},
        {13, {{40, 20, 10, 5, 5}, {71, 36, 18, 9, 9}, {134, 67, 34, 17, 9}}},
        {14, {{41, 22, 11, 6, 6}, {72, 36, 18, 9, 9}, {135, 68, 34, 17, 9}}},
        {15, {{42, 21, 11, 6, 6}, {73, 37, 19, 9, 9}, {136, 68, 34, 17, 9}}},
        {0, {{23, 12, 6, 3, 3}, {38, 19, 9, 5, 5}, {132, 66, 33, 16, 8}}},
    };
    // The search stops before the last row, so an a4 without a row of its own, such as 11, ends on
    // that row as the fallback. With a4 = 9, a5 = 1 and a6 = 4 the result is g[1][2] of row 9,
    // which is 9.
    const Row* row = std::find_if(std::begin(rows), std::end(rows) - 1, [a4](const Row& r) { return r.chip == a4; });
    const int mode = a5 < 2 ? int(a5) : 2;
    const int group = a6 == 1 ? 0 : a6 == 2 ? 1 : a6 == 4 ? 2 : a6 == 8 ? 3 : 4;
    return row->g[mode][group];
}

} // namespace

void MediaCrate::initUnitBoxPara()
{
    UnitBoxDefaults::applyInit(*m_current);
    // Set after applyInit, so that this value stands whatever the defaults put there.
    m_current->refreshValue = kBoxRefreshValue; // boxes start at the lowest refresh step
    m_screenColorType = 0;
    m_shurtDown = true;
}

void MediaCrate::calculateBoxAddrHeight(UnitBoxPara* record)
{
    UnitBoxScanGeometry::calculateBoxAddrHeight(*record, m_scanPoint, m_brokeLineCount);
}

void MediaCrate::calculateOffset(UnitBoxPara* record, int type)
{
    // Without an address height the size-derived fields have no value: keep them and
    // compute only the frame count.
    calculateBoxAddrHeight(record);
    // Types 0 and 2 need the address height, which is why it is calculated first; at height 0 they
    // turn into the frame-count type, while other types pass through unchanged.
    const bool sizeDerived = type == 0 || type == 2;
    const int effective = sizeDerived && record->mBoxScanAddHedght == 0 ? kFrameCountOnly : type;
    UnitBoxScanGeometry::calculateOffset(*record, effective, m_scanPoint, m_brokeLineCount);
}

void MediaCrate::calculateScreenPosition(QList<UnitBoxPara*>*)
{
    // The argument is not used: the extent comes from m_unitBoxes. Without cards the last print
    // size stays.
    if (!m_unitBoxes || m_unitBoxes->isEmpty())
        return;
    const QSize extent = UnitBoxExtent::of(*m_unitBoxes, kMaxPrintExtent);
    m_printWidth = extent.width();
    m_printHeight = extent.height();
}

void MediaCrate::updateCalculateScreenPosition()
{
    if (m_unitBoxes)
        calculateScreenPosition(m_unitBoxes);
}

void MediaCrate::getCurrectSendUnitBoxList(const QList<RecvCardPosInoListInSend>& list, UnitBoxPara* card)
{
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    bool matched = w1;
    for (const RecvCardPosInoListInSend& entry : list) {
        matched = matched || (entry.sendNum == card->mSendNum && entry.portNum == card->mPortNum);
        if (!matched)
            continue;
        for (const RecvCardPosInfo& place : entry.recvCardList) {
            // In W1 mode the card is found by its identifier, and neither sender, port nor number
            // is compared; otherwise the place number must equal the card's box number.
            const bool taken = w1 ? isSelectedW1Card(*card) : place.num == card->boxNum;
            if (!taken)
                continue;
            UnitBoxExtent::place(*card, place);
            // The current record follows the card, so that it shows the same place.
            UnitBoxExtent::place(*m_current, place);
        }
    }
}

void MediaCrate::SetSizeToUnitBoxList()
{
    if (!m_unitBoxes)
        return;
    for (UnitBoxPara* card : qAsConst(*m_unitBoxes))
        getCurrectSendUnitBoxList(m_recvCardPositions, card);
}

int MediaCrate::getRGB()
{
    return ColorOrderTable::sequenceOf(m_step4Colors);
}

void MediaCrate::addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries)
{
    m_recvCardPositions.append(entries);
    setSendUnitBoxList(entries);
}

void MediaCrate::clearUnitBoxInfoList()
{
    m_recvCardPositions.clear();
    m_sender.newBatch();
}

// Returns a raised a1 where the line time allows it, and never less than a1. With a1 = 128, a2 =
// 16, a3 = 0, a4 = 7, a5 = 0, a6 = 4 and a7 = 0, the clock is 30000000 and the period 33.33. Then
// h is 21333.3, l is 1422.2 and the divisor 3, which gives x = 305.48. Truncated to 305 and less
// 15, the result is 290.
uint MediaCrate::calu_max_para(uint a1, uint a2, uint a3, uint a4, uint a5, uint a6, uint a7)
{
    // A divisor that wraps to 0, or a clock that comes out 0, has no bound: keep a1.
    const uint clockDivisor = a3 + 5;
    if (clockDivisor == 0)
        return a1;
    const uint clock = 150000000u / clockDivisor;
    if (clock == 0)
        return a1;
    const double period = 1000000000.0 / clock;
    const double h = double(uint((a1 + 72) * a2)) * 6.666666666666667;
    const double l = (h / 12000 + 1) * 512;
    const double x = (6.666666666666667 * l + h - (double(a7) + 8) * period) / lineDivisor(a4, a5, a6) / period;
    // Below 15 the subtraction that follows would go negative, and a negative double does not
    // convert to uint in a defined way.
    if (x < 15)
        return a1;
    const double o = std::trunc(x) - 15;
    return (o > a1 && o < 65535) ? uint(o) : a1;
}
