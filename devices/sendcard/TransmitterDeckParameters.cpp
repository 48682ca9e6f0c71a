// The receiving-card parameter writes: the all-parameters, basic-parameters, save and
// whole-screen sequences, the fan-outs of the short commands, and the operations
// that take, convert and store receiving-card records.
#include "TransmitterDeck.h"

#include "BlankingCount.h"
#include "ColorOrderTable.h"
#include "GreyTable.h"
#include "ICommunication.h"
#include "RecvCardCommands.h"
#include "ScanPointChunks.h"
#include "SelectionAddressing.h"
#include "SendCardCodes.h"
#include "SerialLink.h"
#include "UnitBoxDefaults.h"
#include "UnitBoxFields.h"
#include "UnitBoxScanGeometry.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

using namespace SendCardCodes;

namespace {

using RecvCardCommands::kParameterBlock;
using RecvCardCommands::kSave;
using RecvCardCommands::kScreenParameterBlock;
constexpr uchar kApplyAllParameters = 1;
constexpr uchar kApplyBasicParameters = 3;
// The cards take the save frame's byte as they come; 1 reads as "save all".
constexpr uchar kSaveAll = 1;

// Cards whose version reads above 5.1.9 take the register block.
constexpr uint32_t kLastOldVersion = 0x050109;
constexpr int kScreenBlockHeader = 2;

// Packs the three parts so that a plain comparison orders versions by main, then hardware, then
// firmware: 5.1.9 gives 0x050109 and 5.2.0 gives 0x050200, which is higher. This is not the
// decimal number from versionNumber() that the card search compares.
uint32_t versionOf(const SendCardInfo& card)
{
    return uint32_t(card.main_version) << 16 | uint32_t(card.hardware_version) << 8 | card.firmware_version;
}

} // namespace

// Appends the full sequence in a fixed order: geometry, custom scan points, colours, parameter
// blocks with sizes, and the apply command last. The copy is taken before the card size is
// changed, so a refusal can put that back too. The signal is emitted even if appending failed; the
// early returns emit nothing.
int TransmitterDeck::SetUnitBoxPara()
{
    if (!m_current)
        return -1;
    const UnitBoxPara before = *m_current;
    calculateScreenPosByConnect(m_connections);
    takeSmallestCardSize();
    if (!prepareGeometryForSending(before))
        return -1;
    // Custom scan points are left out while the row table read back from the cards is in use.
    if (!m_readback.useReadbackRowPythonTab)
        setUnitBoxParaToSendCard();
    setRGBPosAndColorTemp();
    int result = appendParameterBlocks(m_sendSelect.portIndex, true);
    if (result != -1)
        result = appendApplyFrames(kApplyAllParameters);
    emit signalSendPagea(0, 1);
    return result;
}

// Width and height are minimised separately: cards of 128x64 and 64x128 give 64x64, a size that no
// card need have. The first card replaces the stored size, so an earlier, smaller value does not
// linger. Without any card the record keeps its size. m_current must exist.
void TransmitterDeck::takeSmallestCardSize()
{
    bool first = true;
    for (const RecvCardPosInoListInSend& entry : qAsConst(m_connections)) {
        for (const RecvCardPosInfo& card : entry.recvCardList) {
            const int width = first ? card.width : std::min<int>(m_current->boxWidth, card.width);
            const int height = first ? card.height : std::min<int>(m_current->boxHeight, card.height);
            m_current->boxWidth = uint16_t(width);
            m_current->boxHeight = uint16_t(height);
            first = false;
        }
    }
}

int TransmitterDeck::setBasicScreenParameters()
{
    if (!m_current)
        return -1;
    // The flag covers only the building of the frames and is down again before the signal is
    // emitted.
    m_basicParaSending = true;
    const int result = appendBasicSequence(m_productTest ? 0 : m_sendSelect.portIndex, kApplyBasicParameters);
    m_basicParaSending = false;
    emit signalSendPagea(0, 1);
    return result;
}

// The short variant: no sizes or places are sent, and the apply byte chosen by the caller tells
// the cards what to take over.
int TransmitterDeck::appendBasicSequence(int port, uchar applyKind)
{
    if (!prepareGeometryForSending(*m_current))
        return -1;
    setUnitBoxParaToSendCard();
    setRGBPosAndColorTemp(true);
    const int result = appendParameterBlocks(port, false);
    return result == -1 ? -1 : appendApplyFrames(applyKind);
}

