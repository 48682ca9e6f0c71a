// The panel's reactions to the operator's choices: warnings, figures, the colour
// temperature, the tabs and the W1 box list.
#include "AcceptorSettingPanel.h"

#include "CentralHub.h"
#include "ColourTemperature.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "MutilConnectCSetting.h"
#include "ScanTypeCatalogue.h"
#include "SendingBoardSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {

constexpr int kGrayModesWithNormalRefresh = 6;
constexpr int kGrayModesWithPhotoRefresh = 4;

} // namespace

// True only in W1 mode with no cards listed. Unlike hasW1Cards it looks at the mode first, so the
// other modes are never held back.
bool AcceptorSettingPanel::isW1Guarded() const
{
    if (workingMode() != WorkingPlayerBoxW1)
        return false;
    const QList<UnitBoxPara*>* cards = m_hub->getMediaCrateManager()->getUniboxList();
    return !cards || cards->isEmpty();
}

// Each mode has its own tabs that need fresh figures: the first for raw Ethernet, the first two
// for the sending card, the second for the player box. W1 refreshes nothing here.
void AcceptorSettingPanel::slotCurrectTabChange(int index)
{
    const int mode = workingMode();
    bool refreshLoadSize = false;
    if (mode == WorkingRawEthernet && index == 0) {
        applyConnection();
        emit printAreaChanged();
        refreshLoadSize = true;
    } else if (mode == WorkingSendingCard && (index == 0 || index == 1)) {
        if (index == 0 && m_sendingBoardPage)
            m_sendingBoardPage->refreshScreenArea();
        refreshLoadSize = true;
    } else if (mode == WorkingPlayerBox && index == 1) {
        if (LedScreenBase* base = screenBase())
            base->clearUnitBoxInfoList();
        // The list is emptied first, so that applying the connection starts without the old
        // entries.
        m_connectSetting->applyConnectInfo();
        refreshLoadSize = true;
    }
    if (refreshLoadSize) {
        // Cleared before the figures are worked out; slotLoadSizeChange ticks it again if
        // m_isCustomLoadSize is still set.
        ui.checkBox_CustomSize->setChecked(false);
        slotLoadSizeChange();
    }
    // The first tab hides both groups, except in raw Ethernet and W1 modes, where they stay
    // visible on every tab.
    const bool hideGroups = index == 0 && mode != WorkingRawEthernet && mode != WorkingPlayerBoxW1;
    ui.groupBox_senior->setVisible(!hideGroups);
    ui.groupBox_save->setVisible(!hideGroups);
}

void AcceptorSettingPanel::slotScreenTypeChange(int id)
{
    showWarning();
    // The scan modes depend on the colour type, so the list is refilled before the load size is
    // worked out from it.
    fillScanModeList(id);
    slotLoadSizeChange();
}

void AcceptorSettingPanel::slotLoadSizeChange()
{
    // A custom size keeps the operator's numbers; otherwise both fields are overwritten with the
    // largest load. The overload with an argument then works out the figures from them.
    if (m_isCustomLoadSize) {
        ui.checkBox_CustomSize->setChecked(true);
    } else {
        const QSize largest = getMaxLoadSize();
        ui.editloadW->setValue(largest.width());
        ui.editloadH->setValue(largest.height());
    }
    slotLoadSizeChange(0);
}

void AcceptorSettingPanel::lineTypeComboxChanged(int)
{
    // The id is looked up from the shown text and stored at once. selectLineTypeById counts on
    // this when it steps through the entries, and setScanModel puts the old id back after a refill
    // has run this slot.
    if (LedScreenBase* base = screenBase())
        base->setBoxPhonyType(ScanTypeCatalogue::scanTypeId(ui.comBox_lineType->currentText()));
    slotLoadSizeChange();
}

void AcceptorSettingPanel::changeVirtualScreen(bool checked)
{
    for (QComboBox* colour : {ui.combox_color1, ui.combox_color2, ui.combox_color3, ui.combox_color4})
        colour->setVisible(checked);
    // The colour order and the four virtual colours exclude each other, so one is disabled while
    // the others are shown.
    ui.comBox_colorOrder->setEnabled(!checked);
    showWarning();
}

void AcceptorSettingPanel::slotHueChange()
{
    const int hue = ui.comboBoxHue->currentIndex();
    // A list being refilled has no hue to send.
    if (hue < 0 || hue > ColourTemperature::kCustom)
        return;
    // "Custom" sends nothing, so an update running refuses it nothing.
    if (hue != ColourTemperature::kCustom && refusedWhileFirmwareUpdates())
        return;
    for (QScrollBar* slider : {ui.pScrollBar_red, ui.pScrollBar_green, ui.pScrollBar_blue})
        slider->setEnabled(hue == ColourTemperature::kCustom);
    // "Custom" keeps the shares the operator sets on the sliders.
    if (hue == ColourTemperature::kCustom)
        return;
    const ColourTemperature::Shares shares = ColourTemperature::presetOf(hue);
    {
        // Without the blockers each setValue could announce a half-changed mix, such as the new
        // red with the old green and blue. The three shares go out together below instead.
        const QSignalBlocker quietRed(ui.pScrollBar_red);
        const QSignalBlocker quietGreen(ui.pScrollBar_green);
        const QSignalBlocker quietBlue(ui.pScrollBar_blue);
        ui.pScrollBar_red->setValue(shares.red);
        ui.pScrollBar_green->setValue(shares.green);
        ui.pScrollBar_blue->setValue(shares.blue);
    }
    if (LedScreenBase* base = screenBase()) {
        base->setColorHueIndex(hue);
        base->setColorTemp(shares.red, shares.green, shares.blue);
    }
    // The sliders were moved silently, so their percentages have to be refreshed here.
    showColourPercents();
    showWarning();
}

