/*
 * Reads the element in one forward pass: loadArgumentFromFile hands each child group to its own
 * reader, which consumes it up to its end tag. Most values go straight into widgets,
 * m_advancedValue or a panel member as they are met. The W1 clock code and the three colour values
 * are gathered in ArgumentLateValues instead and applied after the last group, so the order of
 * elements in the file does not matter to them.
 */
#include "AcceptorSettingPanel.h"
#include "ColourTemperature.h"
#include "GreyTiming.h"
#include "WorkingMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QXmlStreamReader>

// The "Argument" element of older screen parameter files: the form's settings
// under four groups. Nothing writes it any more; files that carry it still load.

void AcceptorSettingPanel::loadArgumentFromFile(QXmlStreamReader* reader, bool applyColour)
{
    QXmlStreamReader& xml = *reader;
    ArgumentLateValues late;
    // The loop ends at the end tag of the current element, so every branch has to consume its
    // group completely. A reader that stopped early would make the rest of its group look like
    // further groups.
    while (xml.readNextStartElement()) {
        const QStringRef group = xml.name();
        if (group == QLatin1String("ParameterSetting"))
            readParameterSetting(xml, late);
        else if (group == QLatin1String("InformationCue"))
            readInformationCue(xml);
        else if (group == QLatin1String("NoneUpperMonitorShown"))
            readShownWithoutMonitor(xml);
        else if (group == QLatin1String("Others"))
            readOthers(xml);
        else
            xml.skipCurrentElement();
    }
    // Set only when a SerialRate was read in W1 mode. The list position also depends on the scan
    // line count, so the choice waits until the groups that set the scan mode have been read.
    if (late.w1ClockCode) {
        // The file holds a clock code: 2, 5 and 6 are W1 clocks, anything else selects the first.
        ui.ClkFreqComboBox->setCurrentIndex(GreyTiming::w1ClockListIndex(*late.w1ClockCode, getScanLineCount() == 32));
        // Runs after the clock index is set, so that it works from the new clock.
        refreshGrayLevelList();
    }
    // Without applyColour the three adjustments are still read, to keep the reader in step, but
    // are dropped.
    if (applyColour)
        setColorTemp(late.red, late.green, late.blue);
}

// Looks each child up in two tables first, then in a chain for the settings that need more than a
// plain store. An unknown element is consumed by readNumber and otherwise ignored.
void AcceptorSettingPanel::readParameterSetting(QXmlStreamReader& xml, ArgumentLateValues& late)
{
    // Pairs an element name with the AdvancedSetValue field it fills; a further plain 32-bit
    // number needs just another row.
    const struct {
        const char* name;
        int32_t AdvancedSetValue::*field;
    } advanced[] = {
        {"ClockDuty", &AdvancedSetValue::clockDuty},       {"ClockPhase", &AdvancedSetValue::clockPhase},
        {"lightTime", &AdvancedSetValue::lightTime},       {"lineChangeTime", &AdvancedSetValue::lineChangeTime},
        {"lowGrayAdjust", &AdvancedSetValue::lowGrayAdjust}, {"expandOutput", &AdvancedSetValue::expandOutput},
    };
    // These elements hold a list position, handed to the box unchanged.
    const struct {
        const char* name;
        QComboBox* list;
    } indexes[] = {
        {"GrayMode", ui.comboxGrayMode},
        {"AccelerateRate", ui.comboxRefresh},
        {"GrayLevelGrade", ui.GrayLevelComboBox},
        {"HBlankValue", ui.comBoxBlanking},
    };
    while (xml.readNextStartElement()) {
        // A copy, not a QStringRef: readNumber moves the reader on before the name is compared.
        const QString name = xml.name().toString();
        // The one child kept as text, so it is taken before readNumber would turn it into a
        // number.
        if (name == QLatin1String("dataGrpArry")) {
            m_dataGrpArry = xml.readElementText();
            continue;
        }
        // Read once for all the branches below; reading moves to the end tag, so the text cannot
        // be fetched a second time.
        const int v = readNumber(xml);
        bool known = false;
        for (const auto& item : advanced) {
            if (name == QLatin1String(item.name)) {
                m_advancedValue.*item.field = v;
                known = true;
            }
        }
        for (const auto& item : indexes) {
            if (name == QLatin1String(item.name)) {
                item.list->setCurrentIndex(v);
                known = true;
            }
        }
        if (known)
            continue;
        // The two low bits are stored apart: 2 gives bit0 = 0 and bit1 = 1. Higher bits are
        // dropped.
        if (name == QLatin1String("ChipType")) {
            m_advancedValue.chipTypeBit0 = v & 1;
            m_advancedValue.chipTypeBit1 = (v >> 1) & 1;
        } else if (name == QLatin1String("SerialRate")) {
            // In W1 mode the number is a clock code rather than a list position, so it is held
            // back for loadArgumentFromFile to translate.
            if (workingMode() == WorkingPlayerBoxW1)
                late.w1ClockCode = v;
            else
                ui.ClkFreqComboBox->setCurrentIndex(v);
        } else if (name == QLatin1String("LightLevel")) {
            ui.lineEdit_Luminance->setText(ColourTemperature::percentText(v));
            ui.pScrollBar_Luminance->setValue(v);
        } else if (name == QLatin1String("RedAdjust")) {
            // Held with green and blue, because setColorTemp takes the three together.
            late.red = v;
        } else if (name == QLatin1String("GreenAdjust")) {
            late.green = v;
        } else if (name == QLatin1String("BlueAdjust")) {
            late.blue = v;
        } else if (name == QLatin1String("Gamma")) {
            ui.pScrollBar_gamma->setValue(v);
            ui.lineEdit_gamma->setText(ColourTemperature::gammaText(v));
        } else if (name == QLatin1String("MaxLoadWidth")) {
            ui.editloadW->setValue(v);
        } else if (name == QLatin1String("MaxLoadHeight")) {
            ui.editloadH->setValue(v);
        } else if (name == QLatin1String("dataGroupSwapEnable")) {
            m_dataGroupSwapEnable = v != 0;
        }
    }
}

