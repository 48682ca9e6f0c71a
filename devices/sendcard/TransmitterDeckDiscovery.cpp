// The searches for sending and receiving cards, their stop and apply commands,
// and the link test.
#include "TransmitterDeck.h"

#include "ICommunication.h"
#include "SendCardCodes.h"

#include <algorithm>

using namespace SendCardCodes;

namespace {

constexpr int kEveryRecvCard = CmdPackage::kEveryRecvCard;
// From this version on (main x 10000 + hardware x 100 + firmware) the cards count
// their receiving cards per port; older ones make every receiving card answer.
constexpr int kFirstCountingVersion = 20299;
constexpr uchar kCountPerPort = 3;
constexpr uchar kAnswerEach = 1;
constexpr uchar kLinkTestPattern[] = {0xFF, 0x9F, 0x80, 0x01};

} // namespace

// The old list is dropped and the stop flag cleared before the search frame goes out, so the state
// is ready when the first card answers.
void TransmitterDeck::findSendCard(int /*mode*/)
{
    clearSendCardList();
    m_findStopped = false;
    openCom();
    const uchar on = 0x01;
    sendNewBatch(kSearchSendCard, &on, 1, kEveryCard, 0, 0);
}

// Stopping uses the search command itself with a 0 in place of the 1.
void TransmitterDeck::stopFindSendCard()
{
    const uchar off = 0x00;
    sendNewBatch(kSearchSendCard, &off, 1, kEveryCard, 0, 0);
    m_findStopped = true;
}

// The lists are emptied even if there are no sending cards to ask. One mode is used for all cards,
// so the oldest card decides: with 2.3.0 (20300) and 2.1.5 (20105) the minimum is below 20299, and
// both are told to let each receiving card answer.
void TransmitterDeck::startFindRecvCard()
{
    clearUnitBoxList();
    clearUnitBoxCountList();
    if (!hasSendCards())
        return;
    const auto oldest = std::min_element(m_sendCards->cbegin(), m_sendCards->cend(),
                                         [](const SendCardInfo* a, const SendCardInfo* b) {
                                             return a->versionNumber() < b->versionNumber();
                                         });
    openCom();
    sendToEveryCard(kSearchRecvCard, (*oldest)->versionNumber() >= kFirstCountingVersion ? kCountPerPort : kAnswerEach);
}

// The two halves are separate batches, each started at once, with the half's number in the second
// byte.
void TransmitterDeck::findRecvCard(int kind)
{
    if (!hasSendCards())
        return;
    for (uchar half : {0, 1}) {
        const uchar payload[3] = {uchar(kind), half, 0};
        sendNewBatch(kSearchRecvCard, payload, 3, kEveryCard, 0, 0);
    }
}

// A stop asked for from outside starts with a fresh retry count. The retries call
// mFuncStopFindRecvCard directly, because a reset there would let them go on without end.
void TransmitterDeck::stopFindRecvCard(int mode)
{
    m_stopRetryCount = 0;
    mFuncStopFindRecvCard(mode);
}

void TransmitterDeck::mFuncStopFindRecvCard(int mode)
{
    constexpr int kRepeats = 3;
    // The first attempt runs with a count of 0 and the retries with 1, 2 and 3, so a card that
    // stays silent sees the stop four times in all.
    if (m_stopRetryCount > kRepeats || !hasSendCards())
        return;
    m_stopAcknowledged.clear();
    m_stopMode = mode;
    openCom();
    // Each address is marked as unanswered before the frames are handed over;
    // slotCheckStopFindState reads these marks when the timer has run out.
    for (const SendCardInfo* card : qAsConst(*m_sendCards))
        m_stopAcknowledged.insert(card->card_addr, false);
    sendToEveryCard(kSearchRecvCard, uchar(mode));
    if (checksAcknowledgements(mode))
        m_stopCheck.start(m_timings.stopCheckMs);
}

void TransmitterDeck::slotCheckStopFindState()
{
    const QList<bool> acknowledged = m_stopAcknowledged.values();
    if (std::all_of(acknowledged.cbegin(), acknowledged.cend(), [](bool done) { return done; }))
        return;
    ++m_stopRetryCount;
    mFuncStopFindRecvCard(m_stopMode);
}

// Resets the counters and sends the first frame itself; the later ones come from the timer. A
// count of -1 means to go on until stopped.
void TransmitterDeck::communicateTest(int count, int interval)
{
    m_linkTestCount = count;
    m_linkTestInterval = interval;
    m_linkTestSent = 0;
    m_linkTestAnswers = 0;
    m_linkTestPortToggle = 1;
    openCom();
    slotCommunicateTest();
}

void TransmitterDeck::slotCommunicateTest()
{
    if (!hasSendCards())
        return;
    m_testPattern.fill(0);
    std::copy(std::begin(kLinkTestPattern), std::end(kLinkTestPattern), m_testPattern.begin());
    // The toggle starts at 1, so the frames alternate between ports 1, 0, 1 and so on.
    const int port = m_linkTestPortToggle % 2 ? 1 : 0;
    sendNewBatch(kLinkTest, m_testPattern.data(), int(sizeof kLinkTestPattern), kEveryCard, port, kEveryRecvCard);
    ++m_linkTestSent;
    ++m_linkTestPortToggle;

    if (m_linkTestCount == -1) {
        emit sendPkgNum(m_linkTestSent);
        if (!m_linkTestStopped)
            m_linkTestNext.start(m_linkTestInterval);
    } else if (m_linkTestSent < m_linkTestCount) {
        m_linkTestNext.start(m_linkTestInterval);
    } else {
        // After the last frame there is a pause before the report, so late answers are still
        // counted.
        m_linkTestReport.start(m_timings.linkTestReportMs);
    }
}

void TransmitterDeck::reportCommunicateTestRst()
{
    emit reportCommTestRst(m_linkTestAnswers);
}

// Needs a list of sending cards, which the callers check beforehand. The frames form one batch
// that is set going by the signal, unlike sendNewBatch, which starts its frame itself.
void TransmitterDeck::sendToEveryCard(uchar command, uchar payload)
{
    m_sender.newBatch();
    for (const SendCardInfo* card : qAsConst(*m_sendCards))
        m_sender.sendCmdPackage(command, &payload, 1, ComSendAppend, card->card_addr, kEveryPort, kEveryRecvCard);
    emit signalSendPagea(0, 1);
}

void TransmitterDeck::sendNewBatch(uchar command, const uchar* payload, int length, int sendCard, int port,
                                   int recvCardIndex)
{
    m_sender.sendCmdPackage(command, payload, length, ComSendNewBatchAndStart, sendCard, port, recvCardIndex);
}