void AcceptorSettingPanel::slotHueRGBValueChanged(int)
{
    // Asked before anything else, but the percentages are refreshed either way: the slider has
    // already moved and its text must match. A refusal only keeps the shares from being passed on.
    const bool refused = refusedWhileFirmwareUpdates();
    showColourPercents();
    if (refused)
        return;
    if (LedScreenBase* base = screenBase())
        base->setColorTemp(ui.pScrollBar_red->value(), ui.pScrollBar_green->value(), ui.pScrollBar_blue->value());
    showWarning();
}

void AcceptorSettingPanel::slotSerialRateChanged(int)
{
    showWarning();
    // In W1 mode the grey levels on offer depend on the clock, so their list is renewed before the
    // load size is worked out.
    if (workingMode() == WorkingPlayerBoxW1)
        refreshGrayLevelList();
    slotLoadSizeChange();
}

void AcceptorSettingPanel::slotGrayLevelChanged(int index)
{
    // The W1 guard comes first, so with no cards listed the slot ends without asking about a
    // firmware update.
    if (isW1Guarded() || refusedWhileFirmwareUpdates())
        return;
    if (LedScreenBase* base = screenBase())
        base->setSeveralGrayLevel(index);
    showWarning();
    slotLoadSizeChange();
}

void AcceptorSettingPanel::slotGrayModeChanged(int index)
{
    // The index is not used there: a new grey mode needs the same warning and the same new figures
    // as a new clock.
    slotSerialRateChanged(index);
}

void AcceptorSettingPanel::slotRefreshChanged(int index)
{
    showWarning();
    {
        // Clearing and refilling would otherwise report passing indexes, -1 among them, to the
        // grey mode slot. The figures are worked out once, after the list is complete.
        const QSignalBlocker quiet(ui.comboxGrayMode);
        fillGrayModes(index != 0);
        // Index 3 is the fourth entry, the last of the photo list, so it exists in both the list
        // of four and the list of six.
        ui.comboxGrayMode->setCurrentIndex(3);
    }
    slotLoadSizeChange();
}

// The photo refresh modes leave out the two highest refresh rates.
void AcceptorSettingPanel::fillGrayModes(bool photoRefresh)
{
    ui.comboxGrayMode->clear();
    // Both lists are cut from the front of the same texts, so indexes 0 to 3 name the same mode in
    // either, and 4 and 5 exist with the normal refresh alone.
    ui.comboxGrayMode->addItems(SelectedScreenSettingForm::grayModeTexts().mid(
        0, photoRefresh ? kGrayModesWithPhotoRefresh : kGrayModesWithNormalRefresh));
}

void AcceptorSettingPanel::slotHBlankComboModified(int)
{
    showWarning();
    slotLoadSizeChange();
}

void AcceptorSettingPanel::lineComboxChanged(int index)
{
    // Passed to the manager at once, unlike data reversal and OE polarity, whose slots only raise
    // the warning.
    if (LedScreenBase* base = screenBase())
        base->setLineMode(index);
}

void AcceptorSettingPanel::DataReverseChanged(int)
{
    showWarning();
}

void AcceptorSettingPanel::OEPolarityChanged(int)
{
    showWarning();
}

void AcceptorSettingPanel::needAwokeToSave()
{
    // True stands for keeping the last frame, false for a black screen; setUIFromPara reads the
    // state back the same way.
    if (LedScreenBase* base = screenBase())
        base->setShurtDownState(ui.radioButton_setLastFrame->isChecked());
}

void AcceptorSettingPanel::slotRecvSizeEditFilnish(int)
{
    // Both fields are read, whichever was edited, so the argument is not needed. The new size must
    // be set before the connection is applied, and the old box list emptied in between.
    m_connectSetting->setUnitBoxSize(ui.spinBoxScreenWidth->value(), ui.spinBoxScreenHeight->value());
    if (LedScreenBase* base = screenBase())
        base->clearUnitBoxInfoList();
    m_connectSetting->applyConnectInfo();
    slotLoadSizeChange();
    showWarning();
}

void AcceptorSettingPanel::slotBoxListSelect()
{
    // The row is -1 when no cell is current, and it is passed on as it is.
    emit signalSelectItem(ui.tableWidget_boxList->currentRow());
}

void AcceptorSettingPanel::slotSendParaOKW1()
{
    if (workingMode() != WorkingPlayerBoxW1)
        return;
    // Keeps the grey level list quiet until the end, so a change to it while the row is selected
    // does not run slotGrayLevelChanged and send a level.
    const QSignalBlocker quiet(ui.GrayLevelComboBox);
    // Read before the table is refilled, then given to setBoxInfoList, which makes the same row
    // current again.
    const int row = ui.tableWidget_boxList->currentRow();
    emit signalSelectItem(row);
    setBoxInfoList(row);
}
