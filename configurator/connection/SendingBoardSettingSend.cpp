/*
 * Moves settings between the page, the card records and the port map. "Set" reads the page once,
 * fills the selected card's record including rotation and output areas, and hands it over.
 * sendParameterToCards() checks the output areas first, then fills every listed record, hands over
 * the selected ones and notes the others for sendParameterToOtherCards(). refreshScreenArea() goes
 * the other way, from the record and the port map to the area rows. In each path listedCards() has
 * to succeed before a record is touched, because a search refills the list.
 */
#include "SendingBoardSetting.h"

#include "CentralHub.h"
#include "IDialogs.h"
#include "LedScreenBase.h"
#include "SendCardInfo.h"
#include "SendCardPortShip.h"
#include "TransmitterDeck.h"
#include "WorkingMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <type_traits>

// The parameter send: the page's controls into the cards' records, handed to
// the manager, and the output areas checked against the cards' limits first.

namespace {

// An area up to and including this height may be 2048 wide; a higher one only 1024.
constexpr int kLowAreaHeight = 512;
constexpr int kLowAreaMaxWidth = 2048;
constexpr int kHighAreaMaxWidth = 1024;
constexpr qint64 kMaxLoadWithoutIntervalFrame = 650000;
constexpr float kSmallestDisplaySize = 64.0f;
constexpr int kDefaultAreaWidth = 1024;
constexpr int kDefaultAreaHeight = 512;
// The sending-card nibble that addresses every card.
constexpr int kEverySendCard = 0x0F;

// Passes on the display size itself, not a quotient: 63 gives 0, 64 gives 64.0.
float zoomRatio(int displaySize)
{
    const float size = float(displaySize);
    return size < kSmallestDisplaySize ? 0.0f : size;
}

// Only one port of the card mapped: both areas start at its place and the
// other area takes the port's size from the map. The mapped port's own area,
// as the record holds it, is the one to check.
QSize placeAtOnePort(SendCardInfo& card, const SendCardPortShip& entry)
{
    // Is 0 or 1, since portEntriesOf() picks no other ports. A port missing from the entry's maps
    // yields (0, 0) for both start and size.
    const int port = entry.portNum;
    const QPoint start = entry.portPosMap.value(port);
    const QPoint size = entry.portSizeMap.value(port);
    card.sub_xpos0 = card.sub_xpos1 = uint16_t(start.x());
    card.sub_ypos0 = card.sub_ypos1 = uint16_t(start.y());
    // With port 0 mapped at (128, 0) and sized 512 x 256, both areas start at (128, 0), area 1
    // becomes 512 x 256, and the size area 0 already had is returned for the check.
    if (port == 0) {
        card.sub_width1 = uint16_t(size.x());
        card.sub_height1 = uint16_t(size.y());
        return {card.sub_width0, card.sub_height0};
    }
    card.sub_width0 = uint16_t(size.x());
    card.sub_height0 = uint16_t(size.y());
    return {card.sub_width1, card.sub_height1};
}

} // namespace

SendingBoardSetting::PageValues SendingBoardSetting::readValues() const
{
    PageValues values;
    values.resolution = sendingResolution();
    values.refreshRate = m_ui.comboxRefreshRate->currentText().toInt();
    // Anything but a checked black button counts as image, even when neither button is checked.
    values.noSignalMode = m_ui.radioBtnBlack->isChecked() ? 0 : 1;
    values.imagePath = m_ui.editImageFile->text();
    // With zoom off the defaults of PageValues stay: zoom 0 and both ratios 1.0.
    if (m_ui.zoom_checkbox->isChecked()) {
        values.zoom = 1;
        values.widthRatio = zoomRatio(m_ui.scr_width_spinBox->value());
        values.heightRatio = zoomRatio(m_ui.scr_height_spinBox->value());
    }
    values.frameSync = m_ui.send_card_sync_enable->isChecked();
    values.intervalFrame = m_ui.send_card_intraval_frame_out->isChecked();
    values.audio = m_ui.checkBox_audioEnable->isChecked();
    return values;
}

// Refuses negative sizes only, such as the -1 x -1 of a default QSize; 0 passes. It has to run
// before fillRecord(), where the cast to 16 bits would turn -1 into 65535.
bool SendingBoardSetting::resolutionRefused(const PageValues& values)
{
    if (values.resolution.width() >= 0 && values.resolution.height() >= 0)
        return false;
    m_hub->dialogs().information(this, QStringLiteral("Warning"),
                                 tr("Display Card resolution be equal or greater than Screen resolution!"));
    return true;
}

