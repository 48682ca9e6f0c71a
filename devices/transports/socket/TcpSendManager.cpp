/*
 * Counts answers with another sub-code during a mode 6 receiving-card search, and asks for a new
 * search when they pile up.
 */
#include "TcpSendManager.h"

#include "SearchCodes.h"

namespace {

using SearchCodes::kSearchRecvCard;
constexpr int kSearchMode = 6;
constexpr int kMaxOtherAnswers = 5;

} // namespace

void TcpSendManager::answerArrived(int par)
{
    if (m_cmd != kSearchRecvCard || m_mode != kSearchMode || par == kSearchMode)
        return;
    // The count is raised before the test, so with a limit of 5 it is at 6 that the signal goes
    // out and counting restarts.
    if (++m_resendCount > kMaxOtherAnswers) {
        emit signalReApplyRecvCard(m_mode);
        m_resendCount = 0;
    }
}

#include "moc_TcpSendManager.cpp"
