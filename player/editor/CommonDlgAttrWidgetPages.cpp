/*
 * Fills the attribute tab from the record of a chosen material: showMaterialPage picks a page by
 * itemtype, and that page's method shows its panel, fills the lists, sets the values and greys out
 * rows that do not apply. Filling must not look like editing, so the effect, text and capture
 * pages mute or disconnect their controls first and restore them last. Lists come before
 * selections and ranges before values. Showing is not purely reading: a text record may have its
 * position, font effect and gradient corrected on the way.
 */
#include "CommonDlgAttrWidget.h"

#include "ClockAttributeWindow.h"
#include "EditorCombos.h"
#include "FontFamilyChoice.h"
#include "Form.h"
#include "MaterialKinds.h"
#include "SpinBoxControl.h"
#include "TimingSettingWidget.h"
#include "WeatherSettingWidget.h"
#include "WorkArea.h"
#include "records/ClockData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "EffectTables.h"
#include "records/WindowData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/WeatherItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

using namespace MaterialKinds;

namespace {

// The EnterAnimationType that joins a material on to the next one, leaving no stay and no exit to
// set.
constexpr int kMoveUpConnect = 3;
// Effect times are stored in ms and shown in tenths of a second.
constexpr int kTenthMs = 100;

// The fit mode of these kinds is read from a TableData record, so showEffectPage casts to it only
// after this test.
bool isPageKind(int kind)
{
    return kind == DocumentKind || kind == PresentationKind || kind == TableKind;
}

// Makes current the last item whose data is value; without one the box keeps its item.
void selectLastMatch(QComboBox* box, int value)
{
    // There is no break, so of several equal entries the last one wins: with the data 1, 2, 2 and
    // the value 2 the box ends at index 2.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toInt() == value)
            box->setCurrentIndex(i);
    }
}

// What the capture page shows of a web page's or a desktop capture's record.
struct CaptureFields {
    int seconds;
    int x;
    int y;
    int width;
    int height;
    // 0 means no zoom and greys the width and height; other values leave them open.
    int zoom;
};

// The records are matched by the names of their fields alone. The braces fill CaptureFields by
// position, so its fields must keep this order; they are all int, and a mix-up would still
// compile.
template <typename Record>
CaptureFields captureFields(const Record& record)
{
    return {record.timeLast, record.startX, record.startY, record.width, record.height, record.zoom};
}

} // namespace

// Mutes or frees the listed controls together. Calls do not nest: a single call with false frees
// them however often true was passed, so a filling needs one pair with no return in between.
// Blocking widget_textAttr does not mute the controls inside it; those count only if listed
// themselves.
void CommonDlgAttrWidget::blockAttributeSignals(bool block)
{
    for (QObject* control : std::initializer_list<QObject*>{
             ui.widget_textAttr, ui.comboBox_font, ui.comboBox_fontsize, ui.pBtn_Bold, ui.pBtn_Italic,
             ui.pBtn_Underline, ui.pBtn_FontColor, ui.checkBox_HeadTail, ui.spinBox_wordspace,
             ui.spinBox_wordTopSpace, ui.spinBox_wordSpeed, ui.spinBox_wordTimes, ui.comboBox_fontEffect,
             ui.comboBox_shade, ui.widget_color, ui.comboBox_colorWord, ui.comboBox_approach, ui.comboBox_exit,
             ui.spinBox_apporach_speed, ui.spinBox_exit_speed, ui.spinBox_remain, ui.comboBox_remain,
             ui.checkBox_mute, ui.slider_volume})
        control->blockSignals(block);
}

// The itemtype alone decides which class the material is cast to, without a check at run time, so
// it must match the class of the record. A null material leaves the tab as it was, and an unlisted
// kind keeps the page shown before.
void CommonDlgAttrWidget::showMaterialPage(MaterialBase* material)
{
    if (!material)
        return;
    switch (material->itemtype) {
    case PictureKind:
    case MultiLineTextKind:
    case GifKind:
    case DocumentKind:
    case PresentationKind:
    case TableKind:
    case FlashKind:
    case VideoKind:
    case CameraKind:
        showEffectPage(*material);
        break;
    case SingleLineTextKind:
    case ColourfulTextKind:
        showTextPage(static_cast<SingleLineTxtData&>(*material));
        break;
    case WebPageKind:
    case DesktopCaptureKind:
        showCapturePage(*material);
        break;
    case ClockKind:
        showClockPage(static_cast<ClockData&>(*material));
        break;
    case TimerKind:
        showTimingPage(static_cast<TimingData&>(*material));
        break;
    case WeatherKind:
        showWeatherPage(static_cast<WeatherData&>(*material));
        break;
    default:
        break;
    }
    // The lists just filled, in the language chosen now, show their entries whole,
    // and the boxes their values with the ranges just set.
    Form::fitEntries(ui.tab_Attributes);
    Form::fitValues(ui.tab_Attributes);
}

