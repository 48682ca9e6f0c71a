/*
 * Sorts replies by the card nibble of their address; a card once in m_over stays there until
 * begin() or clear(), and even its acknowledgements then return false.
 */
#include "ProbeAnswers.h"

#include "FrameReassembler.h"
#include "ReplySupervisor.h"

void ProbeAnswers::begin()
{
    clear();
    m_active = true;
}

void ProbeAnswers::clear()
{
    m_active = false;
    m_over.clear();
    m_recorded.clear();
}

bool ProbeAnswers::answersProbe(const uchar* frame, int length)
{
    const int card = frame[kAddressAt] & kCardMask;
    if (!m_active || m_over.contains(card))
        return false;
    const uchar code = frame[kReplyCodeAt];
    const bool acknowledgesSearch = code == ReplySupervisor::kAcknowledge && frame[kAnsweredAt] == kSearchSendCard;
    if (code != kSearchSendCard)
        return acknowledgesSearch;
    if (length == FrameReassembler::kMinFrame) {
        m_over << card;
        return true;
    }
    // Two records from card 2 with no shortest answer between: the first returns true, the second
    // false.
    if (m_recorded.contains(card)) {
        m_over << card;
        return false;
    }
    m_recorded << card;
    return true;
}