// The fields both sends write alike; output areas and rotation are each send's own.
void SendingBoardSetting::fillRecord(SendCardInfo& card, const PageValues& values) const
{
    // Zero for every card at first; for player boxes fillRecordForSet() writes the first area row
    // over these four.
    card.screen_xpos = 0;
    card.screen_ypos = 0;
    card.screen_width = 0;
    card.screen_height = 0;
    card.work_freq = uint8_t(values.refreshRate);
    card.pc_work_freq = uint8_t(values.refreshRate);
    card.pc_screen_width = uint16_t(values.resolution.width());
    card.pc_screen_height = uint16_t(values.resolution.height());
    card.screen_die_mode = values.noSignalMode;
    card.Image_Path = values.imagePath;
    card.Zoom_Enable = values.zoom;
    card.Width_Ratio = values.widthRatio;
    card.Height_Ratio = values.heightRatio;
    card.screen_recv_sync_enable_flag = values.frameSync ? 1 : 0;
    card.frame_ratio = values.intervalFrame ? 1 : 0;
    card.audio_working_status = values.audio ? 1 : 0;
    card.screen_rotation = 0;
    // The brightness values come from the page's stored structure, not from its controls.
    card.AutoBrightness_Enable = m_autoBrightness.enable;
    card.AutoBrightness = uint8_t(m_autoBrightness.sensorLocation);
    // Bounded by both the points and the record's array. With 3 points and a longer array, entries
    // 0 to 2 are written and the rest keep what the record held.
    const int points = std::min(m_autoBrightness.points.size(), int(std::extent_v<decltype(card.autoBrightness_env)>));
    for (int point = 0; point < points; ++point) {
        card.autoBrightness_env[point] = uint16_t(m_autoBrightness.points.at(point).environment);
        card.autoBrightness_screen[point] = uint8_t(m_autoBrightness.points.at(point).brightness);
    }
}

// "Set" also sends the rotation and the page's output areas, and turns frame
// sync off under interval-frame output.
void SendingBoardSetting::fillRecordForSet(SendCardInfo& card, const PageValues& values) const
{
    // Must come first: it writes sync, rotation and screen fields that the lines below replace.
    fillRecord(card, values);
    if (values.intervalFrame)
        card.screen_recv_sync_enable_flag = 0;
    card.screen_rotation = checkedRotation();
    card.sub_xpos0 = uint16_t(m_ui.spinBox_Net1_start_x->value());
    card.sub_ypos0 = uint16_t(m_ui.spinBox_Net1_start_y->value());
    card.sub_width0 = uint16_t(m_ui.spinBox_Net1_Width->value());
    card.sub_height0 = uint16_t(m_ui.spinBox_Net1_Height->value());
    card.sub_xpos1 = uint16_t(m_ui.spinBox_Net2_start_x->value());
    card.sub_ypos1 = uint16_t(m_ui.spinBox_Net2_start_y->value());
    card.sub_width1 = uint16_t(m_ui.spinBox_Net2_Width->value());
    card.sub_height1 = uint16_t(m_ui.spinBox_Net2_Height->value());
    // A player box takes the record's screen fields as its screen and reports them
    // so: zeros would leave it without one.
    if (forPlayerBoxes()) {
        card.screen_xpos = uint16_t(m_ui.spinBox_Net1_start_x->value());
        card.screen_ypos = uint16_t(m_ui.spinBox_Net1_start_y->value());
        card.screen_width = uint16_t(m_ui.spinBox_Net1_Width->value());
        card.screen_height = uint16_t(m_ui.spinBox_Net1_Height->value());
    }
}

// Gives the code of the checked button, or 0 when none is checked.
uint8_t SendingBoardSetting::checkedRotation() const
{
    for (const RotationChoice& choice : rotationChoices())
        if (choice.button->isChecked())
            return choice.code;
    return 0;
}

// Index is the position in the card list, not the card's address. Outside the sending-card mode it
// is not used, and the LED screen object sends without being told which card.
void SendingBoardSetting::handOver(int index)
{
    if (m_hub->getWorkingMode() == WorkingSendingCard)
        m_hub->getTransmitterDeck()->setSendCardParameterByAddr(index);
    else
        m_hub->getLedScreenBase()->setSendCardParameter();
}