// One pass over the length of the approach list serves both boxes, so the two lists must be
// equally long for each exit entry to be reached. A number that is not found leaves its box where
// it was.
void CommonDlgAttrWidget::selectEffects(int enter, int leave)
{
    for (int i = 0; i < ui.comboBox_approach->count(); ++i) {
        if (ui.comboBox_approach->itemData(i).toInt() == enter)
            ui.comboBox_approach->setCurrentIndex(i);
        if (ui.comboBox_exit->itemData(i).toInt() == leave)
            ui.comboBox_exit->setCurrentIndex(i);
    }
}

// Serves the kinds with an approach, a stay and an exit. The lists depend on the kind, so they are
// filled before an entry is chosen. The signals stay blocked throughout, or the values set here
// would come back through the slots as edits of the current record.
void CommonDlgAttrWidget::showEffectPage(MaterialBase& material)
{
    const int kind = material.itemtype;
    blockAttributeSignals(true);
    initEffectLists(kind);
    showOnlyAttributePanel(ui.widget_efficacy);
    selectEffects(material.EnterAnimationType, material.LeaveAnimationType);
    // Set once a kind has settled the exit speed row by its own rule, so that the general rule
    // further down does not enable the row again.
    bool exitSpeedDecided = false;
    if (kind == PictureKind)
        selectLastMatch(ui.comboBox_remain, static_cast<ImageData&>(material).imageFitMode);
    if (isPageKind(kind))
        selectLastMatch(ui.comboBox_remain, static_cast<TableData&>(material).imageFitMode);
    if (kind == MultiLineTextKind || isPageKind(kind)) {
        applyMoveUpConnect(material, isPageKind(kind));
        exitSpeedDecided = true;
    }
    if (kind == CameraKind) {
        // A MidAnimationType of 0 selects the first entry and leaves the stay editable; other
        // values select the second. With 2 the exit speed stays grey even if an exit effect is
        // stored, as in slotRemainEffectChanged.
        ui.comboBox_remain->setCurrentIndex(material.MidAnimationType != 0 ? 1 : 0);
        ui.remainEffect_widget->setEnabled(material.MidAnimationType == 0);
        ui.leaveEffect_widget->setEnabled(material.MidAnimationType != 2 && material.LeaveAnimationType != 0);
        exitSpeedDecided = true;
    }
    ui.enterEffect_widget->setEnabled(material.EnterAnimationType != 0);
    if (!exitSpeedDecided)
        ui.leaveEffect_widget->setEnabled(material.LeaveAnimationType != 0);
    const bool video = kind == VideoKind;
    // A video stays for its DelayTime, the other kinds for their MidAnimationTime. The division by
    // 100 drops what is below a tenth: 2550 ms shows as 25, that is 2.5 s.
    const int stay = video ? static_cast<MediaData&>(material).DelayTime : material.MidAnimationTime;
    ui.spinBox_apporach_speed->setValue(material.EnterAnimationTime / kTenthMs);
    ui.spinBox_remain->setValue(stay / kTenthMs);
    ui.spinBox_exit_speed->setValue(material.LeaveAnimationTime / kTenthMs);
    if (video) {
        const auto& media = static_cast<MediaData&>(material);
        ui.timeEdit_duration->setTime(QTime(0, 0).addSecs(media.DelayTime / 1000));
        // A checked box means sound on, hence the negation; slotVideoMuteChanged turns it back
        // when storing.
        ui.checkBox_mute->setChecked(!media.IsMuted);
        ui.slider_volume->setEnabled(!media.IsMuted);
        ui.label_volume->setEnabled(!media.IsMuted);
        ui.slider_volume->setValue(media.Volume);
        ui.label_volume->setText(QString::number(media.Volume));
        // The length may still be 0 here, so it is looked up again a second later, for whichever
        // material is current by then.
        QTimer::singleShot(1000, this, &CommonDlgAttrWidget::slotUpdateCurrentVideoTime);
    }
    blockAttributeSignals(false);
}

