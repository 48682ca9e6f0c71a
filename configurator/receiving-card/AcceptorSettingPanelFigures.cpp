// The panel's performance group: the refresh rate, the shortest OE and the
// brightness efficiency of the chosen settings, worked out by PerformanceFigures.
#include "AcceptorSettingPanel.h"

#include "BoxPhonyTypeTable.h"
#include "CentralHub.h"
#include "LedScreenManager.h"
#include "PerformanceFigures.h"
#include "ScanLineCount.h"
#include "ScanTypeCatalogue.h"
#include "TransmitterDeck.h"
#include "UnitBoxPara.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr uint32_t kLoadWidthWithoutText = 128;

// The scan-point record of a scan type. A custom table (254) is the manager's own
// record where the hardware keeps one (raw Ethernet and sending cards), else the
// default layout.
scanPoint_para scanRecordOfType(CentralHub& hub, int code)
{
    LedScreenBase* owner = nullptr;
    if (hub.getWorkingMode() == WorkingRawEthernet)
        owner = hub.getLedScreenManager();
    else if (hub.getWorkingMode() == WorkingSendingCard)
        owner = hub.getTransmitterDeck();
    const scanPoint_para* own = owner ? owner->getUnitBoxPapr() : nullptr;
    return BoxPhonyTypeTable::scanRecordOf(code, own ? *own : BoxPhonyTypeTable::scanParaOf(0));
}

} // namespace

// The photo refresh allows fewer grey modes than the panel's list may show.
void AcceptorSettingPanel::fixGreyAndRefresh()
{
    LedScreenBase* base = screenBase();
    UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;
    if (!record)
        return;
    const bool photoRefresh = ui.comboxRefresh->currentIndex() != 0;
    record->refreshValue = uint8_t(chosenRefreshValue());
    record->grayMode = uint8_t(PerformanceFigures::effectiveGrayMode(ui.comboxGrayMode->currentIndex(), photoRefresh));
}

int AcceptorSettingPanel::chosenRefreshValue() const
{
    return ui.comboxRefresh->currentIndex() != 0 ? kPhotoRefreshValue : 1;
}

// The refresh rate shown is the answer. The W1 boxes show their own refresh
// estimate; their OE and efficiency come from the same steps with the clock in hertz.
int AcceptorSettingPanel::slotLoadSizeChange(int)
{
    using namespace PerformanceFigures;
    const bool w1 = workingMode() == WorkingPlayerBoxW1;
    const bool photoRefresh = ui.comboxRefresh->currentIndex() != 0;
    LedScreenBase* base = screenBase();
    UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;

    Inputs in;
    in.refreshMultiplier = uint32_t(chosenRefreshValue());
    in.grayMode = effectiveGrayMode(ui.comboxGrayMode->currentIndex(), photoRefresh);
    fixGreyAndRefresh();
    const QString loadText = ui.editloadW->text();
    const uint32_t loadWidth = loadText.isEmpty() ? kLoadWidthWithoutText : uint32_t(loadText.toInt());
    const int code = ScanTypeCatalogue::scanTypeId(ui.comBox_lineType->currentText());
    const uint8_t scanLines = countScanLines(scanRecordOfType(*m_hub, code));
    in.width = shiftWidthOf(loadWidth, scanLines, code, m_advancedValue.expandOutput,
                            record ? record->screen_output_mode : 0);
    in.clock = clockOf(w1, w1 ? w1ClockIndex() : ui.ClkFreqComboBox->currentIndex());
    in.scanCount = scanCountOf(ui.ScanModeComboBox->currentIndex());
    in.grayLevelIndex = ui.GrayLevelComboBox->currentIndex();
    in.blanking = blankingOf(ui.comBoxBlanking->currentText());

    const Figures figures = compute(in);
    const uint32_t refresh = w1 ? uint32_t(getRefreshRateW1(int(greyLevelsOf(in.grayLevelIndex))))
                                : figures.refreshCount * 60;
    ui.labelMinOE->setText(figureText(figures.minimumOE));
    ui.labelBreightness->setText(figureText(figures.efficiency));
    ui.editRefreshRate->setText(QString::number(refresh));
    return int(refresh);
}
