// Parameter commands: the register block and its companion frames, queued for
// the selected receiving card (the set-up wizard and brightness: every card).
#include "LedScreenManager.h"

#include "BlankingCount.h"
#include "PortDataGroups.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar kScanControlValue = 0x1C;
constexpr uchar kHalfLevel = 0x7F;
constexpr uchar kFullLevel = 0xFF;
constexpr int kWizardOff = 0;
constexpr int kWizardOn = 1;

} // namespace

// Needs m_current. The gamma tables are queued ahead of the opening frame as commands of their
// own. The 1 does not tell whether the commands were accepted.
int LedScreenManager::SetUnitBoxPara()
{
    setGammaValue(int(m_current->redGamma));
    set_current_para_to_recv_card();
    return 1;
}

void LedScreenManager::set_current_para_to_recv_card()
{
    const uchar card = selectedCard();
    // What the opening frame carries means nothing to the cards: zeros, not the last command's block.
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, uchar(0));
    queueCommand(kOpenWriteCommand, card, 0);
    match_old_para_to_new_para(kWizardOff);
    queueRegisterBlock(card);
    queueGreyDistribution(card);
    if (m_customUnitBox)
        SetRowPythonTable(&m_customPoints, m_current->boxModuleHeight + 1, 1);
    // Leaves the row table in m_commandBuffer for the next line to queue, so nothing that writes
    // the buffer may come between the two. For a custom box the call above only rebuilds the scan
    // point; it queues nothing in that mode.
    calu_python_line();
    queueCommand(kRowTableCommand, card, 0);
    queueScanCompanions(card);
    queueTable(kStartTableCommand, m_positions.unitBoxStartTable);
    // Has to run before the end table is queued: with cards of mixed widths it moves their right
    // edges in unitBoxEndTable, and the cards must get the moved ones. The print area below is
    // taken from the same edges.
    process_column_dec();
    queueTable(kEndTableCommand, m_positions.unitBoxEndTable);
    printAreaFromTables();
}

// Returns 0 where SetUnitBoxPara returns 1, so the two results cannot be tested alike.
int LedScreenManager::setBasicScreenParameters()
{
    const uchar card = selectedCard();
    setGammaValue(int(m_current->redGamma));
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, uchar(0));
    queueCommand(kOpenWriteCommand, card, 0);
    m_basicParaSending = true;
    match_old_para_to_new_para(kWizardOff);
    // Every card one area of the register block's display size.
    const recv_g_para_t& block = m_registerBlock;
    // This overwrites all 256 entries, including positions taken from a connection list; they
    // return only when a list is taken again.
    m_positions.unitBoxStartTable.fill(
        {block.word(recv_g_para_t::kDisplayOrigin), block.word(recv_g_para_t::kDisplayOrigin + 2)});
    m_positions.unitBoxEndTable.fill(
        {block.word(recv_g_para_t::kDisplayWidth), block.word(recv_g_para_t::kDisplayHeight)});
    setRecvCardPosition();
    m_basicParaSending = false;
    queueRegisterBlock(card);
    queueGreyDistribution(card);
    queueScanCompanions(card);
    queueCommand(kReloadCommand, card, 1);
    return 0;
}

void LedScreenManager::setPortDataGroup(QString groups)
{
    const uchar card = selectedCard();
    const uint8_t wasValid = m_current->screen_output_table_valid;
    // Raised only while this update is built and queued, then put back below as 0 or 1. The parsed
    // groups themselves stay in m_current.
    m_current->screen_output_table_valid = 1;
    PortDataGroups::parse(groups, m_current->screen_output_table);
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, uchar(0));
    queueCommand(kOpenWriteCommand, card, 0);
    match_old_para_to_new_para(kWizardOff);
    queueRegisterBlock(card);
    queueGreyDistribution(card);
    queueScanCompanions(card);
    process_column_dec();
    m_current->screen_output_table_valid = wasValid ? 1 : 0;
    queueCommand(kReloadCommand, card, 1);
}

int LedScreenManager::setUnitBoxSamePara(int step)
{
    // The selection stays on every card after the return, and it changes even for an unknown step,
    // which queues nothing.
    m_sendSelect.recvCardIndex = kEveryCard;
    m_sendSelect.screenIndex = kEveryCard;
    m_sendSelect.screenCount = kEveryCard;
    m_sendSelect.paraType = kEveryCard;
    switch (step) {
    case 0:
        set_current_para_to_recv_card_for_intelligent();
        break;
    case 1:
        set_current_para_to_recv_card_for_intelligent_enter();
        break;
    case 2:
        set_current_para_to_recv_card_for_intelligent_exit();
        break;
    default:
        break;
    }
    return 0;
}

