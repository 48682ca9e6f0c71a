// The short receiving-card commands of the player boxes: brightness, gamma, grey
// level, colour temperature and order, screen power, and the whole parameter block.
#include "MediaCrate.h"

#include "BlankingCount.h"
#include "ColorOrderTable.h"
#include "ICommunication.h"
#include "RecvCardCommands.h"
#include "ScanPointChunks.h"
#include "SelectionAddressing.h"
#include "UnitBoxScanGeometry.h"
#include "WorkingMode.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

using RecvCardCommands::kBrightness;
using RecvCardCommands::kGamma;
using RecvCardCommands::kGrayLevel;
using RecvCardCommands::kScreenPower;
using RecvCardCommands::kShutDownBack;
constexpr uchar kBoxControl = 0xF0;
constexpr uchar kBoxParameters = 0x82;
// The first byte of a test-window record (0xF0) names it.
constexpr uchar kTestBackground = 0;
constexpr uchar kTestState = 1;
constexpr uchar kTestParameters = 2;
// The record's grey level is the cards' level plus this.
constexpr int kGrayLevelOffset = 7;
// The parameter block follows the value and a zero.
constexpr int kScreenBlockHeader = 2;
constexpr uchar kApplyAndRestart = 2;

} // namespace

// Sends to the selected card positions. A selection that means every box is rewritten to kEvery in
// a local copy, so m_sendSelectMode stays as the operator set it, and the same index then decides
// both route and address.
int MediaCrate::setRTParameter(uchar cmd, const uchar* payload, int length, bool udp)
{
    SendSelectMode select = m_sendSelectMode;
    if (isEveryBox(select.sendCardIndex))
        select.sendCardIndex = kEvery;
    return routed(routeTo(select.sendCardIndex), [&] {
        return SelectionAddressing::byPositionList(m_sender, select, m_recvCardPositions, cmd, payload, length, udp);
    });
}

int MediaCrate::setRTScreenParameter(uchar cmd, uchar* payload, int length, bool udp)
{
    // Every screen's frame addresses every box.
    return routed(routeTo(kEvery), [&] {
        return SelectionAddressing::byScreen(m_sender, m_sendSelectMode, cmd, payload, length, udp);
    });
}

// The frame is a zero and the low byte of the value, so 300 would go out as 44; callers keep the
// value within a byte.
int MediaCrate::sendScreenValue(uchar cmd, int value)
{
    uchar payload[2] = {0, uchar(value)};
    return setRTScreenParameter(cmd, payload, 2, false);
}

// The returned list is a copy but its pointers are the listed records themselves, so writing
// through them changes the cards. Without a list it is empty and the callers' loops do nothing.
QList<UnitBoxPara*> MediaCrate::listedCards() const
{
    return m_unitBoxes ? *m_unitBoxes : QList<UnitBoxPara*>{};
}

void MediaCrate::setBrightness(int value)
{
    // Clamped before it is stored, so the records and the frame start from the same value.
    const auto brightness = uint16_t(std::clamp(value, BlankingCount::kMinBrightness, BlankingCount::kMaxBrightness));
    m_current->screen_brightness = brightness;
    for (UnitBoxPara* card : listedCards())
        card->screen_brightness = brightness;
    sendScreenValue(kBrightness, brightness);
}

// Stores the gamma in redGamma of the current record and the listed cards, then sends it.
// setRedGammaBySendCard sends alone and leaves the records as they are.
void MediaCrate::setGammaValue(int value)
{
    m_current->redGamma = uint8_t(value);
    for (UnitBoxPara* card : listedCards())
        card->redGamma = uint8_t(value);
    setRedGammaBySendCard(value);
}

void MediaCrate::setRedGammaBySendCard(int value)
{
    sendScreenValue(kGamma, value);
}

void MediaCrate::setSeveralGrayLevel(int value)
{
    // A level of 3 is stored here and sent as 10, while the listed cards hold 3.
    m_current->grayLevel = uint8_t(value + kGrayLevelOffset);
    for (UnitBoxPara* card : listedCards())
        card->grayLevel = uint8_t(value);
    sendScreenValue(kGrayLevel, value + kGrayLevelOffset);
}

// Takes the value as it goes on the wire: no offset is added and no record changes.
void MediaCrate::setGrayLevelBySendCard(int value)
{
    sendScreenValue(kGrayLevel, value);
}

// Sends 1 for off and 0 for on. Outside W1 mode nothing is sent and the result is 0.
int MediaCrate::switchScreen(bool off)
{
    if (m_workingMode != WorkingPlayerBoxW1)
        return 0;
    return sendScreenValue(kScreenPower, off ? 1 : 0);
}