// Works on the selected card alone and does not run the area check. The page is read before the
// list, and the index is taken only after listedCards() has renewed it.
void SendingBoardSetting::slotSetSendCard()
{
    const PageValues values = readValues();
    if (resolutionRefused(values) || !listedCards())
        return;
    const int index = selectedCardIndex();
    fillRecordForSet(*m_sendCardList->at(index), values);
    handOver(index);
}

bool SendingBoardSetting::sendParameterToCards(int selected)
{
    // Cleared before the checks, so a refused send leaves nothing behind for
    // sendParameterToOtherCards().
    m_unselectedCards.clear();
    if (!checkOutputAreas())
        return false;
    const PageValues values = readValues();
    if (resolutionRefused(values) || !listedCards())
        return false;
    // Both the selection constant and the address 0x0F mean every card.
    const bool every = selected == SendSelectMode::kEvery || selected == kEverySendCard;
    for (int index = 0; index < m_sendCardList->size(); ++index) {
        SendCardInfo& card = *m_sendCardList->at(index);
        // Records of unselected cards are filled as well, so the later hand-over carries the
        // values of this send.
        fillRecord(card, values);
        if (every || card.card_addr == selected)
            handOver(index);
        else
            m_unselectedCards << index;
    }
    return true;
}

void SendingBoardSetting::sendParameterToOtherCards()
{
    // Copied and cleared before the first hand-over: a second call finds nothing to send.
    const QList<int> others = m_unselectedCards;
    m_unselectedCards.clear();
    // The list may have become shorter since the send, so each index is compared with the present
    // size and skipped when it no longer exists.
    for (int index : others)
        if (m_sendCardList && index < m_sendCardList->size())
            handOver(index);
}

// The result points into portMap, so the caller must keep that list alive and unchanged while it
// uses the entries. Both callers hold it in a local variable for this.
SendingBoardSetting::PortEntries SendingBoardSetting::portEntriesOf(const QList<SendCardPortShip>& portMap,
                                                                    int address)
{
    PortEntries entries;
    // When several entries match, the last one counts.
    for (const SendCardPortShip& entry : portMap) {
        if (entry.sendNum != address)
            continue;
        if (entry.portNum == 0)
            entries.port0 = &entry;
        else if (entry.portNum == 1)
            entries.port1 = &entry;
    }
    return entries;
}

// A port without an entry keeps the start its record had, and the sizes are not touched.
void SendingBoardSetting::writePortStarts(SendCardInfo& card, const PortEntries& entries)
{
    if (entries.port0) {
        const QPoint start = entries.port0->portPosMap.value(0);
        card.sub_xpos0 = uint16_t(start.x());
        card.sub_ypos0 = uint16_t(start.y());
    }
    if (entries.port1) {
        const QPoint start = entries.port1->portPosMap.value(1);
        card.sub_xpos1 = uint16_t(start.x());
        card.sub_ypos1 = uint16_t(start.y());
    }
}

