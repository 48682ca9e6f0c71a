/*
 * Sorts the replies of the receiving cards and turns them into records, register values and row
 * tables. recvNetData fetches a reply into m_reply, checks its start and command bytes and passes
 * it on by kind. While a card query runs, each card reply adds a record to the list. A register
 * reply is decoded into the current record and then asks for the row table, whose arrival
 * completes a pending read-back.
 */
#include "LedScreenManager.h"

#include "IRawEtherControl.h"
#include "RegisterMatching.h"
#include "UnitBoxTemplate.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCommandByte = 9;
constexpr int kKindByte = 11;
constexpr int kDataOffset = 14;

uint16_t le16(const uchar* bytes)
{
    // Low byte first: the bytes 0x2C and 0x01 give 300.
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

} // namespace

void LedScreenManager::recvNetData(int lenth, int ab)
{
    if (!m_raw)
        return;
    // The copy area is all a reply can fill, whatever length the transport reports.
    const int length = std::clamp(lenth, 0, kReplySize);
    if (ab == 0)
        m_raw->setRecvBufA(m_reply.data(), length, true);
    else
        m_raw->setRecvBufB(m_reply.data(), length, true);
    // Bytes the reply does not reach must not be read as the last reply's.
    std::fill(m_reply.begin() + length, m_reply.end(), uchar(0));
    if (m_reply[0] != kReplyStart || m_reply[kCommandByte] != kQueryCommand)
        return;
    switch (m_reply[kKindByte]) {
    case QueryCardData:
        recordCard(m_reply.data());
        break;
    case QueryRegisterBlock:
        processScreenPara_readBack(m_reply.data() + kDataOffset);
        break;
    case QueryRowTable:
        m_workMode = LedScreenSendingImages;
        m_raw->setFindStop();
        processRowPythonTable(m_reply.data() + kDataOffset);
        break;
    default:
        break;
    }
}

void LedScreenManager::recordCard(const uchar* reply)
{
    // Only the card being waited for is taken, so a repeated reply from card 3 is ignored once
    // m_queryCard is 4. Card numbers end at 255.
    if (m_workMode != LedScreenQueryRunning || le16(reply + 5) != m_queryCard || m_queryCard >= 256)
        return;
    auto* card = new UnitBoxPara{};
    std::copy_n(reply + 24, 3, card->version);
    card->boxNum = le16(reply + 27);
    card->boxStartX = le16(reply + 37);
    card->boxStartY = le16(reply + 39);
    card->boxWidth = le16(reply + 41);
    card->boxHeight = le16(reply + 43);
    card->boxModuleHeight = reply[52];
    QList<UnitBoxPara*>* list = unitBoxList();
    // The list starts with the template the cards were set up from.
    if (m_queryCard == 0 && list->isEmpty())
        UnitBoxTemplate::refresh(*list, *m_current);
    list->append(card);
    ++m_queryCard;
}

void LedScreenManager::processScreenPara_readBack(const uchar* data)
{
    std::memcpy(m_readbackRegisters.bytes, data, recv_g_para_t::kSize);
    m_readback.takeCodes(m_readbackRegisters);
    UnitBoxPara readBack{};
    match_new_para_to_old_para(&m_readbackRegisters, &readBack);
    // Without a current record the registers and codes are still kept, but the row table is not
    // asked for.
    if (!m_current)
        return;
    m_readback.adoptRecord(*m_current, readBack);
    readScreenParaBack(QueryRowTable);
}

void LedScreenManager::processRowPythonTable(const uchar* data)
{
    m_readback.takeRowTable(data);
    m_customUnitBox = false;
    if (m_readbackPending) {
        // Cleared before the signal, so that a slot which starts another read-back does not have
        // its flag wiped afterwards.
        m_readbackPending = false;
        emit readbackParaFinish();
    }
}

void LedScreenManager::match_new_para_to_old_para(const recv_g_para_t* block, UnitBoxPara* record) const
{
    if (block && record)
        RegisterMatching::match_new_para_to_old_para(*block, *record, m_registerBlock);
}
