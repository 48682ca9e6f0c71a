/*
 * Applies display settings from the panel to the current record and to the listed receive cards.
 * Outside W1 mode a setting reaches all listed cards, while in W1 mode it reaches the one card
 * whose identifier is in m_currRecvMacW1. setCurrentUnitboxPara takes over a whole record, makes
 * its card the selected one in W1 mode and keeps the display colours for getRGB. The smaller
 * setters change one field and write it to the current record as well, so that record and cards
 * agree.
 */
#include "MediaCrate.h"

#include "ColorOrderTable.h"
#include "DeviceText.h"
#include "WorkingMode.h"

#include <QDebug>

#include <cstring>

QString MediaCrate::w1Identifier(const UnitBoxPara& card)
{
    return DeviceText::fixed(card.cpuidStr, int(sizeof card.cpuidStr));
}

namespace {

// The fields a taken-over record gives every card it reaches.
void copyCardSettings(UnitBoxPara& to, const UnitBoxPara& from)
{
    to.chipType = from.chipType;
    to.clkFrequency = from.clkFrequency;
    to.phasePosition = from.phasePosition;
    to.dutyCycle = from.dutyCycle;
    // The level is stored 7 above the given one, so 3 becomes 10. Every target must therefore be
    // copied from the same untouched source: copying from a record already written here would add
    // 7 again.
    to.grayLevel = uint8_t(from.grayLevel + 7);
    to.grayMode = from.grayMode;
    to.refreshValue = from.refreshValue;
    to.hBlank = from.hBlank;
    to.screen_brightness = from.screen_brightness;
    to.mRedCali = from.mRedCali;
    to.mGreenCali = from.mGreenCali;
    to.mBlueCali = from.mBlueCali;
    to.redGamma = from.redGamma;
    to.greenGamma = from.redGamma;
    to.blueGamma = from.redGamma;
    // Stored as one less than the given height, so 16 becomes 15; 0 stays 0, where a plain
    // subtraction would wrap to 255 in the byte.
    to.boxModuleHeight = uint8_t(from.boxModuleHeight > 0 ? from.boxModuleHeight - 1 : 0);
    to.boxPhonyType = from.boxPhonyType;
    to.screen_data_invert = from.screen_data_invert;
    to.oePolarity = from.oePolarity;
    to.moduleScanType = from.moduleScanType;
    to.screen_have_four_color = from.screen_have_four_color;
    to.screen_light_time = from.screen_light_time;
    to.screen_line_change_time = from.screen_line_change_time;
    to.screen_low_gray_adjust_value = from.screen_low_gray_adjust_value;
    to.screen_output_mode = from.screen_output_mode;
}

constexpr uint16_t kMinBrightness = 10;

void raiseBrightness(UnitBoxPara& card)
{
    if (card.screen_brightness < kMinBrightness)
        card.screen_brightness = kMinBrightness;
}

void copyDisplayColours(UnitBoxPara& to, const UnitBoxPara& from)
{
    to.DisplayColor1 = from.DisplayColor1;
    to.DisplayColor2 = from.DisplayColor2;
    to.DisplayColor3 = from.DisplayColor3;
    to.DisplayColor4 = from.DisplayColor4;
}

void setColourOrder(uint8_t& chipType, int rgb)
{
    // The colour order takes the high four bits and the chip type keeps the low four: order 2 on
    // 0x35 gives 0x25.
    chipType = uint8_t((rgb << 4) | (chipType & 0x0F));
}

} // namespace

// Gives the first card with this identifier, or null when there is no list or no match. The card
// still belongs to m_unitBoxes, so the pointer does not outlast a clearing of the list.
UnitBoxPara* MediaCrate::w1Card(const QString& id) const
{
    if (!m_unitBoxes)
        return nullptr;
    for (UnitBoxPara* card : qAsConst(*m_unitBoxes)) {
        if (w1Identifier(*card) == id)
            return card;
    }
    return nullptr;
}

bool MediaCrate::isSelectedW1Card(const UnitBoxPara& card) const
{
    // A card without an identifier is not selected while no card is.
    return !m_currRecvMacW1.isEmpty() && w1Identifier(card) == m_currRecvMacW1;
}

UnitBoxPara* MediaCrate::selectedW1Card() const
{
    return m_currRecvMacW1.isEmpty() ? nullptr : w1Card(m_currRecvMacW1);
}

