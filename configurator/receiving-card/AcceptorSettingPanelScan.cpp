// Scan modes, scan types and the W1 clock list of the panel, and putting them
// back from the current record.
#include "AcceptorSettingPanel.h"

#include "CentralHub.h"
#include "LedScreenBase.h"
#include "ScanTypeCatalogue.h"
#include "UnitBoxPara.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QSignalBlocker>

namespace {

constexpr int kHighestLineMode = 20;
constexpr int kW1LinesWithoutFastestClock = 32;
const char* const kW1FastestClock = "31.25 MHZ";
const char* const kW1Clocks[] = {"20.83 MHZ", "15.625 MHZ", "12.50 MHZ"};

QStringList w1Clocks(bool withFastest)
{
    QStringList clocks;
    if (withFastest)
        clocks << QLatin1String(kW1FastestClock);
    for (const char* clock : kW1Clocks)
        clocks << QLatin1String(clock);
    return clocks;
}

} // namespace

void AcceptorSettingPanel::fillScanModeList(int colourType)
{
    ui.ScanModeComboBox->clear();
    ui.ScanModeComboBox->addItems(ScanTypeCatalogue::scanModeTexts(colourType));
}

int AcceptorSettingPanel::getScanLineCount() const
{
    return ScanTypeCatalogue::scanLineCount(ui.ScreenTypeComboBox->currentIndex(),
                                            ui.ScanModeComboBox->currentIndex());
}

void AcceptorSettingPanel::fillLineTypeList(int lines)
{
    ui.comBox_lineType->clear();
    for (const char* name : ScanTypeCatalogue::scanTypeNames(ui.ScreenTypeComboBox->currentIndex(), lines))
        ui.comBox_lineType->addItem(QCoreApplication::translate("AcceptorSettingPanel", name));
}

// Every entry is made current in turn, as the operator would pick it, so the scan-type
// slot stores the id of the entry that stays.
void AcceptorSettingPanel::selectLineTypeById(int id)
{
    if (id == -1 && screenBase())
        id = screenBase()->getBoxPhonyType();
    QComboBox* types = ui.comBox_lineType;
    for (int item = 0; item < types->count(); ++item) {
        types->setCurrentIndex(item);
        if (ScanTypeCatalogue::scanTypeId(types->currentText()) == id)
            return;
    }
    types->setCurrentIndex(0);
}

void AcceptorSettingPanel::fillClockListW1(int lines, bool selectDefault)
{
    if (workingMode() != WorkingPlayerBoxW1)
        return;
    const QSignalBlocker quiet(ui.ClkFreqComboBox);
    applyClockListW1(lines, selectDefault);
}

// The fastest clock is not offered at 1/32 scan; a list that has it stays as it is.
void AcceptorSettingPanel::applyClockListW1(int lines, bool selectDefault)
{
    QComboBox* clocks = ui.ClkFreqComboBox;
    const bool thirtyTwo = lines == kW1LinesWithoutFastestClock;
    if (!thirtyTwo) {
        const int fastest = clocks->findText(QLatin1String(kW1FastestClock), Qt::MatchContains);
        qDebug() << "ui->ClkFreqComboBox->findText" << fastest;
        if (fastest >= 0)
            return;
    }
    clocks->clear();
    clocks->addItems(w1Clocks(!thirtyTwo));
    if (selectDefault)
        clocks->setCurrentIndex(clocks->count() - 1);
}

void AcceptorSettingPanel::setScanModel(int)
{
    const int lines = getScanLineCount();
    LedScreenBase* base = screenBase();
    const int keep = base ? base->getBoxPhonyType() : 0;
    fillLineTypeList(lines);
    // Refilling told the scan-type slot about the new first entry; the record keeps its id.
    if (base)
        base->setBoxPhonyType(keep);
    ui.comBox_lineType->setCurrentIndex(0);
    if (lines > 4)
        ui.LineModeComboBox->setCurrentIndex(0);
    if (workingMode() == WorkingPlayerBoxW1)
        applyClockListW1(lines, true);
    slotLoadSizeChange();
    if (base)
        base->setScanMode(lines);
}

void AcceptorSettingPanel::selectScanModeByLineCount(int lines)
{
    ui.ScanModeComboBox->setCurrentIndex(
        ScanTypeCatalogue::scanModeIndexOfLines(ui.ScreenTypeComboBox->currentIndex(), lines));
    fillLineTypeList(lines);
    fillClockListW1(lines, true);
}

int AcceptorSettingPanel::get138IndexFromPara(int value)
{
    return value <= kHighestLineMode ? value : 0;
}

void AcceptorSettingPanel::setScanFromPara()
{
    LedScreenBase* base = screenBase();
    UnitBoxPara* record = base ? base->getCurrentUnitboxPara() : nullptr;
    if (!record)
        return;
    // Showing a scan mode passes it to the manager, which keeps it in the record, and resets
    // the line decoder above 4 lines: the record's own values are read first.
    const int id = record->boxPhonyType;
    const int moduleHeight = record->boxModuleHeight;
    const int lineModeIndex = get138IndexFromPara(record->moduleScanType);
    {
        const QSignalBlocker quietReverse(ui.DataReverseComboBox);
        const QSignalBlocker quietPolarity(ui.OEPolarityComboBox);
        const QSignalBlocker quietLineMode(ui.LineModeComboBox);
        const QSignalBlocker quietOrder(ui.comBox_colorOrder);
        const int colourType = base->getScreenColorType();
        if (colourType == 0 || colourType == 1)
            ui.ScreenTypeComboBox->setCurrentIndex(colourType);
        ui.DataReverseComboBox->setCurrentIndex(record->screen_data_invert);
        ui.OEPolarityComboBox->setCurrentIndex(record->oePolarity);
        ui.LineModeComboBox->setCurrentIndex(lineModeIndex);
        const int order = ui.comBox_colorOrder->findData(record->chipType >> 4);
        ui.comBox_colorOrder->setCurrentIndex(order < 0 || order > 5 ? 0 : order);
    }
    {
        const QSignalBlocker quietScanMode(ui.ScanModeComboBox);
        const QSignalBlocker quietScanType(ui.comBox_lineType);
        const int lines = ScanTypeCatalogue::lineCountOfId(id);
        if (lines >= 0) {
            ui.ScanModeComboBox->setCurrentIndex(
                ScanTypeCatalogue::scanModeIndexOfLines(ui.ScreenTypeComboBox->currentIndex(), lines));
            fillLineTypeList(lines);
            fillClockListW1(lines, true);
        }
    }
    record->boxModuleHeight = uint8_t(moduleHeight);
    selectScanModeByLineCount(moduleHeight + 1);
    selectLineTypeById(id);
    ui.LineModeComboBox->setCurrentIndex(lineModeIndex);
}
