// The read-back of what a receiving card runs with: its register block and its row table.
#include "TransmitterDeck.h"

#include "SendCardCodes.h"
#include "UnitBoxScanGeometry.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace SendCardCodes;

namespace {

constexpr uchar kReadBackRequest = 0x01;

// The fields of a read-back block that replace the current record's.
void takeReadBackFields(UnitBoxPara& to, const UnitBoxPara& from)
{
    to.boxWidth = from.boxWidth;
    to.boxHeight = from.boxHeight;
    to.clkFrequency = from.clkFrequency;
    to.grayLevel = from.grayLevel;
    to.refreshValue = from.refreshValue;
    to.grayMode = from.grayMode;
    to.hBlank = from.hBlank;
    to.boxModuleHeight = from.boxModuleHeight;
    to.screen_data_invert = from.screen_data_invert;
    to.oePolarity = from.oePolarity;
    to.moduleScanType = from.moduleScanType;
    to.chipType = from.chipType;
    to.str_interval = from.str_interval;
    to.str_high_end = from.str_high_end;
    to.str_high_start = from.str_high_start;
    to.clk_high_start = from.clk_high_start;
    to.clk_high_end = from.clk_high_end;
    to.screen_output_mode = from.screen_output_mode;
    to.screen_output_table_valid = from.screen_output_table_valid;
    to.led_driver = from.led_driver;
    std::copy(std::begin(from.screen_output_table), std::end(from.screen_output_table), to.screen_output_table);
}

} // namespace

void TransmitterDeck::readScreenParaBack(uchar kind)
{
    if (!hasSendCards())
        return;
    if (kind == kReadBackRegisters)
        m_readbackPending = true;
    const uchar payload[4] = {kReadBackRequest, m_sendSelect.portIndex, 0x00, kind};
    sendNewBatch(kSearchRecvCard, payload, int(sizeof payload), m_sendSelect.sendCardIndex, m_sendSelect.portIndex, 0);
}

void TransmitterDeck::processScreenPara_readBack(const uchar* data)
{
    std::memcpy(m_readbackRegisters.bytes, data, recv_g_para_t::kSize);
    m_readback.readback_rgb_height = m_readbackRegisters.word(recv_g_para_t::kScanCode);
    m_readback.readback_trun_back = m_readbackRegisters.word(recv_g_para_t::kRowCode);
    UnitBoxPara readBack{};
    match_new_para_to_old_para(&m_readbackRegisters, &readBack);
    if (!m_current)
        return;
    takeReadBackFields(*m_current, readBack);
    m_readback.screenModuleHeight = m_current->boxModuleHeight;
    m_current->boxPhonyType = UnitBoxScanGeometry::kCustomScanTable;
    readScreenParaBack(kReadBackRowTable);
}

void TransmitterDeck::processRowPythonTable(const uchar* data)
{
    for (int i = 0; i < UnitBoxReadback::kRowTableSize; ++i)
        m_readback.mReadbackRowPythonTable[size_t(i)] = qFromLittleEndian<quint16>(data + 2 * i);
    m_customUnitBox = false;
    m_readback.useReadbackRowPythonTab = true;
    if (m_readbackPending) {
        m_readbackPending = false;
        emit readbackParaFinish();
    }
}