// Not a pure check: it also writes port starts, and with one mapped port a size, into the first
// card's record. It returns false without a message when positions or cards are missing.
bool SendingBoardSetting::checkOutputAreas()
{
    if (!hasRecvCardPositions() || !listedCards())
        return false;
    // The first card stands for all: the cards share one page of settings.
    SendCardInfo& card = *m_sendCardList->first();
    const QList<SendCardPortShip> portMap = m_hub->getTransmitterDeck()->getSendCardPortMapShipList();
    const PortEntries entries = portEntriesOf(portMap, card.card_addr);
    // With neither port mapped there is no area to measure, so the send may go on.
    if (!entries.port0 && !entries.port1)
        return true;

    QList<QSize> areas;
    if (entries.port0 && entries.port1) {
        writePortStarts(card, entries);
        areas = {{card.sub_width0, card.sub_height0}, {card.sub_width1, card.sub_height1}};
    } else if (entries.port0) {
        areas = {placeAtOnePort(card, *entries.port0)};
    } else {
        areas = {placeAtOnePort(card, *entries.port1)};
    }

    // Each area is measured by its own height: 1500 x 512 passes, while 1500 x 600 is above 1024
    // and raises the question.
    bool tooWideLow = false;
    bool tooWideHigh = false;
    for (const QSize& area : areas) {
        if (area.height() <= kLowAreaHeight)
            tooWideLow = tooWideLow || area.width() > kLowAreaMaxWidth;
        else
            tooWideHigh = tooWideHigh || area.width() > kHighAreaMaxWidth;
    }
    // If both limits are exceeded, only the message for the low area is shown.
    if (tooWideLow || tooWideHigh) {
        const QString text =
            tooWideLow
                ? tr("The width can't wider than 2048 when height less than 512,do you continue to send data? ")
                : tr("The width can't wider than 1024 when height greater than 512,do you continue to send data? ");
        // Only an explicit "Yes" goes past the limit; closing the box is a "No".
        const int yes = 0;
        if (m_hub->dialogs().choice(nullptr, QStringLiteral("WARAING"), text, {tr("Yes"), tr("No")}) != yes)
            return false;
    }

    // Width and height may come from different areas: 2048 x 256 and 512 x 600 give 2048 x 600 =
    // 1,228,800 points, although neither area is that large.
    int widest = 0;
    int highest = 0;
    for (const QSize& area : areas) {
        widest = std::max(widest, area.width());
        highest = std::max(highest, area.height());
    }
    // Multiplied in 64 bits, since two 16-bit sizes can exceed a 32-bit int. Two areas of 1024 x
    // 512 give 524,288 and pass without interval-frame output.
    if (qint64(widest) * highest > kMaxLoadWithoutIntervalFrame && !m_ui.send_card_intraval_frame_out->isChecked()) {
        m_hub->dialogs().information(
            this, QStringLiteral("Warning"),
            tr("The current load is greater than 650,000 points, please check Interval Frame Output in send card "
               "interface."));
        return false;
    }
    return true;
}

bool SendingBoardSetting::forPlayerBoxes() const
{
    const int mode = m_hub->getWorkingMode();
    return mode == WorkingPlayerBox || mode == WorkingPlayerBoxW1;
}

// Changes the first row only; the second keeps what it showed.
void SendingBoardSetting::showBoxScreen(const SendCardInfo& box)
{
    setAreaRow(0, {box.screen_xpos, box.screen_ypos}, box.screen_width, box.screen_height);
}

// Player boxes come first because their screen is in the record and needs no port map. For other
// cards the defaults appear when positions or both ports are missing; with no card listed the rows
// stay as they are.
void SendingBoardSetting::refreshScreenArea()
{
    if (forPlayerBoxes()) {
        if (listedCards())
            showBoxScreen(*selectedCard());
        return;
    }
    if (!hasRecvCardPositions()) {
        showDefaultAreas();
        return;
    }
    if (!listedCards())
        return;
    SendCardInfo& card = *selectedCard();
    const QList<SendCardPortShip> portMap = m_hub->getTransmitterDeck()->getSendCardPortMapShipList();
    const PortEntries entries = portEntriesOf(portMap, card.card_addr);
    if (!entries.port0 && !entries.port1) {
        showDefaultAreas();
        return;
    }
    // Refreshing the page also updates the record, so its starts agree with the port map.
    writePortStarts(card, entries);
    const QPoint start0 = entries.port0 ? entries.port0->portPosMap.value(0) : QPoint();
    const QPoint start1 = entries.port1 ? entries.port1->portPosMap.value(1) : QPoint();

    if (entries.port0 && entries.port1) {
        setAreaRow(0, start0, card.sub_width0, card.sub_height0);
        setAreaRow(1, start1, card.sub_width1, card.sub_height1);
    } else {
        // With one mapped port both rows show that port: port 1 at (256, 0) with 512 x 256 appears
        // in the first and the second row.
        const QPoint start = entries.port0 ? start0 : start1;
        const int width = entries.port0 ? card.sub_width0 : card.sub_width1;
        const int height = entries.port0 ? card.sub_height0 : card.sub_height1;
        setAreaRow(0, start, width, height);
        setAreaRow(1, start, width, height);
    }
}

// These values lie within the boxes' ranges, so they are shown unchanged.
void SendingBoardSetting::showDefaultAreas()
{
    for (int row : {0, 1})
        setAreaRow(row, QPoint(0, 0), kDefaultAreaWidth, kDefaultAreaHeight);
}