// In W1 mode the result is empty while no card is selected, and setters built on it then change
// the current record alone.
QList<UnitBoxPara*> MediaCrate::settingTargets() const
{
    if (m_workingMode == WorkingPlayerBoxW1) {
        UnitBoxPara* card = selectedW1Card();
        return card ? QList<UnitBoxPara*>{card} : QList<UnitBoxPara*>{};
    }
    return listedCards();
}

void MediaCrate::setBoxPhonyType(int type)
{
    qDebug() << "MediaCrate::setBoxPhonyType" << type;
    m_current->boxPhonyType = uint8_t(type);
}

void MediaCrate::setLineMode(int mode)
{
    for (UnitBoxPara* card : settingTargets())
        card->moduleScanType = uint8_t(mode);
    m_current->moduleScanType = uint8_t(mode);
}

void MediaCrate::setRGB(int rgb)
{
    // Boxes take the order in both modes; the W1 selection narrows only the cards.
    if (m_sendCards) {
        for (SendCardInfo* box : qAsConst(*m_sendCards))
            box->color_rgb_pos = uint8_t(rgb);
    }
    for (UnitBoxPara* card : settingTargets())
        setColourOrder(card->chipType, rgb);
    setColourOrder(m_current->chipType, rgb);
}

void MediaCrate::updateAdvanceValue(AdvancedSetValue value)
{
    const auto outputMode = uint8_t(value.expandOutput);
    m_current->screen_output_mode = outputMode;
    // The output mode goes to every listed card in both modes, without regard to the W1 selection.
    if (m_unitBoxes) {
        for (UnitBoxPara* card : qAsConst(*m_unitBoxes))
            card->screen_output_mode = outputMode;
    }
}

void MediaCrate::setCustomUnitBoxPara(bool custom, QList<QPoint> points)
{
    m_customUnitBox = custom;
    m_customPoints = points;
}

void MediaCrate::setValidPlayerBoxSendCard()
{
    if (!m_sendCards)
        return;
    // Keeps only the boxes with the current identifier and deletes the others. erase returns the
    // next position, so the iterator advances only when a box stays.
    for (auto it = m_sendCards->begin(); it != m_sendCards->end();) {
        if ((*it)->playerBox.Pmac_addr != m_currentPlayerBoxId) {
            delete *it;
            it = m_sendCards->erase(it);
        } else {
            ++it;
        }
    }
}

void MediaCrate::setCurrentUnitboxPara(UnitBoxPara* record, SendSelectMode)
{
    // The panel may hand over the current record itself: work from a copy, so every
    // card gets the values the current record had.
    const UnitBoxPara edited = *record;
    const uint8_t fourColour = ColorOrderTable::fourColorCode(edited.DisplayColor4);

    copyCardSettings(*m_current, edited);
    raiseBrightness(*m_current);
    m_current->moduleWidth = edited.moduleWidth;
    m_current->moduleHeight = edited.moduleHeight;
    // The identifier names one physical card, so it is carried over only in W1 mode, where cards
    // are looked up by it.
    if (m_workingMode == WorkingPlayerBoxW1)
        std::memcpy(m_current->cpuidStr, edited.cpuidStr, sizeof edited.cpuidStr);
    // copyCardSettings has just copied the raw flag; a nonzero one is replaced by the code derived
    // from DisplayColor4, and 0 stays 0.
    if (edited.screen_have_four_color != 0)
        m_current->screen_have_four_color = fourColour;

    if (m_workingMode == WorkingPlayerBoxW1) {
        const QString id = w1Identifier(edited);
        // Only a listed card becomes the selected one; when the identifier matches none, the
        // earlier selection stays.
        if (UnitBoxPara* match = w1Card(id)) {
            m_currRecvMacW1 = id;
            copyCardSettings(*match, edited);
            copyDisplayColours(*match, edited);
            match->screen_have_four_color = fourColour;
        }
    } else if (m_unitBoxes) {
        for (UnitBoxPara* card : qAsConst(*m_unitBoxes)) {
            copyCardSettings(*card, edited);
            raiseBrightness(*card);
            copyDisplayColours(*card, edited);
            if (edited.screen_have_four_color != 0)
                card->screen_have_four_color = fourColour;
        }
    }
    m_step4Colors = Step4ColorData{{edited.DisplayColor1, edited.DisplayColor2, edited.DisplayColor3,
                                    edited.DisplayColor4}};
}