// Greys out the stay and the exit of a joined material. The loop must run first: it enables
// leaveEffect_widget along with the rest, and only afterwards is the row greyed again if the
// LeaveAnimationType is 0.
void CommonDlgAttrWidget::applyMoveUpConnect(const MaterialBase& material, bool pageKind)
{
    const bool joined = material.EnterAnimationType == kMoveUpConnect;
    std::vector<QWidget*> rows{ui.mediaRemain_widget, ui.label_exitEffect, ui.label_midTime, ui.label_exitSpeed,
                               ui.leaveEffect_widget, ui.comboBox_exit};
    // For a multi-line text these two keep the state they had.
    if (pageKind) {
        rows.push_back(ui.spinBox_exit_speed);
        rows.push_back(ui.label_12);
    }
    for (QWidget* row : rows)
        row->setEnabled(!joined);
    // Disconnecting removes every connection of this pair and the connect below makes one, so
    // showing pages again and again cannot pile up calls of the slot.
    disconnect(ui.comboBox_exit, SIGNAL(activated(int)), this, SLOT(slotExitEffectChanged(int)));
    // Only the box goes to its first entry; the stored LeaveAnimationType is left as it is.
    if (joined)
        ui.comboBox_exit->setCurrentIndex(0);
    else
        ui.leaveEffect_widget->setEnabled(material.LeaveAnimationType != 0);
    connect(ui.comboBox_exit, SIGNAL(activated(int)), this, SLOT(slotExitEffectChanged(int)));
}

// Fills the page that web pages and desktop captures share. The controls stay disconnected until
// the end, because the area slots store what the boxes show, and halfway through that is a mixture
// of the old and the new rectangle.
void CommonDlgAttrWidget::showCapturePage(MaterialBase& material)
{
    showOnlyAttributePanel(ui.widget_winPrint);
    disconnectControls();
    initEffectLists(material.itemtype);
    const CaptureFields capture = material.itemtype == WebPageKind
                                      ? captureFields(static_cast<const WebData&>(material))
                                      : captureFields(static_cast<const WinPrintData&>(material));
    ui.timeEdit_cutTime->setTime(QTime(0, 0).addSecs(capture.seconds));
    // A web page keeps no show time of its own: the field would change nothing.
    const bool showTimeKept = material.itemtype != WebPageKind;
    ui.label_16->setEnabled(showTimeKept);
    ui.timeEdit_cutTime->setEnabled(showTimeKept);
    const QSize area = fullScreenClientSize();
    // The limits go in first, or the new values would meet the ranges left from an earlier
    // showing.
    ui.lineEdit_winCutX->setRange(0, area.width());
    ui.lineEdit_winCutWidth->setRange(0, area.width());
    ui.lineEdit_winCutY->setRange(0, area.height());
    ui.lineEdit_winCutHeight->setRange(0, area.height());
    // A rectangle reaching past the screen is shown cut at its edge.
    const int width = capture.x + capture.width > area.width() ? area.width() - capture.x : capture.width;
    // On a screen 1080 high, y 900 and height 300 reach 1200, so a height of 180 is shown. The
    // record keeps its 300.
    const int height = capture.y + capture.height > area.height() ? area.height() - capture.y : capture.height;
    ui.lineEdit_winCutX->setValue(capture.x);
    ui.lineEdit_winCutY->setValue(capture.y);
    ui.lineEdit_winCutWidth->setValue(width);
    ui.lineEdit_winCutHeight->setValue(height);
    ui.checkBox_noZoom->setChecked(capture.zoom == 0);
    ui.widget_WinCutWidth->setEnabled(capture.zoom != 0);
    ui.widget_WinCutHeight->setEnabled(capture.zoom != 0);
    // A desktop capture clears the field, so that the address of a web page shown earlier does not
    // linger.
    ui.lineEdit_webUrl->setText(material.itemtype == WebPageKind
                                    ? QString::fromStdString(static_cast<const WebData&>(material).url)
                                    : QString());
    connectControls();
}

