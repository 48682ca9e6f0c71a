// Showing a receiving-card record in the panel, and the W1 box list.
#include "AcceptorSettingPanel.h"

#include "CentralHub.h"
#include "ColourTemperature.h"
#include "GreyTiming.h"
#include "LedScreenBase.h"
#include "MediaCrate.h"
#include "SendCardInfo.h"
#include "UnitBoxPara.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kLevelCodeOfFirstItem = 7;
constexpr int kQuietBrightness = 10;
constexpr int kLowestGamma = 10;
constexpr int kHighestGamma = 100;
constexpr int kFirstSingleColourType = 105;
constexpr int kLastSingleColourType = 120;
constexpr int kBoxListTexts = 8;

// The first index for 0 or 1, which are the only values these two-item lists take.
int twoItemIndex(int value)
{
    return value == 0 || value == 1 ? value : 0;
}

// The data groups in order, each numbered from 1 and followed by one blank.
QString dataGroupText(const UnitBoxPara& record)
{
    QString text;
    for (uint8_t group : record.screen_output_table)
        text += QString::number(group + 1) + QLatin1Char(' ');
    return text;
}

// "W1-" and the sum of the identifier's first four groups of four hexadecimal digits.
QString w1Location(const QString& identifier)
{
    quint16 sum = 0;
    for (int group = 0; group < 4; ++group)
        sum = quint16(sum + identifier.mid(group * 4, 4).toUShort(nullptr, 16));
    return QStringLiteral("W1-") + QString::number(sum, 16);
}

} // namespace

void AcceptorSettingPanel::setUIFromPara(const UnitBoxPara* record)
{
    // A manager without a current record has nothing to show.
    if (!record)
        return;
    blockParaSignals(true);
    m_clockIndex = record->clkFrequency;
    m_advancedValue.expandOutput = record->screen_output_mode;
    m_dataGroupSwapEnable = record->screen_output_table_valid != 0;
    m_dataGrpArry = dataGroupText(*record);
    const ShownColours colours = shownColours(*record);
    showRefreshModes(*record);
    if (LedScreenBase* base = screenBase())
        (base->getShurtDownState() ? ui.radioButton_setLastFrame : ui.radioButton_setBlackScreen)->click();
    // The hue follows from the three shares: setColorTemp shows it.
    setColorTemp(colours.red, colours.green, colours.blue);
    showLevels(*record);
    showScanAndClock(*record);
    showColourOrder(*record, colours);
    if (workingMode() == WorkingPlayerBoxW1)
        m_recvIdW1 = MediaCrate::w1Identifier(*record);
    showCustomLoadSize();
    blockParaSignals(false);
}

// The photo refresh offers only the first four grey modes, so a stored mode beyond
// them selects none.
void AcceptorSettingPanel::showRefreshModes(const UnitBoxPara& record)
{
    const bool photo = record.refreshValue == kPhotoRefreshValue;
    fillGrayModes(photo);
    ui.comboxRefresh->setCurrentIndex(photo ? 1 : 0);
    ui.comboxGrayMode->setCurrentIndex(record.grayMode);
}

void AcceptorSettingPanel::showLevels(const UnitBoxPara& record)
{
    const int level = record.grayLevel - kLevelCodeOfFirstItem;
    ui.GrayLevelComboBox->setCurrentIndex(level >= 0 && level <= 8 ? level : 0);

    int brightness = std::min<int>(record.screen_brightness, 255);
    if (brightness <= kQuietBrightness)
        brightness = 0;
    ui.pScrollBar_Luminance->setValue(brightness);
    ui.lineEdit_Luminance->setText(ColourTemperature::percentText(brightness));

    const int gamma = std::clamp<int>(record.redGamma, kLowestGamma, kHighestGamma);
    ui.pScrollBar_gamma->setValue(gamma);
    ui.lineEdit_gamma->setText(ColourTemperature::gammaText(gamma));

    ui.comBoxBlanking->setCurrentIndex(record.hBlank / kBlankingStep);
    ui.DataReverseComboBox->setCurrentIndex(twoItemIndex(record.screen_data_invert));
    ui.OEPolarityComboBox->setCurrentIndex(twoItemIndex(record.oePolarity));
}

