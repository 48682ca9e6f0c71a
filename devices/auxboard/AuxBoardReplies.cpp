/*
 * Turns frames received over raw Ethernet or serial into changes of the card lists and signals to
 * the user interface. Each transport checks the length and strips its header; then both meet in
 * takeReply, which fills m_reply, acceptFromCard, which compares the MAC, and processReturnData,
 * which acts on the reply code. m_busy links replies to commands: unless it is 1, a card's reply
 * is dropped. Answers about the sending cards themselves take a shorter way, straight from the
 * serial frame into m_sendCards.
 */
#include "AuxBoard.h"

#include "CardMacText.h"
#include "RawEtherLink.h"
#include "SerialLink.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// These three are compared with byte 6 of a serial frame that came through a sending card.
constexpr uchar kSendCardAnswer = 0x80;
constexpr uchar kSendCardAudio = 0x99;
constexpr uchar kCardReply = 0xC0;
// A reply holds at least the card's MAC and its reply code.
constexpr int kShortestReply = 7;
// Counted from the start of m_reply, not of the frame: bytes 0-5 are the MAC, byte 6 the code, and
// the data follows from byte 7.
constexpr int kReplyCode = 6;
constexpr int kReplyData = 7;
// A sending card's answer: versions at 7-9, its parameter block from byte 10.
constexpr int kSendCardBlock = 10;
constexpr int kSendCardAnswerLength = kSendCardBlock + int(SendCardParameterBlock::kSize);

} // namespace

// Expects the frame in m_rawReceive already, with len counting its header too. The lower limit
// guarantees a full MAC and code behind the header.
void AuxBoard::receiveRaveRadData(int len, int which)
{
    RawEtherLink* raw = rawLink();
    if (!raw)
        return;
    if (len < kRawHeaderLength + kShortestReply || len > kReplySize) {
        qDebug() << "AuxBoard: raw reply of" << len << "bytes dropped";
        return;
    }
    which == 0 ? raw->setRecvBufA(m_rawReceive, len, true) : raw->setRecvBufB(m_rawReceive, len, true);
    if (takeReply(m_rawReceive + kRawHeaderLength, len - kRawHeaderLength))
        acceptFromCard(m_rawReceive[9]);
}

void AuxBoard::readMyCom(unsigned char* frame, int len)
{
    if (m_commMode == CommSerialDirect) {
        takeSerialCardReply(frame, len);
        return;
    }
    // More than 6 bytes are needed, since byte 6 selects the branch below.
    if (m_commMode != CommSerialViaSendCard || len <= kReplyCode)
        return;
    // One byte carries both: 0x23 means port 2 and sending card 3. They are stored before the
    // dispatch because takeSearchReply records them as the card's location.
    m_replyPort = frame[4] >> 4;
    m_replySendCard = frame[4] & 0x0F;
    switch (frame[6]) {
    case kSendCardAnswer:
        takeSendCardAnswer(frame, len);
        break;
    case kSendCardAudio:
        takeSendCardAudio(frame, len);
        break;
    case kCardReply:
        takeSerialCardReply(frame, len);
        break;
    default:
        break;
    }
}

// Serves direct and relayed replies alike. The length test comes before the subtraction, so
// takeReply gets at least a MAC and a code.
void AuxBoard::takeSerialCardReply(const uchar* frame, int len)
{
    if (len < kSerialReplyOffset + kShortestReply) {
        qDebug() << "AuxBoard: serial reply of" << len << "bytes dropped";
        return;
    }
    if (takeReply(frame + kSerialReplyOffset, len - kSerialReplyOffset))
        acceptFromCard(frame[7]);
}

// An oversized reply is refused before anything is cleared, so m_reply then still holds the
// previous one.
bool AuxBoard::takeReply(const uchar* source, int length)
{
    if (length > kReplySize) {
        qDebug() << "AuxBoard: reply of" << length << "bytes dropped";
        return false;
    }
    // Cleared whole, so that a short reply reads zeros where its bytes end.
    std::memset(m_reply, 0, sizeof m_reply);
    std::memcpy(m_reply, source, size_t(length));
    return true;
}