int TransmitterDeck::appendParameterBlocks(int port, bool withSizes)
{
    const SendSelectMode& select = m_sendSelect;
    int result = 0;
    if (isEverySendCard(select.sendCardIndex) && hasSendCards()) {
        // A card that fails does not stop the others; only the last card's result counts.
        for (const SendCardInfo* card : qAsConst(*m_sendCards)) {
            // The frame rate is set per card before its block is built, so each card's block is
            // made with its own work_freq in place.
            m_paraFrameRate = card->work_freq;
            const int blockResult = SetUnitBoxPara(card->card_addr, port, select.recvCardIndex);
            if (!withSizes)
                continue;
            result = blockResult;
            if (result != -1)
                result = select.bySendCard != 0 ? setSizeParameter() : setSizeScreenParameter();
        }
    } else {
        m_paraFrameRate = kDefaultFrameRate;
        // "Every card" without a known list becomes address 0, the same fallback as in
        // appendToSelection.
        const int address = isEverySendCard(select.sendCardIndex) ? 0 : select.sendCardIndex;
        result = SetUnitBoxPara(address, port, select.recvCardIndex);
        if (withSizes && result != -1)
            result = setSizeParameter();
    }
    return result;
}

// The parameter block goes out in any case. Register block, grey table and row table follow only
// if the list holds a newer sending card; one such card is enough, whichever address is being
// written. The result is that of the parameter block alone.
int TransmitterDeck::SetUnitBoxPara(int addr, int port, int index)
{
    if (!m_current)
        return -1;
    const int result = appendParameterBlock(addr, port, index);
    if (!hasNewSendCard())
        return result;
    setNewUnitBoxParaToSendCard();
    setUnitBoxGrayTableToSendCard();
    appendRowTableAfterParameters();
    return result;
}

void TransmitterDeck::sendBasicScreenParameters(int addr, int port, int index)
{
    if (m_current)
        appendParameterBlock(addr, port, index);
}

// m_payload is shared by the frame builders, so it is cleared first to keep bytes of an earlier
// frame out. The geometry is brought up to date before the record is written into it.
int TransmitterDeck::appendParameterBlock(int addr, int port, int index)
{
    m_payload.fill(0);
    calculateOffset(m_current, 2);
    const int length = fillInitPara(m_current, m_payload.data());
    return appendFrame(kParameterBlock, m_payload.data(), length, addr, port, index);
}

// Picks one of three sources: the operator's custom points, the table read back from the cards, or
// a default built without points. The first and last switch the read-back table off, so later
// sends do not fall back to it. The caller has made sure that sending cards exist, as the middle
// branch walks their list.
void TransmitterDeck::appendRowTableAfterParameters()
{
    if (m_customUnitBox) {
        m_readback.useReadbackRowPythonTab = false;
        appendRowPythonTable(&m_customPoints, m_current->boxModuleHeight + 1, 1);
    } else if (readbackRowTableApplies()) {
        for (const SendCardInfo* card : qAsConst(*m_sendCards))
            appendRowTable(kTableFollows, m_readback.mReadbackRowPythonTable, card->card_addr);
    } else {
        m_readback.useReadbackRowPythonTab = false;
        appendRowPythonTable(nullptr, 8, 1);
    }
}

// Returns false if the record cannot be sent; callers then stop before appending anything more.
// The geometry is calculated a second time because vBlank and boxScanHeight have changed since the
// first, and values derived from them must fit what is sent. A width of 0 is raised to 1.
bool TransmitterDeck::prepareGeometryForSending(const UnitBoxPara& before)
{
    calculateOffset(m_current, 2);
    m_current->vBlank = 0;
    m_current->boxScanHeight = m_current->boxScanWidth;
    calculateOffset(m_current, 2);
    if (m_current->boxWidth == 0)
        m_current->boxWidth = 1;
    return !refusedToSend(before);
}

// A block of zeros where the cards divide by the scan would leave them dark: the
// operator is told why, and the record is what it was.
bool TransmitterDeck::refusedToSend(const UnitBoxPara& before)
{
    // Check and restore are one call: an empty text means the record can be sent and was left
    // alone, any other text is the reason shown to the operator.
    const QString why = UnitBoxScanGeometry::undoUnsendable(*m_current, before);
    if (!why.isEmpty())
        emit signalInformation(tr("Zerur"), why);
    return !why.isEmpty();
}