void AcceptorSettingPanel::readInformationCue(QXmlStreamReader& xml)
{
    const struct {
        const char* name;
        QComboBox* list;
    } indexes[] = {
        {"OEheightEffective", ui.OEPolarityComboBox}, {"With138", ui.LineModeComboBox},
        {"VirtaulColor1", ui.combox_color1},          {"VirtaulColor2", ui.combox_color2},
        {"VirtaulColor3", ui.combox_color3},          {"VirtaulColor4", ui.combox_color4},
    };
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const int v = readNumber(xml);
        for (const auto& item : indexes) {
            if (name == QLatin1String(item.name))
                item.list->setCurrentIndex(v);
        }
        // The scan mode list follows the index the box really took, not the raw number. A
        // ScanModel element should come after this one, so that it picks from the list of the
        // right screen type.
        if (name == QLatin1String("ScreenType")) {
            ui.ScreenTypeComboBox->setCurrentIndex(v);
            fillScanModeList(ui.ScreenTypeComboBox->currentIndex());
        } else if (name == QLatin1String("DataOppsitionReverse")) {
            // A negative number selects the first entry: -1 becomes 0, while 2 stays 2.
            ui.DataReverseComboBox->setCurrentIndex(v < 0 ? 0 : v);
        } else if (name == QLatin1String("ScanModel")) {
            ui.ScanModeComboBox->setCurrentIndex(v);
            setScanModel(v);
        } else if (name == QLatin1String("lineTypeComboBoxValue")) {
            // A position at or past the end falls back to the first line type: with 10 entries, 9
            // is kept and 10 becomes 0.
            ui.comBox_lineType->setCurrentIndex(v < ui.comBox_lineType->count() ? v : 0);
        } else if (name == QLatin1String("DisplayColor1")) {
            // The file holds the entry's data value, not its position. findData gives -1 for a
            // value no entry carries, which leaves nothing selected.
            ui.comBox_colorOrder->setCurrentIndex(ui.comBox_colorOrder->findData(v));
        }
    }
}

// The sending cards always keep the last frame when the computer stops showing.
void AcceptorSettingPanel::readShownWithoutMonitor(QXmlStreamReader& xml)
{
    const bool sendingCard = workingMode() == WorkingSendingCard;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("IsBlackScreen")) {
            // The file's value is ignored on a sending card, but the element must still be skipped
            // to keep the reader in step.
            if (sendingCard) {
                xml.skipCurrentElement();
                ui.radioButton_setBlackScreen->setChecked(false);
            } else {
                ui.radioButton_setBlackScreen->setChecked(readNumber(xml) != 0);
            }
        } else if (name == QLatin1String("IsSaveLastFrame")) {
            if (sendingCard) {
                xml.skipCurrentElement();
                ui.radioButton_setLastFrame->setChecked(true);
            } else {
                ui.radioButton_setLastFrame->setChecked(readNumber(xml) != 0);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

void AcceptorSettingPanel::readOthers(QXmlStreamReader& xml)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("IsVirtualScreen"))
            ui.checkBox_virtualScreen->setChecked(readNumber(xml) != 0);
        else
            xml.skipCurrentElement();
    }
}