// A reply refused here leaves m_busy as it is, so the command goes on waiting for the right card.
void AuxBoard::acceptFromCard(uchar replyCode)
{
    // Search replies come from every card; every other reply only from the current one.
    if (replyCode != FindMulFuncCard && std::memcmp(m_reply, m_cardMac, sizeof m_cardMac) != 0) {
        qDebug() << "mac error!!!";
        return;
    }
    processReturnData();
}

// Search replies leave m_busy at 1, so that further cards can answer the same search; the other
// handled codes end the wait. An unknown code does not end it.
void AuxBoard::processReturnData()
{
    const uchar code = m_reply[kReplyCode];
    if (m_busy != 1) {
        qDebug() << "AuxBoard: reply" << Qt::hex << code << "dropped: no command waits for it";
        return;
    }
    switch (code) {
    case FindMulFuncCard:
        takeSearchReply();
        break;
    case FuncCardAudioState:
    case TimingTaskSwitchClose:
        takeOperatorReply(MulFuncCardCMD(code), 2);
        break;
    case SingleRelayState:
        takeOperatorReply(SingleRelayState, 3);
        break;
    case SaveParaToMulFuncCard:
    case CorrectionTime:
    case TimingTaskList:
    case SensorDetection:
    case TimingTaskSwitchReset:
        takeOperatorReply(MulFuncCardCMD(code), 1);
        break;
    case ReadDetectionParam:
        // Copied from the start of the reply, MAC and code included, unlike the timing data below,
        // which starts at byte 7.
        std::memcpy(m_sensorReadings.bytes, m_reply, sizeof m_sensorReadings.bytes);
        m_busy = 0;
        emit signalRecvDetectionInfo(m_sensorReadings);
        break;
    case RefreshTimingParam: {
        MulFuncCardRefreshTimeData data;
        std::memcpy(&data, m_reply + kReplyData, sizeof data);
        // Cleared before the signal, so a directly connected slot already finds no command
        // waiting.
        m_busy = 0;
        emit signalRefreshcurrentFuncCard(data);
        break;
    }
    default:
        qDebug() << "AuxBoard: reply" << Qt::hex << code << "ignored";
        break;
    }
}

// dataBytes is how many bytes after the code belong to the result. Receivers get a pointer into
// m_reply, not a copy, and must read it during the call, as the next reply overwrites it. They run
// before the card's stored state is updated.
void AuxBoard::takeOperatorReply(MulFuncCardCMD code, int dataBytes)
{
    m_busy = 0;
    emit signalReturnOperatorRet(code, m_reply + kReplyData, dataBytes);
    updateReturnOperator(code, m_reply + kReplyData, dataBytes);
}

// A first data byte of 0 leaves the card unchanged. Only the entry in m_foundCards is updated, not
// its twin in m_storedCards.
void AuxBoard::updateReturnOperator(MulFuncCardCMD code, const uchar* data, int len)
{
    if (len <= 0 || data[0] == 0)
        return;
    LocalMulFuncCardInfo* card = foundCardWithCurrentMac();
    if (!card)
        return;
    if (code == FuncCardAudioState && len > 1)
        card->info.audioState = data[1];
    if (code == SingleRelayState && len > 2) {
        // The data bytes go in reversed: data 1, 0, 4 is passed on as 4, 0, 1.
        powerBitSet(&card->info.powerStates, data[2], data[1], data[0]);
        qDebug() << "AuxBoard::updateReturnOperator" << 877 << "power:" << card->info.powerStates;
    }
}

// Null when no found card has the current MAC. The pointer leads into the list, so it must not be
// kept across changes to m_foundCards.
LocalMulFuncCardInfo* AuxBoard::foundCardWithCurrentMac()
{
    for (LocalMulFuncCardInfo& card : m_foundCards) {
        if (sameMac(card.info.mac, m_cardMac))
            return &card;
    }
    return nullptr;
}

