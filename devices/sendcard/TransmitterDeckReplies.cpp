// The reply dispatcher: every answer of the cards becomes records and signals.
#include "TransmitterDeck.h"

#include "FrameReassembler.h"
#include "SendCardCodes.h"

#include <QtEndian>
#include "SerialLink.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

using namespace SendCardCodes;

namespace {

// Sub-codes of the receiving-card answers.
constexpr uchar kReadBack = 1;
// Asked for with the same reply code as the other sub-codes here; the data is one 16-bit word for
// each port.
constexpr uchar kPortCounts = 3;
constexpr uchar kPositions = 4;
constexpr uchar kCountedParametersA = 6;
constexpr uchar kCountedParametersB = 7;

// A read-back answer names at byte 8 what follows from byte 9.
constexpr int kReadBackKind = 8;
constexpr int kReadBackData = 9;

constexpr int kPorts = 8;
constexpr int kCountMask = 0x07FF;       // counts and positions: 11 bits on the wire
constexpr int kEntryCountMask = 0x3FFF;
// Bytes of one entry: port, box number, three version bytes, then start x, start y, width and
// height as 16-bit words, low byte first.
constexpr int kPositionEntry = 13;
constexpr int kPositionsStart = 10;
constexpr int kSendCardVersion = 7;      // three version bytes, then the parameter block
constexpr int kSendCardBlock = 10;
// A record image from a receiving card carries 2 at its byte 18.
constexpr int kImageMark = 18;
constexpr uchar kImageMarkValue = 2;
constexpr int kSingleImage = 7;          // one receiving card answered: its image from byte 7
constexpr int kCountedImage = 8;         // one image for every counted card: from byte 8
constexpr int kCrcLength = 2;

// The answer no longer than the shortest frame: its reply code, or -1.
int shortAnswerCode(const uchar* frame, int received)
{
    // The length test comes first, so the header bytes are read only when at least kMinFrame bytes
    // arrived. The frame's own length field must also equal kMinFrame; a longer frame that failed
    // to parse gives -1.
    const bool shortFrame = received >= FrameReassembler::kMinFrame && frame[0] == CmdPackage::kStart1
                            && frame[1] == CmdPackage::kStart2
                            && qFromLittleEndian<quint16>(frame + 2) == FrameReassembler::kMinFrame;
    return shortFrame ? frame[6] : -1;
}

} // namespace

// Copies the received bytes into m_replyBuffer, which the handlers below read at fixed offsets,
// and passes a parsed reply to dispatch. A link-test answer may also come as a shortest frame that
// does not parse, so that case is tried second.
void TransmitterDeck::readMyCom(unsigned char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const int received = std::min(size, kFrameBufferSize);
    // Clears what a longer earlier answer left behind; a handler that reads past the end of a
    // short answer then finds zeros instead of old data.
    m_replyBuffer.fill(0);
    std::memcpy(m_replyBuffer.data(), buffer, size_t(received));
    CmdReply reply;
    if (reply.parse(m_replyBuffer.data(), received))
        dispatch(reply);
    else if (shortAnswerCode(m_replyBuffer.data(), received) == kLinkTest)
        countLinkTestAnswer();
}

// Chooses by reply code first and, for receiving-card answers, by sub-code second. Codes without a
// case are dropped silently.
void TransmitterDeck::dispatch(const CmdReply& reply)
{
    const uchar* frame = m_replyBuffer.data();
    switch (reply.replyCode()) {
    case kSearchSendCard:
        recordSendCard(reply);
        break;
    case kSearchRecvCard:
        switch (reply.subCode()) {
        case kReadBack:
            // The kind byte decides the handler, and both get the data from byte 9 on. The
            // register handler requests the row table itself, so the second branch usually answers
            // a request sent from the first.
            if (frame[kReadBackKind] == kReadBackRegisters)
                processScreenPara_readBack(frame + kReadBackData);
            else if (frame[kReadBackKind] == kReadBackRowTable)
                processRowPythonTable(frame + kReadBackData);
            break;
        case kPortCounts:
            recordPortCounts(reply);
            break;
        case kPositions:
            recordPositions(reply);
            break;
        case kCountedParametersA:
        case kCountedParametersB:
            // The image starts at byte 8, so its mark is at frame byte 8 + 18 = 26. m_unitCounts
            // must already exist, because recordCountedCards walks it without a test of its own.
            if (frame[kCountedImage + kImageMark] == kImageMarkValue && m_unitCounts)
                recordCountedCards(frame + kCountedImage);
            break;
        default:
            // Here the image starts one byte earlier, which puts the mark at frame byte 7 + 18 =
            // 25. Any sub-code not listed above ends up here, and the mark alone decides whether
            // it is taken as an image.
            if (frame[kSingleImage + kImageMark] == kImageMarkValue)
                recordSingleCard(reply, frame + kSingleImage);
            break;
        }
        break;
    case kAcknowledge:
        if (reply.subCode() == kSearchRecvCard)
            acknowledgeStop(reply.sendCard());
        break;
    case kLinkTest:
        countLinkTestAnswer();
        break;
    default:
        break;
    }
}