void AcceptorSettingPanel::showScanAndClock(const UnitBoxPara& record)
{
    const bool singleColour =
        record.boxPhonyType >= kFirstSingleColourType && record.boxPhonyType <= kLastSingleColourType;
    ui.ScreenTypeComboBox->setCurrentIndex(singleColour ? 1 : 0);
    fillScanModeList(singleColour ? 1 : 0);
    slotLoadSizeChange();

    const int lines = record.boxModuleHeight == 0 ? 0 : record.boxModuleHeight + 1;
    selectScanModeByLineCount(lines);
    fillClockListW1(lines, false);
    if (workingMode() == WorkingPlayerBoxW1) {
        ui.ClkFreqComboBox->setCurrentIndex(GreyTiming::w1ClockListIndex(record.clkFrequency, lines == 32));
        refreshGrayLevelList();
        ui.spinBoxScreenWidth->setValue(record.boxWidth);
        ui.spinBoxScreenHeight->setValue(record.boxHeight);
    } else {
        ui.ClkFreqComboBox->setCurrentIndex(m_clockIndex);
    }
    slotLoadSizeChange();

    selectLineTypeById(record.boxPhonyType);
    ui.LineModeComboBox->setCurrentIndex(get138IndexFromPara(record.moduleScanType));
}

void AcceptorSettingPanel::showColourOrder(const UnitBoxPara& record, const ShownColours& colours)
{
    const bool virtualScreen = record.screen_have_four_color != 0;
    ui.checkBox_virtualScreen->setChecked(virtualScreen);
    if (virtualScreen) {
        QComboBox* const lists[4] = {ui.combox_color1, ui.combox_color2, ui.combox_color3, ui.combox_color4};
        for (int i = 0; i < 4; ++i)
            lists[i]->setCurrentIndex(colours.virtualColours[i]);
        return;
    }
    // Only the operator's change of the order sends it: a record shown (opened,
    // loaded, read back from one card) is what some card holds, not a gesture.
    const int order = ui.comBox_colorOrder->findData(record.chipType >> 4);
    ui.comBox_colorOrder->setCurrentIndex(order < 0 || order > 5 ? 0 : order);
}

void AcceptorSettingPanel::showCustomLoadSize()
{
    ui.checkBox_CustomSize->setChecked(m_isCustomLoadSize);
    if (m_isCustomLoadSize) {
        ui.editloadH->setValue(m_loadHeight);
        ui.editloadW->setValue(m_loadWidth);
    }
}

void AcceptorSettingPanel::setBoxInfoList(int selectRow)
{
    LedScreenBase* base = screenBase();
    const QList<SendCardInfo*>* boxes = base ? base->getSendCardList() : nullptr;
    const QList<UnitBoxPara*>* cards = base ? base->getUniboxList() : nullptr;
    if (!boxes || boxes->isEmpty() || !cards || cards->isEmpty())
        return;
    QTableWidget* table = ui.tableWidget_boxList;
    table->setRowCount(cards->size());
    int row = -1;
    for (const SendCardInfo* box : *boxes) {
        if (!box)
            break;
        const QString id = box->playerBox.Pmac_addr;
        const bool matched = std::any_of(cards->cbegin(), cards->cend(), [&id](const UnitBoxPara* card) {
            return card && MediaCrate::w1Identifier(*card) == id;
        });
        if (!matched)
            continue;
        // Cards without W1 identifiers all match alike: more boxes than rows would
        // hand the table items it cannot hold.
        if (row + 1 >= table->rowCount())
            break;
        const QSignalBlocker quiet(table);
        ++row;
        const QStringList texts = boxRowTexts(*box, id, *cards);
        for (int column = 0; column < kBoxListTexts; ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    if (row < 0)
        return;
    const QSignalBlocker quiet(table);
    table->setCurrentCell(selectRow, 0);
    table->setFocus();
}

// Location, address, start x and y, the matching card's width and height (the last
// matching card's, when several match), frequency and version.
QStringList AcceptorSettingPanel::boxRowTexts(const SendCardInfo& box, const QString& id,
                                              const QList<UnitBoxPara*>& cards) const
{
    int width = 0;
    int height = 0;
    for (const UnitBoxPara* card : cards) {
        if (card && MediaCrate::w1Identifier(*card) == id) {
            width = card->boxWidth;
            height = card->boxHeight;
        }
    }
    const bool w1 = workingMode() == WorkingPlayerBoxW1;
    return {w1 ? w1Location(id) : QString::number(box.card_addr),
            w1 ? MediaCrate::boxAddressText(box) : QString::number(box.comPort),
            QString::number(box.screen_xpos),
            QString::number(box.screen_ypos),
            QString::number(width),
            QString::number(height),
            QString::number(box.work_freq),
            QStringLiteral("%1:%2:%3").arg(box.main_version).arg(box.hardware_version).arg(box.firmware_version)};
}