// Both pointers must lead to a full MAC, as its whole length is compared.
bool AuxBoard::sameMac(const uchar* one, const uchar* other)
{
    return std::memcmp(one, other, sizeof MulFuncCardInfo::mac) == 0;
}

// The name a card's record and file go by: the one it had, else its short text
// while no other card known by its record has that, else its full text. Two cards never share a name,
// and so never one file.
QString AuxBoard::nameOfCard(const uchar* mac)
{
    const auto known = [&](const QList<LocalMulFuncCardInfo>& cards) {
        return std::find_if(cards.cbegin(), cards.cend(), [&](const LocalMulFuncCardInfo& card) {
            // The record's MAC counts only if it fits the card's name; otherwise it says nothing
            // about who owns that name.
            return hasOwnRecord(card) && sameMac(card.info.mac, mac);
        });
    };
    for (const QList<LocalMulFuncCardInfo>* cards : {&m_foundCards, &m_storedCards}) {
        const auto same = known(*cards);
        if (same != cards->cend())
            return same->mCardMac;
    }
    const QString shortText = CardMacText::of(mac);
    // An entry without its own record does not block the name. A card whose record file was lost
    // thus gets its short text back, and with it the name and remarks stored under it.
    const auto takenBy = [&](const LocalMulFuncCardInfo& card) {
        return card.mCardMac == shortText && hasOwnRecord(card) && !sameMac(card.info.mac, mac);
    };
    const bool taken = std::any_of(m_foundCards.cbegin(), m_foundCards.cend(), takenBy)
                       || std::any_of(m_storedCards.cbegin(), m_storedCards.cend(), takenBy);
    if (!taken)
        return shortText;
    const QString fullText = CardMacText::full(mac);
    qWarning().noquote() << "AuxBoard: another card already goes by" << shortText << "; the card" << fullText
                         << "goes by its full MAC and its own file";
    return fullText;
}

// Builds a fresh entry from the reply, adds what the user had entered for that card, and puts it
// into both lists. The name comes first, because the stored entry is looked up by it.
void AuxBoard::takeSearchReply()
{
    LocalMulFuncCardInfo record;
    std::memcpy(&record.info, m_reply, sizeof record.info);
    record.mCardMac = nameOfCard(record.info.mac);
    record.otherName = record.mCardMac;
    // Behind sending cards the one that relayed the answer says where the card is.
    record.mSendCardAddr = uchar(m_commMode == CommSerialViaSendCard ? m_replySendCard : m_sendCardAddr);
    record.mSendCardPort = uchar(m_replyPort);
    // Defaults for a card not seen before: slot i belongs to relay i and has no text.
    for (int i = 0; i < LocalMulFuncCardInfo::kRemarks; ++i)
        record.powerRemark[size_t(i)] = {i, QString()};
    for (const LocalMulFuncCardInfo& stored : qAsConst(m_storedCards)) {
        if (stored.mCardMac == record.mCardMac) {
            record.indexFile = stored.indexFile;
            record.otherName = stored.otherName;
            record.powerRemark = stored.powerRemark;
            break;
        }
    }
    bool replaced = false;
    // Matched by MAC bytes, so a card that answers again replaces its entry instead of being
    // listed twice.
    for (LocalMulFuncCardInfo& found : m_foundCards) {
        if (sameMac(found.info.mac, record.info.mac)) {
            found = record;
            replaced = true;
        }
    }
    // One serial search asks each card once: a second answer is another card.
    const bool serial = m_commMode == CommSerialDirect || m_commMode == CommSerialViaSendCard;
    if (replaced && serial && !m_repeatedMacs.contains(record.mCardMac)) {
        qDebug() << "AuxBoard: more than one card answered with the MAC" << record.mCardMac;
        m_repeatedMacs << record.mCardMac;
    }
    if (!replaced)
        m_foundCards.append(record);
    setFuncCardMac(m_reply);
    // Overwrites the stored entry whole, so it must come after its name and remarks were copied
    // into record.
    updateLocalMulFuncCardList(record);
    if (m_commMode == CommSerialViaSendCard)
        emit signalRecvLocalFuncCard();
    else
        emit signalUpdateMulFuncCardInfo();
}