bool TransmitterDeck::hasNewSendCard() const
{
    return hasSendCards() && std::any_of(m_sendCards->cbegin(), m_sendCards->cend(), [](const SendCardInfo* card) {
               return versionOf(*card) > kLastOldVersion;
           });
}

// The number of expected answers is given to the link before the signal is emitted, so it is in
// place when the first receiving card replies.
int TransmitterDeck::SaveUnitBoxPara()
{
    const int result = appendToSelection(kSave, &kSaveAll, 1, m_sendSelect.portIndex);
    // Every receiving card answers the save; without a list one card is counted on.
    if (m_link)
        m_link->setUnitBoxCount(m_unitBoxes ? m_unitBoxes->size() : 1);
    calculateOffset(m_current, 2);
    emit signalSendPagea(0, 1);
    return result;
}

int TransmitterDeck::setAllParameter(int selector)
{
    return sendScreenParameterBlock(selector, true);
}

int TransmitterDeck::setUnitBoxSamePara(int selector)
{
    if (!m_current)
        return -1;
    const UnitBoxPara before = *m_current;
    calculateOffset(m_current, 2);
    if (refusedToSend(before))
        return -1;
    // The batch has to begin here, ahead of the scan points. The false passed below keeps
    // sendScreenParameterBlock from beginning another one, which would separate the points from
    // their block.
    m_sender.newBatch();
    setUnitBoxParaToSendCard();
    return sendScreenParameterBlock(selector, false);
}

// Both whole-screen writes end here. With allParameters the scan height and blanking are
// normalised first and a new batch is begun; without it the caller has already begun one. The
// frame goes to every sending card, port and receiving card.
int TransmitterDeck::sendScreenParameterBlock(int selector, bool allParameters)
{
    if (!m_current)
        return -1;
    const UnitBoxPara before = *m_current;
    calculateOffset(m_current, 2);
    if (allParameters) {
        m_current->vBlank = 0;
        m_current->boxScanHeight = m_current->boxScanWidth;
    }
    if (refusedToSend(before))
        return -1;
    m_payload.fill(0);
    // The selector takes the first of two header bytes and the second stays 0, so selector 3 gives
    // 03 00 and then the block. The length counts both header bytes.
    m_payload[0] = uchar(selector);
    const int length = kScreenBlockHeader + fillInitPara(m_current, &m_payload[kScreenBlockHeader]);
    if (allParameters)
        m_sender.newBatch();
    const int result = appendFrame(kScreenParameterBlock, m_payload.data(), length, kEveryCard, kEveryPort,
                                   CmdPackage::kEveryRecvCard);
    emit signalSendPagea(0, 1);
    return result;
}

// With a list of sending cards the frames always form their own batch, so mode matters only
// without one. The return value differs as well: the payload length without a list, the last
// frame's result with one.
int TransmitterDeck::SetAllSendPraramenter(uchar cmd, const uchar* payload, int length, ComSendMode mode)
{
    if (!hasSendCards()) {
        m_sender.sendCmdPackage(cmd, payload, length, mode, 0, kEvery, kEvery);
        return length;
    }
    m_sender.newBatch();
    int result = -1;
    for (const SendCardInfo* card : qAsConst(*m_sendCards))
        result = appendFrame(cmd, payload, length, card->card_addr, kEveryPort, CmdPackage::kEveryRecvCard);
    emit signalSendPagea(0, 1);
    return result;
}

// Addresses the cards through the connection list, while setRTScreenParameter goes by the selected
// screen and needs no list.
int TransmitterDeck::setRTParameter(uchar cmd, const uchar* payload, int length, bool wait)
{
    return SelectionAddressing::byPositionList(m_sender, m_sendSelect, m_connections, cmd, payload, length, wait);
}

int TransmitterDeck::setRTScreenParameter(uchar cmd, uchar* payload, int length, bool wait)
{
    return SelectionAddressing::byScreen(m_sender, m_sendSelect, cmd, payload, length, wait);
}

// Applies only to the custom scan table; other scan types return without a frame. The points are
// too many for one frame and go out in ScanPointChunks::kCount pieces, each written into m_payload
// and appended before the next overwrites it. An empty connection list sends none.
void TransmitterDeck::setUnitBoxParaToSendCard()
{
    if (!m_current || m_current->boxPhonyType != UnitBoxScanGeometry::kCustomScanTable)
        return;
    for (int e = 0; e < m_connections.size(); ++e) {
        for (int chunk = 0; chunk < ScanPointChunks::kCount; ++chunk)
            appendToEveryCardAddress(ScanPointChunks::kCommand,
                                     ScanPointChunks::fill(m_scanPoint, chunk, m_payload.data()));
    }
}