// Sends the state held in m_shurtDown, so that must be set before the call.
void MediaCrate::setShurtDownBack()
{
    sendScreenValue(kShutDownBack, m_shurtDown ? 1 : 0);
}

void MediaCrate::setColorMaxValueToSendCard(int r, int g, int b)
{
    // Only the first box keeps the values; takeSingleCard later copies them into the first card it
    // lists.
    if (m_sendCards && !m_sendCards->isEmpty()) {
        SendCardInfo* first = m_sendCards->first();
        first->color_r_temp = uint8_t(r);
        first->color_g_temp = uint8_t(g);
        first->color_b_temp = uint8_t(b);
    }
    const uchar payload[3] = {uchar(r), uchar(g), uchar(b)};
    setRTParameter(SelectionAddressing::kColourMaxima, payload, 3, false);
}

void MediaCrate::setColorTemp(int r, int g, int b)
{
    setCalibration(&UnitBoxPara::mRedCali, r);
    setCalibration(&UnitBoxPara::mGreenCali, g);
    setCalibration(&UnitBoxPara::mBlueCali, b);
    setColorMaxValueToSendCard(r, g, b);
}

// The member pointer picks which of the colour fields is written, so the three channels share one
// loop over the current record and the listed cards.
void MediaCrate::setCalibration(uint8_t UnitBoxPara::*field, int value)
{
    (*m_current).*field = uint8_t(value);
    for (UnitBoxPara* card : listedCards())
        card->*field = uint8_t(value);
}

void MediaCrate::setOneColorTemp(uint8_t UnitBoxPara::*field, int value)
{
    setCalibration(field, value);
    // The command carries all three channels at once, so the two unchanged ones are taken from the
    // current record, which must already hold the new value.
    setColorMaxValueToSendCard(m_current->mRedCali, m_current->mGreenCali, m_current->mBlueCali);
}

void MediaCrate::setStep4ColorData(Step4ColorData data)
{
    // Kept because setRGBPosAndColorTemp works out the colour order code from it again.
    m_step4Colors = data;
    const auto code = uchar(ColorOrderTable::sequenceOf(data));
    setRGB(code);
    setRTParameter(SelectionAddressing::kColourOrder, &code, 1, false);
}

// A block of zeros where the cards divide by the scan would leave them dark: the
// operator is told why, and the record is what it was.
bool MediaCrate::refusedToSend(const UnitBoxPara& before)
{
    // The reason text doubles as the verdict: empty means the record can be sent, anything else is
    // shown to the operator and stops the send.
    const QString why = UnitBoxScanGeometry::undoUnsendable(*m_current, before);
    if (!why.isEmpty())
        emit signalInformation(tr("Zerur"), why);
    return !why.isEmpty();
}

// Returns the number of bytes written to out, which appendScreenBlock adds to its header length.
int MediaCrate::fillInitPara(UnitBoxPara* record, uchar* out)
{
    return record->writeParameterBlock(out);
}

// Only appends a frame, so the caller must open the batch before and start it after. The value
// goes in byte 0, a zero in byte 1 and the parameter block from byte 2.
int MediaCrate::appendScreenBlock(int value)
{
    uchar payload[kScreenBlockHeader + UnitBoxPara::kParameterBlockSize] = {uchar(value), 0};
    const int length = kScreenBlockHeader + fillInitPara(m_current.get(), payload + kScreenBlockHeader);
    return sendCmdPackage(RecvCardCommands::kScreenParameterBlock, payload, length, ComSendAppend, kEvery, kEvery,
                          kEvery);
}

int MediaCrate::setAllParameter(int value)
{
    // Nothing was changed here, so the record serves as its own earlier state. The check comes
    // before newBatch, so a refusal leaves the sender's batch alone.
    if (refusedToSend(*m_current))
        return -1;
    m_sender.newBatch();
    int result = appendScreenBlock(value);
    // For a value of 2 a box control frame follows the parameters in the same batch, and the
    // result is then that of this second frame.
    if (value == kApplyAndRestart) {
        const uchar restart[6] = {1, 0, 0, 0, 0, 0};
        result = sendCmdPackage(kBoxControl, restart, int(sizeof restart), ComSendAppend, kEvery, kEvery, kEvery);
    }
    // The appended frames go out here, under the route to every box; result still tells only how
    // the last append went.
    routed(routeTo(kEvery), [this] { m_sender.startBatch(); });
    return result;
}