// Adds one record for each new card address. A repeated answer still refreshes m_comPort, but it
// adds no record and emits no signal.
void TransmitterDeck::recordSendCard(const CmdReply& reply)
{
    if (!m_sendCards)
        m_sendCards = new QList<SendCardInfo*>;
    if (m_link)
        m_comPort = m_link->comSend()->foundPort();
    const int address = reply.sendCard();
    const bool known = std::any_of(m_sendCards->cbegin(), m_sendCards->cend(),
                                   [address](const SendCardInfo* card) { return card->card_addr == address; });
    if (known)
        return;
    const uchar* frame = m_replyBuffer.data();
    auto* card = new SendCardInfo;
    card->comPort = uint8_t(m_comPort);
    card->card_addr = uint8_t(address);
    card->main_version = frame[kSendCardVersion];
    card->hardware_version = frame[kSendCardVersion + 1];
    card->firmware_version = frame[kSendCardVersion + 2];
    // The versions take bytes 7 to 9, so the block starts at byte 10 and is copied as it came.
    std::memcpy(&card->parameterBlock(), frame + kSendCardBlock, SendCardParameterBlock::kSize);
    m_sendCards->append(card);
    qDebug("TransmitterDeck: sending card %d, version %d.%d.%d", address, card->main_version,
           card->hardware_version, card->firmware_version);
    emit signalFoundSendCard(m_sendCards->size());
}

void TransmitterDeck::recordPortCounts(const CmdReply& reply)
{
    // Every sending card answers for its own ports: the counts of the others stay,
    // a port counted again is updated in place, and a port of the answering card
    // that now counts none loses its record. A new search starts from none.
    if (!m_unitCounts)
        m_unitCounts = new QList<UnitBoxCountInfo*>;
    // Each port has two bytes, low byte first: port 3 is read from data bytes 6 and 7, and the
    // mask keeps the low 11 bits.
    const auto countOf = [&reply](int port) {
        return qFromLittleEndian<quint16>(reply.data() + 2 * port) & kCountMask;
    };
    // A partition rather than a remove, because the rejected pointers must stay intact behind the
    // split to be deleted there. Being stable, it also keeps the order of the counts that remain.
    const auto uncounted = std::stable_partition(m_unitCounts->begin(), m_unitCounts->end(),
                                                 [&](const UnitBoxCountInfo* c) {
                                                     return c->sendCardAddr != reply.sendCard() || countOf(c->port) != 0;
                                                 });
    // Delete before erase: after the erase the list no longer holds these pointers.
    std::for_each(uncounted, m_unitCounts->end(), [](UnitBoxCountInfo* c) { delete c; });
    m_unitCounts->erase(uncounted, m_unitCounts->end());
    for (int port = 0; port < kPorts; ++port) {
        const int count = countOf(port);
        if (count == 0)
            continue;
        const auto same = std::find_if(m_unitCounts->begin(), m_unitCounts->end(), [&](const UnitBoxCountInfo* c) {
            return c->sendCardAddr == reply.sendCard() && c->port == port;
        });
        // Reuses the record already in the list, so its place and address stay the same; only a
        // new one is appended.
        UnitBoxCountInfo* counted = same != m_unitCounts->end() ? *same : new UnitBoxCountInfo;
        *counted = {uint8_t(reply.recvCardIndex()), uint8_t(reply.sendCard()), uint8_t(port), uint8_t(count)};
        if (same == m_unitCounts->end())
            m_unitCounts->append(counted);
        // Emitted for each port with a count, updated or new, with the list size at that moment.
        emit signalFoundRecvCard(m_unitCounts->size());
    }
}

