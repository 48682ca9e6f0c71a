// The register block of newer receiving cards (0xAD): built from the current record
// before it is sent, and read back into record fields.
#include "TransmitterDeck.h"

#include "GreyTable.h"
#include "RegisterMatching.h"
#include "SendCardCodes.h"

#include <algorithm>

using namespace SendCardCodes;
using namespace RegisterMatching;

namespace {

// Fills m_registers from the current record and queues it behind a two-byte header.
// setNewUnitBoxParaToSendCard starts the build, and match_old_para_to_new_para writes the scan
// codes, area spans, driver timing, grey table and refresh in turn. writeFrameTiming has to follow
// those steps, because it takes two of their results as arguments and reads strobe, blanking and
// clock out of the block itself. In the other direction, match_new_para_to_old_para turns a
// received block into record fields.
constexpr uchar kRegisterBlock = 0xAD;
constexpr int kRegisterHeader = 2;
constexpr uchar kWholeBlock = 1;
// Selections whose areas do not grow to the widest card of the connection list.
constexpr int kParaTypesWithoutSpans[] = {1, 3, 4};
constexpr uint32_t kNanosecondsPerSecond = 1000000000u;
constexpr int kNoFrameRatio = 1;

uint32_t divided(uint32_t numerator, uint32_t denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

} // namespace

void TransmitterDeck::setNewUnitBoxParaToSendCard()
{
    if (!m_current)
        return;
    m_payload.fill(0);
    // Must come before the copy below, which takes m_registers as it stands.
    match_old_para_to_new_para();
    m_payload[0] = kTableFollows;
    m_payload[1] = kWholeBlock;
    std::copy_n(m_registers.bytes, recv_g_para_t::kSentSize, &m_payload[kRegisterHeader]);
    appendToEveryCardAddress(kRegisterBlock, kRegisterHeader + recv_g_para_t::kSentSize);
}

void TransmitterDeck::match_old_para_to_new_para()
{
    const UnitBoxPara& r = *m_current;
    // Rounds the width up to a multiple of 16 and keeps it less one: a width of 100 gives 99 | 15
    // = 111, which stands for 112 columns.
    uint16_t widthSpan = uint16_t((r.boxWidth - 1) | 15);
    uint16_t heightSpan = uint16_t(r.boxHeight - 1);

    // boxModuleHeight holds the row count less one, hence the + 1. The scan codes below are made
    // from the record rebuilt here.
    if (m_customUnitBox)
        rebuildCustomScanPoint(&m_customPoints, r.boxModuleHeight + 1);
    // A traced unit box comes first, then the codes read back from a card if they apply to the
    // current record, and last the scan record of the current type.
    if (!m_customUnitBox && readbackRowTableApplies()) {
        m_registers.setWord(recv_g_para_t::kScanCode, m_readback.readback_rgb_height);
        m_registers.setWord(recv_g_para_t::kRowCode, m_readback.readback_trun_back);
    } else {
        const scanPoint_para scan = m_customUnitBox ? m_customScanPoint : scanRecordOfCurrentType();
        writeScanCodes(m_registers, scanCodes(scan, r.boxModuleHeight));
    }
    writeRecordBits(m_registers, r);

    const int* noSpans = std::end(kParaTypesWithoutSpans);
    // A search that ends at noSpans means the type is not listed, so its spans grow.
    if (std::find(std::begin(kParaTypesWithoutSpans), noSpans, m_sendSelect.paraType) == noSpans)
        growToCardSpans(widthSpan, heightSpan, m_positions);
    // Limited after growing, so that the limits hold for the grown spans too.
    widthSpan = limitWidthSpan(widthSpan);
    heightSpan = limitHeightSpan(heightSpan);
    writeAreaSpans(m_registers, widthSpan, heightSpan);

    writeDriverTiming(m_registers, r);
    const int graySlots = GreyTable::writeGrayTable(m_registers, r.grayLevel, r.grayMode);
    m_registers.setByte(recv_g_para_t::kOutputMode, outputModeCode(r.screen_output_mode));
    writeScanType(m_registers, r.moduleScanType);
    const int refreshMultiplier = writeRefresh(m_registers, r.refreshValue, OtherRefreshHighBit::Clear);
    m_registers.setBit(recv_g_para_t::kSync, 0, syncFlagOfSelectedCards());
    writeFrameTiming(widthSpan, graySlots, refreshMultiplier);
    writeOutputTable(m_registers, r, m_basicParaSending);
}

bool TransmitterDeck::syncFlagOfSelectedCards() const
{
    // Stays true when no card matches. With every card selected, the last card in the list
    // decides.
    bool sync = true;
    if (!m_sendCards)
        return sync;
    for (const SendCardInfo* card : qAsConst(*m_sendCards)) {
        if (isEverySendCard(m_sendSelect.sendCardIndex) || card->card_addr == m_sendSelect.sendCardIndex)
            sync = card->frame_ratio != kNoFrameRatio && card->screen_recv_sync_enable_flag != 0;
    }
    return sync;
}

// The refresh multiplier (byte 126) and timing value (bytes 152-153) for the frame
// rate the block is built for. A rate of 0 is taken as 60 Hz; a zero divisor leaves
// both values as they were rather than dividing by it.
void TransmitterDeck::writeFrameTiming(uint16_t widthSpan, int graySlots, int refreshMultiplier)
{
    const uint32_t rate = uint32_t(m_paraFrameRate > 0 ? m_paraFrameRate : kDefaultFrameRate);
    // At 60 Hz this is 1000000000 / 60 = 16666666 ns; a non-zero frame ratio on the first sending
    // card doubles it to 33333332.
    uint32_t period = kNanosecondsPerSecond / rate;
    if (hasSendCards() && m_sendCards->first()->frame_ratio != 0)
        period *= 2;
    const uint32_t columns = uint16_t(widthSpan + 1);
    const uint32_t strobe = m_registers.byte(recv_g_para_t::kStrInterval);
    const uint32_t blanking = m_registers.byte(recv_g_para_t::kBlanking);
    const uint32_t clock8 = uint16_t(m_registers.word(recv_g_para_t::kClock) << 3);
    const uint32_t moduleRows = uint32_t(m_current->boxModuleHeight) + 1;
    const uint32_t slotCount = uint32_t(graySlots);
    const uint32_t divisor = timingDivisor(slotCount, strobe, columns, blanking, moduleRows, clock8);
    if (divisor == 0)
        return;
    // Division drops the remainder: a period of 16666666 and a divisor of 5000000 give 3, and a
    // refresh multiplier of 2 then stores 6. Only the low 8 bits of the product reach the
    // register.
    const uint32_t perSlot = period / divisor;
    m_registers.setByte(recv_g_para_t::kRefreshMultiplier, uint8_t(perSlot * uint32_t(refreshMultiplier)));
    const uint32_t used = perSlot * moduleRows * ((columns + strobe) * slotCount + (blanking - strobe) * 8);
    const uint32_t numerator = divided(period, clock8) - used - strobe - columns;
    // The + 1 leaves a divisor of 1 when perSlot is 0.
    m_registers.setWord(recv_g_para_t::kTiming, uint16_t(divided(numerator, perSlot * moduleRows * slotCount + 1)));
}

void TransmitterDeck::match_new_para_to_old_para(const recv_g_para_t* block, UnitBoxPara* record) const
{
    if (block && record)
        RegisterMatching::match_new_para_to_old_para(*block, *record, m_registers);
}