// The panels share one cell of the layout, where hidden widgets take up no room. Adding a panel
// the layout already holds moves its entry instead of doubling it, so this can run at each
// showing.
void CommonDlgAttrWidget::showOnlyAttributePanel(QWidget* panel)
{
    ui.tab_Attributes_layout->addWidget(panel, 0, 0);
    panel->show();
    for (QWidget* other : std::initializer_list<QWidget*>{ui.widget_textAttr, ui.widget_efficacy, ui.widget_winPrint,
                                                          m_clockWindow, m_timingWidget, m_weatherWidget}) {
        if (other != panel)
            other->hide();
    }
}

void CommonDlgAttrWidget::showClockPage(ClockData& clock)
{
    if (!m_clockWindow)
        return;
    showOnlyAttributePanel(m_clockWindow);
    m_clockWindow->setClockData(&clock);
}

void CommonDlgAttrWidget::showTimingPage(TimingData& timing)
{
    if (!m_timingWidget)
        return;
    showOnlyAttributePanel(m_timingWidget);
    // The range is set before the data, so that the stored margin meets the width of this window.
    // Without a window the former range stays.
    if (m_windowData)
        m_timingWidget->setLeftMarginRange(0, m_windowData->width);
    m_timingWidget->setTimingData(&timing);
}

void CommonDlgAttrWidget::showWeatherPage(WeatherData& weather)
{
    if (!m_weatherWidget)
        return;
    // The weather client answers into the attached material: it follows the shown one.
    WeatherDataTransfer* transfer = WeatherDataTransfer::instance();
    transfer->detachItem();
    // Only the record of the current material is matched to an object. For another record owner is
    // null, dynamic_cast passes the null on, and attachItem receives no item.
    Material* owner = &weather == m_currentMaterial ? currentMaterialObject() : nullptr;
    transfer->attachItem(dynamic_cast<WeatherItem*>(owner));
    transfer->setWeatherData(&weather);
    m_weatherWidget->setWeatherData(&weather);
    showOnlyAttributePanel(m_weatherWidget);
}

// Paints the button and stores the colour in the current text in either case; apply only decides
// whether the material is applied again, which filling a page must not do.
void CommonDlgAttrWidget::setFontColorButton(QRgb colour, bool apply)
{
    // Only the bare value 0 takes the black icon: black stored with full alpha is 0xFF000000 and
    // takes the other one.
    ui.pBtn_FontColor->setIcon(QIcon(colour == 0 ? QStringLiteral(":/main_page/images/FontColor_black.png")
                                                 : QStringLiteral(":/main_page/images/FontColor.png")));
    ui.pBtn_FontColor->setStyleSheet(QStringLiteral("background-color: ") + QColor(colour).name());
    if (SingleLineTxtData* text = currentText())
        text->FontColor = static_cast<int>(colour);
    if (apply)
        applyMaterialChange();
}

void CommonDlgAttrWidget::setTextEffectRowsEnabled(bool enable)
{
    for (QWidget* row : std::initializer_list<QWidget*>{ui.label_font_effect, ui.comboBox_fontEffect, ui.label_shade,
                                                        ui.comboBox_shade, ui.label_text_effect, ui.comboBox_textEffect})
        row->setEnabled(enable);
}

// Refills the box and returns the number the record should now hold. With 0, 4 and 7 on offer, a
// stored 4 is selected and returned, while a stored 5 selects the first entry and returns 0. Box
// and record therefore agree only if the list starts with 0. Signals are not held back here; the
// caller must see to that.
int CommonDlgAttrWidget::offerNumbers(QComboBox* box, const QVector<int>& numbers, const QStringList& names,
                                      int stored)
{
    box->clear();
    EditorCombos::fillNumberedCombo(box, numbers, names);
    const int found = box->findData(stored);
    box->setCurrentIndex(found >= 0 ? found : 0);
    return found >= 0 ? stored : 0;
}