void TransmitterDeck::recordPositions(const CmdReply& reply)
{
    if (!m_unitBoxes)
        return;
    // The count field could name up to 16383 entries; only those that arrived are read.
    const int arrived = std::max(0, (reply.length() - kCrcLength - kPositionsStart) / kPositionEntry);
    const int entries = std::min(qFromLittleEndian<quint16>(reply.data()) & kEntryCountMask, arrived);
    for (int i = 0; i < entries; ++i) {
        const uchar* entry = m_replyBuffer.data() + kPositionsStart + i * kPositionEntry;
        // Starts at 1 because recordCountedCards puts a copy of the current record at index 0. The
        // loop does not stop at a match, so every record with the same sending card, port and box
        // number is updated.
        for (int r = 1; r < m_unitBoxes->size(); ++r) {
            UnitBoxPara* record = m_unitBoxes->at(r);
            if (record->mSendNum != reply.sendCard() || record->mPortNum != entry[0] || record->boxNum != entry[1])
                continue;
            std::copy(entry + 2, entry + 5, record->version);
            record->boxStartX = qFromLittleEndian<quint16>(entry + 5) & kCountMask;
            record->boxStartY = qFromLittleEndian<quint16>(entry + 7) & kCountMask;
            record->boxWidth = qFromLittleEndian<quint16>(entry + 9) & kCountMask;
            record->boxHeight = qFromLittleEndian<quint16>(entry + 11) & kCountMask;
        }
    }
}

// Rebuilds the whole list from a single image: each counted card gets its own record parsed from
// the same bytes, differing in its address fields. The outer loop orders the records by port.
// Counts of 2 on port 0 and 1 on port 1 give box numbers 0, 1 and then 0 again, behind the copy at
// the front.
void TransmitterDeck::recordCountedCards(const uchar* raw)
{
    clearUnitBoxList();
    QList<UnitBoxPara*>* list = unitBoxList();
    for (int port = 0; port < kPorts; ++port) {
        for (const UnitBoxCountInfo* counted : qAsConst(*m_unitCounts)) {
            if (counted->port != port)
                continue;
            for (int j = 0; j < counted->count; ++j)
                list->append(newRecord(raw, j, counted->sendCardAddr, port));
        }
    }
    list->prepend(new UnitBoxPara(*m_current));
}

// Updates the record matchCard finds, without a signal, or appends a new one. The first record of
// an empty list also becomes the current record.
void TransmitterDeck::recordSingleCard(const CmdReply& reply, const uchar* raw)
{
    QList<UnitBoxPara*>* list = unitBoxList();
    const bool first = list->isEmpty();
    const int found = first ? -1 : matchCard(*list, raw);
    if (found >= 0) {
        analysisPara(list->at(found), raw);
        return;
    }
    UnitBoxPara* record = newRecord(raw, reply.recvCardIndex(), reply.sendCard(), reply.port());
    list->append(record);
    emit signalFoundRecvCard(list->size());
    if (!first)
        return;
    *m_current = *record;
    // Done after the copy into m_current, so these three values go to the record in the list
    // alone.
    if (hasSendCards()) {
        const SendCardInfo* sendCard = m_sendCards->first();
        record->mRedCali = sendCard->color_r_temp;
        record->mGreenCali = sendCard->color_g_temp;
        record->mBlueCali = sendCard->color_b_temp;
    }
}

void TransmitterDeck::acknowledgeStop(int sendCard)
{
    // A card that is not already in m_stopAcknowledged is ignored.
    if (checksAcknowledgements(m_stopMode) && m_stopAcknowledged.contains(sendCard))
        m_stopAcknowledged[sendCard] = true;
}

void TransmitterDeck::countLinkTestAnswer()
{
    // Counts in every mode, but reports the running total only when the link-test count is -1.
    ++m_linkTestAnswers;
    if (m_linkTestCount == -1)
        emit receivePkgNum(m_linkTestAnswers);
}

UnitBoxPara* TransmitterDeck::newRecord(const uchar* raw, int boxNum, int sendCard, int port)
{
    auto* record = new UnitBoxPara{};
    // Parsed before the address fields are set, so that the arguments win over whatever the image
    // put there. The caller takes over the new record; both callers put it in the unit box list.
    analysisPara(record, raw);
    record->boxNum = uint16_t(boxNum);
    record->mSendNum = uint8_t(sendCard);
    record->mPortNum = uint8_t(port);
    return record;
}