// The length test covers the versions and the whole parameter block copied below.
void AuxBoard::takeSendCardAnswer(const uchar* frame, int len)
{
    if (len < kSendCardAnswerLength) {
        qDebug() << "AuxBoard: sending-card answer of" << len << "bytes dropped";
        return;
    }
    SendCardInfo card;
    // Without a serial link the port number from before is used.
    if (SerialLink* serial = serialLink())
        m_comPort = serial->comSend()->foundPort();
    card.comPort = uchar(m_comPort);
    card.main_version = frame[7];
    card.hardware_version = frame[8];
    card.firmware_version = frame[9];
    card.card_addr = frame[4] & 0x0F;
    std::memcpy(&card.parameterBlock(), frame + kSendCardBlock, SendCardParameterBlock::kSize);
    // The first answer from an address stays; a later one neither changes the entry nor emits the
    // signal.
    for (const SendCardInfo& listed : qAsConst(m_sendCards)) {
        if (listed.card_addr == card.card_addr)
            return;
    }
    m_sendCards.append(card);
    emit signalUpdateSendCard();
}

// Ten bytes are needed to reach byte 9, and a 0 in byte 7 drops the answer. An address not in the
// list changes nothing.
void AuxBoard::takeSendCardAudio(const uchar* frame, int len)
{
    if (len < 10 || frame[7] == 0)
        return;
    for (SendCardInfo& card : m_sendCards) {
        if (card.card_addr == (frame[4] & 0x0F)) {
            card.audio_channel = frame[9];
            card.audio_working_status = frame[8];
        }
    }
}

// Returns 0 when an entry of the same name was replaced and -1 when the card was added; -1 is no
// error.
int AuxBoard::updateLocalMulFuncCardList(const LocalMulFuncCardInfo& card)
{
    for (LocalMulFuncCardInfo& stored : m_storedCards) {
        if (stored.mCardMac == card.mCardMac) {
            stored = card;
            return 0;
        }
    }
    m_storedCards.append(card);
    return -1;
}

// Adds an entry that has only this name, without looking for an equal one.
int AuxBoard::updateLocalMulFuncCardList(const QString& otherName)
{
    LocalMulFuncCardInfo card;
    card.otherName = otherName;
    m_storedCards.append(card);
    return -1;
}

// mac is the card's text name, not its bytes. Both lists are changed because saving writes the
// found cards, while a new search takes the name from the stored ones. A card that is only stored
// is left alone.
void AuxBoard::setFuncCardotherName(const QString& mac, const QString& name)
{
    const auto hasMac = [&](const LocalMulFuncCardInfo& card) { return card.mCardMac == mac; };
    const auto found = std::find_if(m_foundCards.begin(), m_foundCards.end(), hasMac);
    if (found == m_foundCards.end())
        return;
    found->otherName = name;
    const auto stored = std::find_if(m_storedCards.begin(), m_storedCards.end(), hasMac);
    if (stored != m_storedCards.end())
        stored->otherName = name;
}

// Replaces all texts at once: a relay missing from the map gets an empty one, so {2: "Fan"} clears
// every other slot. The relay numbers stay.
void AuxBoard::updatePowerRemark(const QMap<int, QString>& remarks)
{
    LocalMulFuncCardInfo* found = foundCardWithCurrentMac();
    if (!found)
        return;
    const auto setTexts = [&](LocalMulFuncCardInfo& card) {
        for (int i = 0; i < LocalMulFuncCardInfo::kRemarks; ++i)
            card.powerRemark[size_t(i)].second = remarks.value(i);
    };
    setTexts(*found);
    for (LocalMulFuncCardInfo& stored : m_storedCards) {
        if (stored.mCardMac == found->mCardMac) {
            setTexts(stored);
            return;
        }
    }
}