int MediaCrate::setUnitBoxSamePara(int value)
{
    // Copied before calculateOffset changes the record, so that a refusal can put the old values
    // back.
    const UnitBoxPara before = *m_current;
    calculateOffset(m_current.get(), 2);
    if (refusedToSend(before))
        return -1;
    m_sender.newBatch();
    // The scan table, if one is used, is queued ahead of the parameter block in the same batch.
    setUnitBoxParaToSendCard();
    const int result = appendScreenBlock(value);
    routed(routeTo(kEvery), [this] { m_sender.startBatch(); });
    return result;
}

// Queues the custom scan table in chunks, and does nothing for the other scan types. It relies on
// the caller, such as setUnitBoxSamePara, to open and start the batch; with no card positions
// nothing is queued.
void MediaCrate::setUnitBoxParaToSendCard()
{
    if (m_current->boxPhonyType != UnitBoxScanGeometry::kCustomScanTable)
        return;
    uchar payload[ScanPointChunks::kMaxPayload];
    for (int e = 0; e < m_recvCardPositions.size(); ++e) {
        for (int chunk = 0; chunk < ScanPointChunks::kCount; ++chunk) {
            const int length = ScanPointChunks::fill(m_scanPoint, chunk, payload);
            sendCmdPackage(ScanPointChunks::kCommand, payload, length, ComSendAppend,
                           m_sendSelectMode.sendCardIndex, kEvery, kEvery);
        }
    }
}

// Queues the colour order and then the colour maxima from the current state. These are appended
// frames too, so they need a batch that the caller opens and starts.
void MediaCrate::setRGBPosAndColorTemp()
{
    const auto code = uchar(ColorOrderTable::sequenceOf(m_step4Colors));
    const uchar maxima[3] = {uchar(m_current->mRedCali), uchar(m_current->mGreenCali), uchar(m_current->mBlueCali)};
    for (int e = 0; e < m_recvCardPositions.size(); ++e) {
        sendCmdPackage(SelectionAddressing::kColourOrder, &code, 1, ComSendAppend, m_sendSelectMode.sendCardIndex,
                       kEvery, kEvery);
        sendCmdPackage(SelectionAddressing::kColourMaxima, maxima, 3, ComSendAppend,
                       m_sendSelectMode.sendCardIndex, kEvery, kEvery);
    }
}

void MediaCrate::setSendCardParameter()
{
    // Each box's own block goes to that box.
    for (const SendCardInfo* box : foundBoxes()) {
        // Each box gets its own batch, started at once under its own route, so blocks for
        // different boxes never share one.
        routed(routeToBox(*box), [&] {
            return sendCmdPackage(kBoxParameters, reinterpret_cast<const uchar*>(&box->parameterBlock()),
                                  int(SendCardParameterBlock::kSize), ComSendNewBatchAndStart, box->card_addr, kEvery,
                                  kEvery);
        });
    }
}

void MediaCrate::setParaSettingTestState(int a, int b, int v)
{
    uchar record[6] = {kTestState, uchar(v)};
    // Both numbers travel low byte first in 16 bits: 300 becomes 44, 1. The record is then the
    // state code, v, two bytes of a and two bytes of b.
    qToLittleEndian<quint16>(quint16(a), record + 2);
    qToLittleEndian<quint16>(quint16(b), record + 4);
    setParWinType(kBoxControl, record, int(sizeof record));
}

// Sends the colour's place in the table below: blue 0, green 1, red 2, black 3 and white 4.
void MediaCrate::setParaSettingTestBColor(QColor colour)
{
    // By red, green and blue alone: the same colour given as HSV or with alpha is the same code.
    const QRgb codes[] = {QColor(Qt::blue).rgb(), QColor(Qt::green).rgb(), QColor(Qt::red).rgb(),
                          QColor(Qt::black).rgb(), QColor(Qt::white).rgb()};
    // An invalid colour (a cancelled colour dialog) reads as black by RGB, but is none of them.
    const auto found = colour.isValid() ? std::find(std::begin(codes), std::end(codes), colour.rgb()) : std::end(codes);
    // Any other colour shows as the first.
    uchar record[2] = {kTestBackground, uchar(found == std::end(codes) ? 0 : found - std::begin(codes))};
    setParWinType(kBoxControl, record, int(sizeof record));
}

void MediaCrate::setParaSettingTestPara(ParSettingParam param)
{
    // One byte names the record and toWire fills the rest, so the buffer is one longer than
    // kWireSize.
    uchar record[1 + ParSettingParam::kWireSize] = {kTestParameters};
    param.toWire(record + 1);
    setParWinType(kBoxControl, record, int(sizeof record));
}
