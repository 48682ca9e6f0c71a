/*
 * Sends the commands that search for boxes and then for the receive cards behind them.
 * findSendCard drops the known boxes and asks for new ones, stopFindSendCard ends that search, and
 * startFindRecvCard and findRecvCard need at least one box in the list before they send. The
 * replies come in elsewhere and fill the lists that the later steps read. Which card query is used
 * depends on the working mode and on the oldest firmware among the boxes.
 */
#include "MediaCrate.h"

#include "SocketLink.h"
#include "WorkingMode.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

constexpr uchar kFindSendCardCommand = 0x80;
constexpr uchar kFindSendCardStart = 1;
constexpr uchar kFindSendCardStop = 0;
constexpr uchar kRecvCardOlderFirmware = 1;
constexpr uchar kRecvCardNewerFirmware = 3;
constexpr uchar kRecvCardW1 = 5;
constexpr int kRecvCardQueries = 4;
// Box firmware from 2.2.29 on knows sub-code 3 and the card queries.
constexpr int kNewerFirmwareVersion = 20229;
// Boxes of these models never count as newer firmware, whatever they report.
constexpr int kNeverNewerVersion = 999999;

// The model of the last box alone sets the threshold. The names match as substrings, so a longer
// model text that contains KV-WXM counts as well.
int firmwareThreshold(const SendCardInfo& lastBox)
{
    static const QStringList olderModels{"KV_WX0", "KV-WX0", "KV_WXM", "KV-WXM"};
    const QString& model = lastBox.playerBox.model;
    const bool older = std::any_of(olderModels.begin(), olderModels.end(),
                                   [&model](const QString& name) { return model.contains(name); });
    return older ? kNeverNewerVersion : kNewerFirmwareVersion;
}

} // namespace

// The oldest box decides for all, because the queries go to every box at one address: with
// versions 20231 and 20228 the minimum 20228 is below 20229 and the answer is false. The list must
// exist and hold a box, as constLast is read without a check.
bool MediaCrate::boxesHaveNewerFirmware() const
{
    int oldest = INT_MAX;
    for (const SendCardInfo* box : qAsConst(*m_sendCards))
        oldest = std::min(oldest, box->versionNumber());
    return oldest >= firmwareThreshold(*m_sendCards->constLast());
}

void MediaCrate::findSendCard(int)
{
    if (m_sendCards)
        clearSendCardList();
    // W1 cards are searched box by box, so a new search starts again at index 0 with no search
    // running.
    if (m_workingMode == WorkingPlayerBoxW1) {
        clearUnitBoxList();
        m_boxIndexW1 = 0;
        m_findingW1 = false;
    }
    sendCmdPackage(kFindSendCardCommand, &kFindSendCardStart, 1, ComSendNow, kDiscoveryAddress, 0, 0);
}

void MediaCrate::stopFindSendCard()
{
    if (m_workingMode == WorkingPlayerBoxW1) {
        if (auto* socket = dynamic_cast<SocketLink*>(m_sender.communication()))
            socket->setNeedFindRecvCardFlagW1(false);
    }
    sendCmdPackage(kFindSendCardCommand, &kFindSendCardStop, 1, ComSendNow, kDiscoveryAddress, 0, 0);
}

void MediaCrate::startFindRecvCard()
{
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    if (!w1)
        clearUnitBoxList();
    // Outside W1 mode the cards are already cleared here, so a search without boxes still leaves
    // the card list empty.
    if (!m_sendCards || m_sendCards->isEmpty())
        return;
    uchar subCode = kRecvCardW1;
    if (!w1) {
        // The replies count the cards afresh.
        if (m_unitCounts)
            qDeleteAll(*m_unitCounts);
        delete m_unitCounts;
        m_unitCounts = nullptr;
        subCode = boxesHaveNewerFirmware() ? kRecvCardNewerFirmware : kRecvCardOlderFirmware;
    }
    sendCmdPackage(kFindRecvCardCommand, &subCode, 1, ComSendNewBatchAndStart, kDiscoveryAddress, 0, 0);
}

void MediaCrate::findRecvCard(int mode)
{
    if (!m_sendCards || m_sendCards->isEmpty() || !boxesHaveNewerFirmware())
        return;
    for (int query = 0; query < kRecvCardQueries; ++query) {
        const uchar payload[] = {uchar(mode), uchar(query), 0};
        // The four queries form one batch: query 0 opens it, 1 and 2 are appended, and 3 is
        // appended and starts the sending.
        const ComSendMode sendMode = query == 0                      ? ComSendNewBatch
                                     : query == kRecvCardQueries - 1 ? ComSendAppendAndStart
                                                                     : ComSendAppend;
        sendCmdPackage(kFindRecvCardCommand, payload, sizeof payload, sendMode, kDiscoveryAddress, 0, 0);
    }
}
