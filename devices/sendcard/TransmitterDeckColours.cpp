// Picture quality: the short commands for brightness, gamma, grey level, colour
// maxima and RGB order, the colour positions of the colour-order test, and the
// grey distribution of newer cards (0xA7).
#include "TransmitterDeck.h"

#include "BlankingCount.h"
#include "ColorOrderTable.h"
#include "GreyDistribution.h"
#include "GreyTable.h"
#include "RecvCardCommands.h"
#include "SendCardCodes.h"

#include <algorithm>
#include <utility>

using namespace SendCardCodes;

namespace {

using RecvCardCommands::kBrightness;
using RecvCardCommands::kGamma;
using RecvCardCommands::kGrayLevel;
constexpr uchar kGrayDistribution = 0xA7;
constexpr int kGrayRows = 8;
// The 0xA7 payload: a header of two bytes, area A from byte 2, area B from byte 514.
constexpr int kGrayPayload = 1026;
// Both areas have 512 bytes of room: 2 + 512 = 514 where area B starts, and 514 + 512 = 1026, the
// payload's length. An area that grows past 512 bytes needs all three numbers changed, or A runs
// into B.
constexpr int kGrayAreaAAt = 2;
constexpr int kGrayAreaBAt = 514;

} // namespace

// Stores the limited brightness in the current record at once, before a card has answered. The
// earlier value is kept in m_heldBrightness until batchEnded either drops it or puts it back.
void TransmitterDeck::setBrightness(int brightness)
{
    const int b = std::max(BlankingCount::kMinBrightness, std::min(brightness, BlankingCount::kMaxBrightness));
    // Read before the record is overwritten, because getBrightness takes its value from that same
    // record.
    const int held = getBrightness();
    if (m_current)
        m_current->screen_brightness = uint16_t(b);
    // The array must be writable: the fan-out by screen puts the screen number into byte 0, and
    // the copy in byte 1 still carries the brightness.
    uchar payload[2] = {uchar(b), uchar(b)};
    // Only the first of several unanswered changes sets the held value. Going from 200 to 150 and
    // then to 100 before the batch ends keeps 200, not 150, which no card has confirmed.
    if (!m_heldBrightness)
        m_heldBrightness = held;
    // Nothing went out: the cards keep what they had, and so does the record.
    if (setRTScreenParameter(kBrightness, payload, 2, false) == -1)
        batchEnded({kBrightness});
}

// Settles a pending brightness. If none is pending, or the brightness command is not among the
// missed ones, the record keeps the new value and nobody is told.
void TransmitterDeck::batchEnded(const QList<int>& missedCommands)
{
    // Emptied on each path and before the signal goes out, so a later setBrightness, even one
    // called from a slot of that signal, notes a held value of its own.
    const std::optional<int> held = std::exchange(m_heldBrightness, std::nullopt);
    if (!held || !missedCommands.contains(kBrightness))
        return;
    if (m_current)
        m_current->screen_brightness = uint16_t(*held);
    emit brightnessNotTaken(*held);
}

void TransmitterDeck::setGammaValue(int gamma)
{
    storeAndSendGamma(gamma);
}

void TransmitterDeck::setRedGammaValue(int gamma)
{
    storeAndSendGamma(gamma);
}

// Writes the list's records as well as the current one, then sends even when there is no record.
// Only the low byte is stored and sent, so callers keep gamma within 0 to 255; 256 would become 0.
void TransmitterDeck::storeAndSendGamma(int gamma)
{
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            record->redGamma = uint8_t(gamma);
    }
    if (m_current)
        m_current->redGamma = uint8_t(gamma);
    setRedGammaBySendCard(gamma);
}

void TransmitterDeck::setRedGammaBySendCard(int gamma)
{
    uchar payload[2] = {uchar(gamma), uchar(gamma)};
    setRTScreenParameter(kGamma, payload, 2, false);
}

// Changes records only and sends nothing; setGrayLevelBySendCard does the sending.
void TransmitterDeck::setSeveralGrayLevel(int level)
{
    // The current record takes the grey level code of the index, the list records the index as given.
    if (m_current)
        m_current->grayLevel = uint8_t(level + GreyTable::kLevelCodeOffset);
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            record->grayLevel = uint8_t(level);
    }
}

// Sends the level as given, without the code offset that setSeveralGrayLevel adds for the current
// record, and touches no record.
void TransmitterDeck::setGrayLevelBySendCard(int level)
{
    uchar payload[2] = {uchar(level), uchar(level)};
    setRTScreenParameter(kGrayLevel, payload, 2, false);
}

// The colour command carries all three maxima, so the other two are taken from the current record.
// Without one, nothing is stored or sent.
void TransmitterDeck::setRedColorTemp(int red)
{
    if (!m_current)
        return;
    storeColour(&UnitBoxPara::mRedCali, red);
    setColorMaxValueToSendCard(m_current->mRedCali, m_current->mGreenCali, m_current->mBlueCali);
}

void TransmitterDeck::setGreenColorTemp(int green)
{
    if (!m_current)
        return;
    storeColour(&UnitBoxPara::mGreenCali, green);
    setColorMaxValueToSendCard(m_current->mRedCali, m_current->mGreenCali, m_current->mBlueCali);
}

void TransmitterDeck::setBlueColorTemp(int blue)
{
    if (!m_current)
        return;
    storeColour(&UnitBoxPara::mBlueCali, blue);
    setColorMaxValueToSendCard(m_current->mRedCali, m_current->mGreenCali, m_current->mBlueCali);
}

