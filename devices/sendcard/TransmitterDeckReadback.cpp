// The read-back of what a receiving card runs with: its register block and its row table.
#include "TransmitterDeck.h"

#include "SendCardCodes.h"

#include <QtEndian>

#include <algorithm>

using namespace SendCardCodes;

namespace {

constexpr uchar kReadBackRequest = 0x01;
constexpr int kRgbHeightOffset = 104;
constexpr int kTurnBackOffset = 106;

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
    // The block is kept as it came; turning it into the current record's parameters
    // and fetching the row table after it come with the register matching.
    std::copy(data, data + kRegisterBlockSize, m_readbackRegisters.begin());
    m_readback.readback_rgb_height = qFromLittleEndian<quint16>(data + kRgbHeightOffset);
    m_readback.readback_trun_back = qFromLittleEndian<quint16>(data + kTurnBackOffset);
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
