// The read-back of what a receiving card runs with: its register block and its row table.
#include "TransmitterDeck.h"

#include "SendCardCodes.h"

#include <cstring>

using namespace SendCardCodes;

namespace {

// Reads a receiving card's settings in two steps. readScreenParaBack sends the request; the
// register answer goes to processScreenPara_readBack, which updates the current record and then
// asks for the row table. processRowPythonTable stores that table and emits readbackParaFinish if
// a register request started the chain.
constexpr uchar kReadBackRequest = 0x01;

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
    m_readback.takeCodes(m_readbackRegisters);
    UnitBoxPara readBack{};
    match_new_para_to_old_para(&m_readbackRegisters, &readBack);
    if (!m_current)
        return;
    m_readback.adoptRecord(*m_current, readBack);
    readScreenParaBack(kReadBackRowTable);
}

void TransmitterDeck::processRowPythonTable(const uchar* data)
{
    m_readback.takeRowTable(data);
    // Drops the operator's trace as the source, so that later builds can use the table just read.
    m_customUnitBox = false;
    if (m_readbackPending) {
        m_readbackPending = false;
        emit readbackParaFinish();
    }
}