// A single-line text is offered the full effect and gradient lists, a colourful one those built
// for its TxtColorTemplate. The numbers that offerNumbers returns go back into the record, so a
// number not on offer is replaced merely by showing the text.
void CommonDlgAttrWidget::showTextPage(SingleLineTxtData& text)
{
    const bool simple = text.itemtype == SingleLineTextKind;
    disconnectControls();
    initEffectLists(text.itemtype);
    showOnlyAttributePanel(ui.widget_textAttr);
    // A colourful text shown earlier may have left rows grey, and enableTextControls does not free
    // them for a single-line text.
    if (simple)
        setTextEffectRowsEnabled(true);
    showFontFamily(*ui.comboBox_font, QString::fromStdString(text.Font));
    // A size missing from the list gives -1, and no entry is selected.
    ui.comboBox_fontsize->setCurrentIndex(ui.comboBox_fontsize->findText(QString::number(text.FontSize)));
    ui.spinBox_wordspace->setValue(text.FontSpace);
    // A text below its window would never show.
    if (m_windowData && text.y >= m_windowData->height)
        text.y = 0;
    ui.spinBox_wordTopSpace->setValue(text.y);
    ui.spinBox_wordSpeed->setValue(text.AnimationSpeed);
    ui.spinBox_wordTimes->setValue(text.Times);
    ui.checkBox_HeadTail->setChecked(text.closeMove);
    ui.pBtn_Bold->setChecked(text.BeBold);
    ui.pBtn_Italic->setChecked(text.BeItalic);
    ui.pBtn_Underline->setChecked(text.BeUnderline);
    setFontColorButton(static_cast<QRgb>(text.FontColor), false);
    if (simple)
        fillAllNamed(m_fontEffectNumbers, m_fontEffectNames, EffectTables::kFontEffectCount, &CommonDlgAttrWidget::fontEffectName);
    else
        buildFontEffectList(text.TxtColorTemplate);
    text.TxtEffect = offerNumbers(ui.comboBox_fontEffect, m_fontEffectNumbers, m_fontEffectNames, text.TxtEffect);
    ui.comboBox_txtRotate->setCurrentIndex(ui.comboBox_txtRotate->findData(text.RotateDirection));
    if (simple)
        fillAllNamed(m_gradientNumbers, m_gradientNames, EffectTables::kGradientCount, &CommonDlgAttrWidget::gradientName);
    else
        buildGradientList(text.TxtColorTemplate);
    text.TxtColorMode = offerNumbers(ui.comboBox_shade, m_gradientNumbers, m_gradientNames, text.TxtColorMode);
    // Works with the number offerNumbers settled on, so it must follow the write-back.
    applyGradient(text.TxtColorMode, false);
    if (!simple)
        ui.comboBox_colorWord->setCurrentIndex(ui.comboBox_colorWord->findData(text.TxtColorTemplate));
    enableTextControls(text);
    // Milliseconds become whole seconds: 4500 shows as 4.
    ui.spinBox_textRemainTime->setValue(text.AnimationTime / 1000);
    selectLastMatch(ui.comboBox_textEffect, text.SimpleTxtType);
    connectControls();
}

// Decides whether joining head to tail and a stay time can be set. Without a colour word the plain
// movement in SimpleTxtType decides; with one, the colour word does, and the box for the plain
// movement is greyed.
void CommonDlgAttrWidget::enableTextControls(const SingleLineTxtData& text)
{
    bool headTail = false;
    bool stayTime = false;
    const int colorWord = text.TxtColorTemplate;
    if (text.itemtype == SingleLineTextKind || colorWord == 0) {
        if (text.itemtype == ColourfulTextKind)
            setTextEffectRowsEnabled(true);
        // 402 and 404 are the moving effects and 403 is the standing one. A colourful text without
        // a colour word gets the option with 402 only.
        headTail = text.SimpleTxtType == 402 || (text.itemtype == SingleLineTextKind && text.SimpleTxtType == 404);
        stayTime = text.SimpleTxtType == 403;
    } else {
        ui.label_text_effect->setEnabled(false);
        ui.comboBox_textEffect->setEnabled(false);
        headTail = colorWord == 3 || colorWord == 4;
        // Colour words 26 to 29 fall between the two ranges and get neither a stay time nor
        // joining.
        stayTime = (colorWord >= 5 && colorWord <= 25) || (colorWord >= 30 && colorWord <= 39);
    }
    ui.checkBox_HeadTail->setEnabled(headTail);
    ui.label_txtTime->setEnabled(stayTime);
    ui.txtRemainTime->setEnabled(stayTime);
}