void LedScreenManager::set_current_para_to_recv_card_for_intelligent()
{
    match_old_para_to_new_para(kWizardOn);
    queueRegisterBlock(kEveryCard);
}

void LedScreenManager::set_current_para_to_recv_card_for_intelligent_enter()
{
    // Gamma 0 gives exponent 1.0, a straight line. redGamma is left alone, so the exit step can
    // bring the user's curve back from it.
    setGammaValue(0);
    match_old_para_to_new_para(kWizardOn);
    queueRegisterBlock(kEveryCard);
    calu_python_line();
    queueCommand(kRowTableCommand, kEveryCard, 0);
    // queueTable addresses selectedCard(), unlike the commands above that name kEveryCard, so this
    // step relies on the selection made in setUnitBoxSamePara.
    queueTable(kStartTableCommand, m_positions.unitBoxStartTable);
    queueTable(kEndTableCommand, m_positions.unitBoxEndTable);
}

void LedScreenManager::set_current_para_to_recv_card_for_intelligent_exit()
{
    setGammaValue(int(m_current->redGamma));
    match_old_para_to_new_para(kWizardOn);
    queueRegisterBlock(kEveryCard);
    calu_python_line();
    queueCommand(kRowTableCommand, kEveryCard, 0);
}

void LedScreenManager::queueRegisterBlock(uchar card)
{
    // Only the first kSentSize bytes of the buffer are replaced. The block goes out as it stands,
    // so m_registerBlock must be up to date before this call.
    std::copy_n(m_registerBlock.bytes, recv_g_para_t::kSentSize, m_commandBuffer.begin());
    queueCommand(kRegisterBlockCommand, card, 0);
}

void LedScreenManager::queueGreyDistribution(uchar card)
{
    // The buffer may still hold the register block; without the zeros its bytes would go out in
    // the gaps.
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, uchar(0));
    // Area A, a gap, area B, a gap: 256 bytes each.
    constexpr int kArea = recv_g_para_t::kGrayAreaSize;
    std::copy_n(m_registerBlock.bytes + recv_g_para_t::kGrayAreaA, kArea, m_commandBuffer.begin());
    std::copy_n(m_registerBlock.bytes + recv_g_para_t::kGrayAreaB, kArea, m_commandBuffer.begin() + 2 * kArea);
    queueCommand(kGreyDistributionCommand, card, m_registerBlock.bit(recv_g_para_t::kRefresh, 0) ? 1 : 0);
}

void LedScreenManager::queueScanCompanions(uchar card)
{
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, uchar(0));
    m_commandBuffer[0] = kScanControlValue;
    queueCommand(kScanControlCommand, card, 0);
    // The order counts: the full level is queued last. Neither frame uses the level kept by
    // setBrightness.
    queueFilled(kBrightnessCommand, card, kHalfLevel);
    queueFilled(kBrightnessCommand, card, kFullLevel);
}

void LedScreenManager::queueFilled(uchar command, uchar card, uchar value)
{
    // The buffer stays filled with this value, so whoever uses it next has to write the whole
    // block or clear it first.
    std::fill_n(m_commandBuffer.begin(), kCommandBlockSize, value);
    queueCommand(command, card, 0);
}

// The edges are inclusive, hence the + 1: minX 0 and maxX 127 give 128. A single card 128 wide
// then fails the test at the end and the width doubles to 256, while two such cards side by side
// already have 256 and keep it.
void LedScreenManager::printAreaFromTables()
{
    const UnitBoxPositionTables::Bounds area = m_positions.bounds(m_unitBoxTableCount);
    m_printX = area.minX;
    m_printY = area.minY;
    m_printHeight = area.maxY - area.minY + 1;
    m_printWidth = area.maxX - area.minX + 1;
    // Room for the picture of the widest card beside the area.
    if (m_printWidth <= std::max(area.widest, kNarrowestCard))
        m_printWidth *= 2;
}

// Works without a current record: the clamped level is kept in m_brightness and still goes to
// every card. A failed send is only logged and the stored level stays. The block is local, so a
// frame being prepared in m_commandBuffer is not disturbed.
void LedScreenManager::setBrightness(int brightness)
{
    const int level = std::clamp(brightness, BlankingCount::kMinBrightness, BlankingCount::kMaxBrightness);
    m_brightness = level;
    if (m_current)
        m_current->screen_brightness = uint16_t(level);
    std::array<uchar, kCommandBlockSize> block;
    block.fill(uchar(level));
    if (sendPackage(block.data(), kCommandBlockSize, kBrightnessCommand, kEveryCard, 0) != 0)
        qDebug("Cmd send error\n");
}