// The cards take a blanking count where the record holds the operator's
// brightness, which stays there: every send converts from it, so repeated sends
// (the wizard's repeated steps) all carry the same count.
int TransmitterDeck::fillInitPara(UnitBoxPara* record, uchar* out)
{
    if (!record || !out)
        return 0;
    const int length = record->writeParameterBlock(out);
    // The count is calculated from the record but written only into the outgoing bytes. The block
    // starts at kParameterBlockOffset within the record, so that much is taken off: were the field
    // at offset 40 and the block at 10, the count would go to out + 30.
    const uint16_t count =
        BlankingCount::fromBrightness(record->screen_brightness, record->boxScanWidth, record->boxScanHeight);
    qToLittleEndian(count, out + offsetof(UnitBoxPara, screen_brightness) - UnitBoxPara::kParameterBlockOffset);
    return length;
}

// The reverse of fillInitPara. The image is taken over first, because turning the count back into
// a brightness needs the scan width and height that came with it. Colours and geometry are derived
// last, from the finished record.
void TransmitterDeck::analysisPara(UnitBoxPara* record, const uchar* raw)
{
    if (!record || !raw)
        return;
    UnitBoxFields::takeCardImage(*record, raw);
    // The card holds a blanking count; the record holds the operator's brightness.
    record->screen_brightness =
        BlankingCount::toBrightness(record->screen_brightness, record->boxScanWidth, record->boxScanHeight);
    setColorDataFromParas(record);
    record->screen_pixel_type = 0xAA;
    calculateOffset(record, 1);
}

void TransmitterDeck::initUnitBoxPara()
{
    if (!m_current)
        return;
    UnitBoxDefaults::applyInit(*m_current);
    m_screenColorType = 0;
    m_shutDown = true;
}

// Spreads one record's parameters over the current record and all found cards; a null p changes
// nothing, and the selection is not used.
void TransmitterDeck::setCurrentUnitboxPara(UnitBoxPara* p, SendSelectMode)
{
    if (!p)
        return;
    if (!m_current)
        m_current = new UnitBoxPara{};
    // Both values are read out before the first write, so they hold p's original setting even if p
    // is the current record itself.
    const bool fourColors = p->screen_have_four_color != 0;
    const uint8_t fourColorCode = fourColors ? ColorOrderTable::fourColorCode(p->DisplayColor4) : 0;
    UnitBoxFields::copyParameterFields(*m_current, *p);
    m_current->grayLevel = p->grayLevel;
    m_current->screen_have_four_color = fourColorCode;
    m_current->moduleWidth = p->moduleWidth;
    m_current->moduleHeight = p->moduleHeight;
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes)) {
            UnitBoxFields::copyParameterFields(*record, *p);
            // The card records hold the grey level as a code, shifted by kLevelCodeOffset, whereas
            // the current record keeps the plain level. Code that moves a level between the two
            // has to allow for this.
            record->grayLevel = uint8_t(p->grayLevel + GreyTable::kLevelCodeOffset);
            if (fourColors)
                record->screen_have_four_color = fourColorCode;
            record->DisplayColor1 = p->DisplayColor1;
            record->DisplayColor2 = p->DisplayColor2;
            record->DisplayColor3 = p->DisplayColor3;
            record->DisplayColor4 = p->DisplayColor4;
        }
    }
    m_step4Colors = Step4ColorData{{p->DisplayColor1, p->DisplayColor2, p->DisplayColor3, p->DisplayColor4}};
}

void TransmitterDeck::updateAdvanceValue(AdvancedSetValue value)
{
    // Only the low byte is kept: 0x0102 becomes 2. The mode goes to the found cards and the
    // current record alike, so the two do not drift apart; no frame is sent here.
    const uint8_t outputMode = uint8_t(value.expandOutput & 0xFF);
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            record->screen_output_mode = outputMode;
    }
    if (m_current)
        m_current->screen_output_mode = outputMode;
}

// The first length bytes of m_payload must be filled before the call. The sending card is the
// selected one, while port and receiving card are left open.
int TransmitterDeck::appendToEveryCardAddress(uchar command, int length)
{
    return appendFrame(command, m_payload.data(), length, m_sendSelect.sendCardIndex, kEveryPort,
                       CmdPackage::kEveryRecvCard);
}