// Needs no current record, unlike the setters for a single colour, because the caller gives all
// three values.
void TransmitterDeck::setColorTemp(int red, int green, int blue)
{
    setRecordColours(red, green, blue);
    setColorMaxValueToSendCard(red, green, blue);
}

void TransmitterDeck::setRecordColours(int red, int green, int blue)
{
    storeColour(&UnitBoxPara::mRedCali, red);
    storeColour(&UnitBoxPara::mGreenCali, green);
    storeColour(&UnitBoxPara::mBlueCali, blue);
}

// One colour's maximum; the list records keep their other two, which may differ from the current record's.
void TransmitterDeck::storeColour(uint8_t UnitBoxPara::*maximum, int value)
{
    // The member pointer picks the field, so one routine serves red, green and blue. The current
    // record is written separately because it need not be an element of the list.
    if (m_current)
        (*m_current).*maximum = uint8_t(value);
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            (*record).*maximum = uint8_t(value);
    }
}

// Only the first listed sending card's record notes the maxima, while the frames themselves follow
// the connection list.
void TransmitterDeck::setColorMaxValueToSendCard(int red, int green, int blue)
{
    if (hasSendCards()) {
        SendCardInfo* card = m_sendCards->first();
        card->color_r_temp = uint8_t(red);
        card->color_g_temp = uint8_t(green);
        card->color_b_temp = uint8_t(blue);
    }
    const uchar payload[3] = {uchar(red), uchar(green), uchar(blue)};
    setRTParameter(kColourMaxima, payload, 3, false);
}

int TransmitterDeck::getRGB()
{
    return m_current ? m_current->mRGBSequence : 0;
}

// Updates sending cards, list and current record without sending; setStep4ColorData sends the
// order after calling this.
void TransmitterDeck::setRGB(int sequence)
{
    auto store = [sequence](UnitBoxPara& record) {
        record.mRGBSequence = sequence;
        // The sequence's low four bits replace the high half of chipType and the low half stays:
        // 0x25 with sequence 3 becomes 0x35.
        record.chipType = uint8_t((record.chipType & 0x0F) | (sequence & 0x0F) << 4);
    };
    if (m_sendCards) {
        for (SendCardInfo* card : qAsConst(*m_sendCards))
            card->color_rgb_pos = uint8_t(sequence);
    }
    if (m_unitBoxes) {
        for (UnitBoxPara* record : qAsConst(*m_unitBoxes))
            store(*record);
    }
    if (m_current)
        store(*m_current);
}

void TransmitterDeck::setStep4ColorData(Step4ColorData data)
{
    m_step4Colors = data;
    const int sequence = ColorOrderTable::sequenceOf(data);
    LedScreenBase& operations = *this;
    operations.setRGB(sequence);
    const uchar payload = uchar(sequence);
    setRTParameter(kColourOrder, &payload, 1, false);
}

// Takes the colour positions from the record for later frames and sends nothing itself. A null
// record leaves the stored positions alone.
void TransmitterDeck::setColorDataFromParas(UnitBoxPara* record)
{
    if (!record)
        return;
    m_step4Colors = ColorOrderTable::applyToRecord(*record);
}

// Queues the pair of frames once per connection entry, so an empty connection list queues nothing.
void TransmitterDeck::setRGBPosAndColorTemp()
{
    for (int e = 0; e < m_connections.size(); ++e)
        setRGBPosAndColorTemp(true);
}

// The argument is not read; it only selects this overload. The order and the maxima share
// m_payload, so the first frame has to be appended before the second is filled in.
void TransmitterDeck::setRGBPosAndColorTemp(bool)
{
    if (!m_current)
        return;
    m_payload[0] = uchar(ColorOrderTable::sequenceOf(m_step4Colors));
    appendToEveryCardAddress(kColourOrder, 1);
    m_payload[0] = m_current->mRedCali;
    m_payload[1] = m_current->mGreenCali;
    m_payload[2] = m_current->mBlueCali;
    appendToEveryCardAddress(kColourMaxima, 3);
}

uchar TransmitterDeck::create_gray_table(uchar grayLevel, uchar grayMode, ushort* table) const
{
    return GreyTable::create_gray_table(grayLevel, grayMode, table);
}

uchar TransmitterDeck::getGrayModeByGryTab(uchar grayLevel, const ushort* table) const
{
    return GreyTable::getGrayModeByGryTab(grayLevel, table);
}

// Builds the distribution inside m_registers from the current record's grey level and mode, then
// copies it out. The register block is therefore changed too, and the copies must come after the
// build.
void TransmitterDeck::setUnitBoxGrayTableToSendCard()
{
    if (!m_current)
        return;
    GreyDistribution::createNewGrayTable(m_registers, m_current->grayLevel, m_current->grayMode, kGrayRows);
    // m_payload is shared with other commands, so clearing it keeps their leftover bytes out of
    // this frame.
    m_payload.fill(0);
    m_payload[0] = kTableFollows;
    m_payload[1] = m_registers.bit(recv_g_para_t::kRefresh, 0) ? 1 : 0;
    std::copy_n(m_registers.bytes + recv_g_para_t::kGrayAreaA, recv_g_para_t::kGrayAreaSize, &m_payload[kGrayAreaAAt]);
    std::copy_n(m_registers.bytes + recv_g_para_t::kGrayAreaB, recv_g_para_t::kGrayAreaSize, &m_payload[kGrayAreaBAt]);
    appendToEveryCardAddress(kGrayDistribution, kGrayPayload);
}
