// The "Attribute" tab of the window attribute editor: writing effects, text
// attributes and the desktop capture area into the current material's record.
#include "CommonDlgAttrWidget.h"

#include "EditorCombos.h"
#include "MaterialKinds.h"
#include "WorkArea.h"
#include "lineEditControl.h"
#include "IDialogs.h"
#include "EffectTables.h"
#include "ImageWidget.h"
#include "StyledTextBox.h"
#include "VideoOptionDialog.h"
#include "WeatherPanelHost.h"
#include "playback/ActContent.h"
#include "video/VideoVlc.h"
#include "records/WindowData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "records/WinPrintData.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QComboBox>
#include <QToolButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QSlider>
#include <QLabel>

#include <limits>

using namespace MaterialKinds;
using EditorCombos::isOneOfKinds;
using EditorCombos::setValueSilently;

namespace {

// Effect spin boxes count tenths of a second; records keep milliseconds.
constexpr int kMsPerEffectStep = 100;
constexpr int kMsPerSecond = 1000;
// The approach effect of pages that run on into the next page without a stay.
constexpr int kConnectedApproach = 3;
// Text effects that move ("TextMoveLeft", "TextMoveRight") and stand ("TextStatic").
constexpr int kTextMoveLeft = 402;
constexpr int kTextStatic = 403;
constexpr int kTextMoveRight = 404;

// The remain box counts up to a thousand million tenths, more than a record's milliseconds hold.
int effectMs(int tenths)
{
    // Multiplied in 64 bits and then capped: 25 tenths give 2500 ms, while 21474837 tenths would
    // give 2147483700 and are held at 2147483647.
    const qint64 ms = static_cast<qint64>(tenths) * kMsPerEffectStep;
    return static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

// The blocker puts back the state it found, so a call made while the combo is already blocked does
// not free it.
void setIndexSilently(QComboBox* combo, int index)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

// Reads the number stored with the entry, not its index. With nothing selected the data is invalid
// and gives 0, which the effect slots take as no effect.
int currentNumber(const QComboBox* combo)
{
    return combo->currentData().toInt();
}

// Colour words whose letters run on one after the other may join head to tail.
bool colorWordJoinsHeadToTail(int colorWord)
{
    return colorWord == 3 || colorWord == 4;
}

// Colour words that stand still for a while, so that a remain time applies.
bool colorWordStays(int colorWord)
{
    // 26 to 29 are left out as well: they neither join nor stay, so both controls are greyed for
    // them.
    return colorWord >= 2 && colorWord <= 39 && !colorWordJoinsHeadToTail(colorWord) &&
           !(colorWord >= 26 && colorWord <= 29);
}

} // namespace

// False without a current material, so a true result also vouches for the pointer that callers go
// on to cast.
bool CommonDlgAttrWidget::currentIsOneOf(std::initializer_list<int> kinds) const
{
    return m_currentMaterial && isOneOfKinds(m_currentMaterial->itemtype, kinds);
}

// Null both for a missing material and for one that is not a text; callers that must tell the two
// apart test m_currentMaterial themselves.
SingleLineTxtData* CommonDlgAttrWidget::currentText() const
{
    return currentIsOneOf({SingleLineTextKind, ColourfulTextKind}) ? static_cast<SingleLineTxtData*>(m_currentMaterial)
                                                                   : nullptr;
}

// The time slots share this: field names the member to write and kinds the materials that take it.
// For another kind nothing is written, but the material is still applied.
void CommonDlgAttrWidget::setMaterialTime(int MaterialBase::*field, int value, std::initializer_list<int> kinds)
{
    if (!m_currentMaterial)
        return;
    if (currentIsOneOf(kinds))
        m_currentMaterial->*field = value;
    applyMaterialChange();
}

// Runs write before returning, so the lambdas of the slots may hold their locals by reference. A
// material that is not a text stays unwritten, yet is applied.
void CommonDlgAttrWidget::setTextValue(const std::function<void(SingleLineTxtData&)>& write)
{
    if (!m_currentMaterial)
        return;
    if (SingleLineTxtData* text = currentText())
        write(*text);
    applyMaterialChange();
}

// Effects

void CommonDlgAttrWidget::slotApporachEffectChanged(int)
{
    if (!m_currentMaterial)
        return;
    // The argument of the slot is ignored, because what the record keeps is the number behind the
    // entry and not its position in the list.
    const int effect = currentNumber(ui.comboBox_approach);
    const int kind = m_currentMaterial->itemtype;
    if (isOneOfKinds(kind, {PictureKind, GifKind, FlashKind, VideoKind, CameraKind, MultiLineTextKind, DocumentKind,
                            PresentationKind, TableKind})) {
        m_currentMaterial->EnterAnimationType = effect;
        ui.enterEffect_widget->setEnabled(effect != 0);
    }
    // For a video, slotApporachTimeChanged takes the approach off the stay shown; with no approach
    // the full DelayTime is shown again.
    if (isOneOfKinds(kind, {VideoKind, CameraKind}) && effect == 0)
        setValueSilently(ui.spinBox_remain, static_cast<MediaData*>(m_currentMaterial)->DelayTime / kMsPerEffectStep);
    if (isOneOfKinds(kind, {MultiLineTextKind, DocumentKind, PresentationKind, TableKind}))
        showConnectedApproach(effect == kConnectedApproach, kind == MultiLineTextKind);
    applyMaterialChange();
}

// Does while editing what applyMoveUpConnect does when the page is shown, and touches the controls
// only. For the page kinds withLabels is false, and the two time labels keep their state.
void CommonDlgAttrWidget::showConnectedApproach(bool connected, bool withLabels)
{
    ui.mediaRemain_widget->setEnabled(!connected);
    ui.label_exitEffect->setEnabled(!connected);
    if (withLabels) {
        ui.label_midTime->setEnabled(!connected);
        ui.label_exitSpeed->setEnabled(!connected);
    }
    // A connected page has no exit; any other approach offers the first real exit effect.
    setIndexSilently(ui.comboBox_exit, connected ? 0 : 1);
    ui.comboBox_exit->setEnabled(!connected);
    // Reads the exit box, so it must follow the line that sets its index.
    ui.leaveEffect_widget->setEnabled(!connected && currentNumber(ui.comboBox_exit) != 0);
}

// The approach counts as part of a video's length, so the stay shown shrinks by it: a DelayTime of
// 10000 and an approach of 15 tenths show 100 - 15 = 85. The box is set silently, or the
// difference would come back through slotRemainTimeChanged and be stored as MidAnimationTime.
void CommonDlgAttrWidget::slotApporachTimeChanged(int value)
{
    if (currentIsOneOf({VideoKind}))
        setValueSilently(ui.spinBox_remain,
                         static_cast<MediaData*>(m_currentMaterial)->DelayTime / kMsPerEffectStep - value);
    setMaterialTime(&MaterialBase::EnterAnimationTime, effectMs(value),
                    {PictureKind, SingleLineTextKind, MultiLineTextKind, GifKind, DocumentKind, PresentationKind,
                     FlashKind, VideoKind, TableKind, ColourfulTextKind, CameraKind});
}

void CommonDlgAttrWidget::slotRemainEffectChanged(int)
{
    if (!m_currentMaterial)
        return;
    // One box serves two purposes: for pictures, documents and presentations the number is a fit
    // mode, for a camera it is the kind of stay. The itemtype decides which field receives it.
    const int mode = currentNumber(ui.comboBox_remain);
    switch (m_currentMaterial->itemtype) {
    case PictureKind:
        static_cast<ImageData*>(m_currentMaterial)->imageFitMode = mode;
        break;
    case DocumentKind:
    case PresentationKind:
        static_cast<TableData*>(m_currentMaterial)->imageFitMode = mode;
        break;
    case CameraKind: {
        // "Waitting" keeps the camera until the next command, so it has no exit.
        constexpr int kWaiting = 2;
        const bool waits = mode == kWaiting;
        // When the camera does not wait, the box shows the stored stay again, without storing it
        // once more.
        if (!waits)
            setValueSilently(ui.spinBox_remain, m_currentMaterial->MidAnimationTime / kMsPerEffectStep);
        ui.comboBox_exit->setEnabled(!waits);
        // The speed needs both an exit that can happen and an exit effect other than 0.
        ui.leaveEffect_widget->setEnabled(!waits && m_currentMaterial->LeaveAnimationType != 0);
        m_currentMaterial->MidAnimationType = mode;
        break;
    }
    default:
        break;
    }
    applyMaterialChange();
}

// Web pages and desktop captures take this time too. Single-line and colourful texts do not: their
// stay is AnimationTime, set by slotTextRemainTimeChanged.
void CommonDlgAttrWidget::slotRemainTimeChanged(int value)
{
    setMaterialTime(&MaterialBase::MidAnimationTime, effectMs(value),
                    {PictureKind, MultiLineTextKind, GifKind, DocumentKind, PresentationKind, FlashKind, VideoKind,
                     TableKind, WebPageKind, DesktopCaptureKind, CameraKind});
}

void CommonDlgAttrWidget::slotExitEffectChanged(int)
{
    if (!m_currentMaterial)
        return;
    if (currentIsOneOf({PictureKind, MultiLineTextKind, GifKind, DocumentKind, PresentationKind, FlashKind, VideoKind,
                        TableKind, CameraKind})) {
        // Stored first, since the state of the row below is read back from the record.
        m_currentMaterial->LeaveAnimationType = currentNumber(ui.comboBox_exit);
        ui.leaveEffect_widget->setEnabled(m_currentMaterial->LeaveAnimationType != 0);
    }
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotExitTimeChanged(int value)
{
    setMaterialTime(&MaterialBase::LeaveAnimationTime, effectMs(value),
                    {PictureKind, SingleLineTextKind, MultiLineTextKind, GifKind, DocumentKind, PresentationKind,
                     FlashKind, VideoKind, TableKind, ColourfulTextKind, CameraKind});
}

// Text attributes

void CommonDlgAttrWidget::slotTextFontChanged(int)
{
    // Kept as UTF-8, which is what fromStdString expects when showTextPage reads the name back.
    const std::string font = ui.comboBox_font->currentText().toUtf8().toStdString();
    setTextValue([&](SingleLineTxtData& text) { text.Font = font; });
}

void CommonDlgAttrWidget::slotTextFontSizeChanged(int index)
{
    // The size is parsed from the text of the entry, which must be a bare number: "24" gives 24,
    // while "24 pt" would give 0.
    const int size = ui.comboBox_fontsize->itemText(index).toInt();
    setTextValue([&](SingleLineTxtData& text) { text.FontSize = size; });
}

void CommonDlgAttrWidget::slotFontBoldChanged()
{
    const bool on = ui.pBtn_Bold->isChecked();
    setTextValue([&](SingleLineTxtData& text) { text.BeBold = on; });
}

void CommonDlgAttrWidget::slotFontItalicChanged()
{
    const bool on = ui.pBtn_Italic->isChecked();
    setTextValue([&](SingleLineTxtData& text) { text.BeItalic = on; });
}

void CommonDlgAttrWidget::slotFontUnderlineChanged()
{
    const bool on = ui.pBtn_Underline->isChecked();
    setTextValue([&](SingleLineTxtData& text) { text.BeUnderline = on; });
}

void CommonDlgAttrWidget::slotWordSpaceChanged(int value)
{
    setTextValue([&](SingleLineTxtData& text) { text.FontSpace = value; });
}

void CommonDlgAttrWidget::slotWordTopSpaceChanged(int value)
{
    // The top space is the y of the text, the field showTextPage resets to 0 when it lies below
    // the window.
    setTextValue([&](SingleLineTxtData& text) { text.y = value; });
}

void CommonDlgAttrWidget::slotTextSpeedChanged(int value)
{
    setTextValue([&](SingleLineTxtData& text) { text.AnimationSpeed = value; });
}

void CommonDlgAttrWidget::slotTextTimesChanged(int value)
{
    setTextValue([&](SingleLineTxtData& text) { text.Times = value; });
}

void CommonDlgAttrWidget::slotWordHeadTailChanged(int)
{
    const bool on = ui.checkBox_HeadTail->isChecked();
    setTextValue([&](SingleLineTxtData& text) { text.closeMove = on; });
}

// The value counts seconds: 5 stores 5000, and 0 is raised to 1 and stores 1000.
void CommonDlgAttrWidget::slotTextRemainTimeChanged(int value)
{
    // A standing text stays at least a second.
    const int ms = std::max(value, 1) * kMsPerSecond;
    setTextValue([&](SingleLineTxtData& text) { text.AnimationTime = ms; });
}

void CommonDlgAttrWidget::slotTextRotateChanged(int)
{
    const int rotation = currentNumber(ui.comboBox_txtRotate);
    setTextValue([&](SingleLineTxtData& text) { text.RotateDirection = rotation; });
}

void CommonDlgAttrWidget::slotFontEffectChanged(int)
{
    const int effect = currentNumber(ui.comboBox_fontEffect);
    setTextValue([&](SingleLineTxtData& text) { text.TxtEffect = effect; });
}

void CommonDlgAttrWidget::slotFontShadeChanged(int)
{
    if (!m_currentMaterial)
        return;
    const int shade = currentNumber(ui.comboBox_shade);
    if (SingleLineTxtData* text = currentText())
        text->TxtColorMode = shade;
    // Passes true where the filling of a page passes false, and takes the place of the
    // applyMaterialChange call that ends the neighbouring slots.
    applyGradient(shade, true);
}

void CommonDlgAttrWidget::slotTextEffectChanged(int)
{
    if (!m_currentMaterial)
        return;
    const int effect = currentNumber(ui.comboBox_textEffect);
    if (SingleLineTxtData* text = currentText())
        text->SimpleTxtType = effect;
    // A stay time goes with the standing effect 403 and joining with the moving ones, 402 and 404;
    // other effects grey both.
    ui.label_txtTime->setEnabled(effect == kTextStatic);
    ui.txtRemainTime->setEnabled(effect == kTextStatic);
    ui.checkBox_HeadTail->setEnabled(effect == kTextMoveLeft || effect == kTextMoveRight);
    applyMaterialChange();
}

// The colour word decides which gradients and font effects are on offer, so both lists are built
// anew and the numbers of the text fitted to them before the change is applied. A number that a
// new list lacks becomes 0 in the record. Without a text the controls still follow, but no record
// is written.
void CommonDlgAttrWidget::slotColorWordEffectChanged(int)
{
    // currentText copes with a missing material, so it may come before the test.
    SingleLineTxtData* text = currentText();
    if (!m_currentMaterial)
        return;
    const int colorWord = currentNumber(ui.comboBox_colorWord);

    // Must come before offerNumbers, which fills the box from the two gradient members.
    buildGradientList(colorWord);
    {
        // Clearing and refilling the box would otherwise signal choices nobody made, while the
        // text is only half updated.
        const QSignalBlocker blocker(ui.comboBox_shade);
        // Without a text the first item is shown: no offered number is negative.
        const int offered =
            offerNumbers(ui.comboBox_shade, m_gradientNumbers, m_gradientNames, text ? text->TxtColorMode : -1);
        if (text)
            text->TxtColorMode = offered;
    }
    // Read after the write-back, so it is a number the new list offers, or 0.
    const int shade = text ? text->TxtColorMode : 0;
    // A gradient without colours has nothing to pick, so its colour block is hidden instead of
    // filled.
    if (EffectTables::gradientColorCount(shade) > 0)
        applyGradient(shade, false);
    else
        hideColorBlock();

    buildFontEffectList(colorWord);
    {
        const QSignalBlocker blocker(ui.comboBox_fontEffect);
        const int offered = offerNumbers(ui.comboBox_fontEffect, m_fontEffectNumbers, m_fontEffectNames,
                                         text ? text->TxtEffect : -1);
        if (text)
            text->TxtEffect = offered;
    }

    const int textEffect = text ? text->SimpleTxtType : 0;
    // With a colour word the plain text effect no longer counts: its box is greyed, and the colour
    // word decides on joining and staying. With 0 the plain effect rules again, and the rows
    // greyed earlier must be freed.
    if (colorWord != 0) {
        ui.label_text_effect->setEnabled(false);
        ui.comboBox_textEffect->setEnabled(false);
        ui.checkBox_HeadTail->setEnabled(colorWordJoinsHeadToTail(colorWord));
        ui.label_txtTime->setEnabled(colorWordStays(colorWord));
        ui.txtRemainTime->setEnabled(colorWordStays(colorWord));
    } else {
        for (QWidget* control : std::initializer_list<QWidget*>{ui.label_font_effect, ui.comboBox_fontEffect,
                                                                ui.label_shade, ui.comboBox_shade,
                                                                ui.label_text_effect, ui.comboBox_textEffect})
            control->setEnabled(true);
        ui.label_txtTime->setEnabled(textEffect == kTextStatic);
        ui.txtRemainTime->setEnabled(textEffect == kTextStatic);
        ui.checkBox_HeadTail->setEnabled(textEffect == kTextMoveLeft);
    }
    // Must precede applyMaterialChange, or the change would be applied with the former colour word
    // still in the record.
    if (text)
        text->TxtColorTemplate = colorWord;
    applyMaterialChange();
}

// Desktop capture

void CommonDlgAttrWidget::slotWinPrintTimeChanged()
{
    // The time field counts from midnight: 00:01:30 is stored as 90 seconds, the reverse of
    // addSecs in showCapturePage.
    if (!m_currentMaterial)
        return;
    // Only a capture keeps a show time; the web page's record has no such field.
    if (currentIsOneOf({DesktopCaptureKind}))
        static_cast<WinPrintData*>(m_currentMaterial)->timeLast = QTime(0, 0).secsTo(ui.timeEdit_cutTime->time());
    applyMaterialChange();
}

void CommonDlgAttrWidget::slotWebAddressEdited()
{
    takeWebAddress(false);
}

void CommonDlgAttrWidget::slotGoToWebAddress()
{
    takeWebAddress(true);
}

void CommonDlgAttrWidget::setCaptureSizeEnabled(bool zoom)
{
    ui.widget_WinCutWidth->setEnabled(zoom);
    ui.widget_WinCutHeight->setEnabled(zoom);
}

// Stores the rectangle as it stands; slotWinPrintAreaChanged trims it to the desktop as well.
void CommonDlgAttrWidget::slotWinPrintSettingChanged(int)
{
    storeCaptureArea(false);
}

void CommonDlgAttrWidget::slotWinPrintAreaChanged(int)
{
    storeCaptureArea(true);
}

// Takes the capture fields over, trimming the rectangle first if asked. The position is kept and
// the size gives way: on a desktop 1920 wide, x 1500 and width 600 reach 2100, so the width
// becomes 420. The size fields follow the zoom box even without a material.
void CommonDlgAttrWidget::storeCaptureArea(bool keepInsideDesktop)
{
    const bool zoom = !ui.checkBox_noZoom->isChecked();
    setCaptureSizeEnabled(zoom);
    if (!m_currentMaterial)
        return;
    const int x = ui.lineEdit_winCutX->value();
    const int y = ui.lineEdit_winCutY->value();
    if (keepInsideDesktop) {
        const QSize desktop = fullScreenClientSize();
        // Set silently, so that the trimmed value does not set off another round of storing.
        if (x + ui.lineEdit_winCutWidth->value() > desktop.width())
            setValueSilently(ui.lineEdit_winCutWidth, desktop.width() - x);
        if (y + ui.lineEdit_winCutHeight->value() > desktop.height())
            setValueSilently(ui.lineEdit_winCutHeight, desktop.height() - y);
    }
    // The boxes are read again here, so the trimming must be done by now. For a web page the boxes
    // may change, but its record is not written here.
    if (currentIsOneOf({DesktopCaptureKind}))
        writeShownCaptureArea(static_cast<WinPrintData&>(*m_currentMaterial));
    applyMaterialChange();
}

// Writes what the boxes show, so callers must bring them up to date first. The zoom is stored as 0
// or 1 only.
void CommonDlgAttrWidget::writeShownCaptureArea(WinPrintData& capture) const
{
    capture.startX = ui.lineEdit_winCutX->value();
    capture.startY = ui.lineEdit_winCutY->value();
    capture.width = ui.lineEdit_winCutWidth->value();
    capture.height = ui.lineEdit_winCutHeight->value();
    capture.zoom = ui.checkBox_noZoom->isChecked() ? 0 : 1;
}

// Colours

void CommonDlgAttrWidget::slotFontColorChanged()
{
    // Serves only for the starting colour, white if there is no text; after the dialog the text is
    // looked up afresh instead of through this pointer.
    const SingleLineTxtData* text = currentText();
    const QColor initial = text ? QColor::fromRgb(static_cast<QRgb>(text->FontColor)) : QColor(Qt::white);
    const QColor chosen = m_dialogs->color(nullptr, QString(), initial);
    // An invalid colour means that none was chosen, and button and record stay as they are.
    if (!chosen.isValid())
        return;
    ui.pBtn_FontColor->setIcon(QIcon(QStringLiteral(":/main_page/images/FontColor.png")));
    ui.pBtn_FontColor->setStyleSheet(QStringLiteral("background-color: ") + chosen.name());
    if (!m_currentMaterial)
        return;
    // With full alpha even black is stored as 0xFF000000 and not as 0, the value for which
    // setFontColorButton shows the black icon.
    if (SingleLineTxtData* edited = currentText())
        edited->FontColor = static_cast<int>(chosen.rgb() | 0xFF000000u);
    applyMaterialChange();
}

// The place of a field in m_colorPickers is also the index of its colour in the text's list, so
// both must keep the same order. A field not among the pickers is ignored, and one beyond the end
// of the list changes its own colour but no record.
void CommonDlgAttrWidget::pickTextColour(lineEditControl* field)
{
    const int position = m_colorPickers.indexOf(field);
    if (position < 0)
        return;
    const QColor chosen = m_dialogs->color(nullptr, QString(), QColor::fromRgba(field->color()));
    // Without a choice or a material, neither the field nor the record changes.
    if (!chosen.isValid() || !m_currentMaterial)
        return;
    const QRgb colour = chosen.rgb() | 0xFF000000u;
    field->setColor(colour);
    std::vector<int>* colours = currentColorList();
    if (colours && position < static_cast<int>(colours->size()))
        colours->at(static_cast<size_t>(position)) = static_cast<int>(colour);
    applyMaterialChange();
}

// Video

CommonDlgAttrWidget::~CommonDlgAttrWidget()
{
    // The weather page, a child, outlives the host it is given.
    m_weatherWidget->setHost(nullptr);
}

// Doubles as the test for a video: the other video methods stop or skip their work on null.
MediaData* CommonDlgAttrWidget::currentVideo() const
{
    return currentIsOneOf({VideoKind}) ? static_cast<MediaData*>(m_currentMaterial) : nullptr;
}

// Hands the record and its player to the callback. The player is null while the material has no
// object, since the cast keeps a null, and then the callback must write the record itself. Only
// the save flag is raised afterwards; unlike the effect slots, this does not call
// applyMaterialChange.
void CommonDlgAttrWidget::changeCurrentVideo(const std::function<void(MediaData&, VideoVlc*)>& change)
{
    MediaData* video = currentVideo();
    if (!video)
        return;
    // The running player takes the change at once and stores it in the record too.
    change(*video, static_cast<VideoVlc*>(currentMaterialObject()));
    if (m_windowData)
        emit changeSaveFlag();
}

void CommonDlgAttrWidget::slotVideoVolumeChanged(int value)
{
    if (currentVideo())
        ui.label_volume->setText(QString::number(value));
    changeCurrentVideo([value](MediaData& video, VideoVlc* player) {
        if (player)
            player->setVolume(value);
        else
            video.Volume = value;
    });
}

// A checked box means sound on, so player and record receive the opposite. A partly checked box
// counts as on.
void CommonDlgAttrWidget::slotVideoMuteChanged(int state)
{
    const bool sound = state != Qt::Unchecked;
    if (currentVideo()) {
        ui.slider_volume->setEnabled(sound);
        ui.label_volume->setEnabled(sound);
    }
    changeCurrentVideo([sound](MediaData& video, VideoVlc* player) {
        if (player)
            player->setMute(!sound);
        else
            video.IsMuted = !sound;
    });
}

// While this is set, updateVideoProgress leaves the slider alone, so that playback does not pull
// the handle away during a drag.
void CommonDlgAttrWidget::slotVideoSliderPressed()
{
    m_videoSliderPressed = true;
}

void CommonDlgAttrWidget::slotVideoSliderReleased()
{
    m_videoSliderPressed = false;
}

// Only a drag seeks. Without the pressed flag a move is ignored, so a slider that merely follows
// playback does not send the player to a new position.
void CommonDlgAttrWidget::slotVideoSliderMoved()
{
    if (!m_videoSliderPressed || !currentVideo())
        return;
    Material* video = currentMaterialObject();
    if (!video)
        return;
    // The slider counts in percent: 37 seeks to 0.37 of the length.
    const float fraction = static_cast<float>(ui.slider_videoProcess->value()) / 100.0f;
    // Where m_videoSeek is set, it takes the place of the direct call to the player.
    if (m_videoSeek)
        m_videoSeek(video, fraction);
    else
        static_cast<VideoVlc*>(video)->setPosition(fraction);
}

// Lets through only the progress of the current material's own object, or another video playing at
// the same time would move the slider.
void CommonDlgAttrWidget::updateVideoProgress(int playTime, Material* material)
{
    if (m_videoSliderPressed || !material || !currentVideo() || material != currentMaterialObject())
        return;
    updateVideoProcess(playTime);
}

// Takes milliseconds and measures them against the duration field, not the record, so that field
// must be set beforehand. With 00:02:00 shown, 30000 ms give 30 / 120 * 100 = 25.
void CommonDlgAttrWidget::updateVideoProcess(int playTime)
{
    const int lengthSeconds = QTime(0, 0).secsTo(ui.timeEdit_duration->time());
    const QSignalBlocker blocker(ui.slider_videoProcess);
    // A length that is still unknown, or below a second, reads as 0 and would be divided by.
    if (lengthSeconds == 0)
        ui.slider_videoProcess->setValue(ui.slider_videoProcess->minimum());
    else
        ui.slider_videoProcess->setValue(static_cast<int>(playTime / 1000.0 / lengthSeconds * 100.0));
    ui.timeEdit_curTime->setTime(QTime(0, 0).addSecs(playTime / kMsPerSecond));
}

// Asks again every second until the current video has a length. The material is looked up each
// time, so the repetition ends by itself once the current one is no video.
void CommonDlgAttrWidget::slotUpdateCurrentVideoTime()
{
    const MediaData* video = currentVideo();
    if (!video)
        return;
    // The length is known once the player has opened the file.
    if (video->DelayTime == 0) {
        QTimer::singleShot(kMsPerSecond, this, &CommonDlgAttrWidget::slotUpdateCurrentVideoTime);
        return;
    }
    // Set silently, or the length would be stored as MidAnimationTime.
    setValueSilently(ui.spinBox_remain, video->DelayTime / kMsPerEffectStep);
    ui.timeEdit_duration->setTime(QTime(0, 0).addSecs(video->DelayTime / kMsPerSecond));
}

// The dialog is created on first use and kept, so its signals are connected once; connecting at
// each opening would run the slots several times over. While exec waits for the dialog to close,
// those slots can already change the record.
void CommonDlgAttrWidget::slotOpenVideoAdvanceOption()
{
    if (!m_videoOptionDialog) {
        m_videoOptionDialog = std::make_unique<VideoOptionDialog>();
        connect(m_videoOptionDialog.get(), SIGNAL(signalStartPlayVideo()), this, SLOT(slotStartPlayVideo()));
        connect(m_videoOptionDialog.get(), SIGNAL(signalChangePlayer(int)), this, SLOT(slotPlayerChanged(int)));
    }
    const MediaData* video = currentVideo();
    if (!video)
        return;
    if (m_windowData)
        m_videoOptionDialog->setWindowSize(m_windowData->width, m_windowData->height);
    m_videoOptionDialog->setVideoData(video);
    if (m_videoOptionDialog->exec() != QDialog::Accepted)
        return;
    takeVideoOptions();
    if (m_windowData)
        emit changeSaveFlag();
}

// Copies single fields and not the whole record, so the volume, the mute state and the effect
// times of the video stay as they are. Without a video or without data from the dialog nothing is
// taken over.
void CommonDlgAttrWidget::takeVideoOptions()
{
    MediaData* video = currentVideo();
    const MediaData* options = m_videoOptionDialog ? m_videoOptionDialog->videoData() : nullptr;
    if (!video || !options)
        return;
    video->itemtype = VideoKind;
    video->RotateVal = options->RotateVal;
    video->NeedsExcerpt = options->NeedsExcerpt;
    video->DelayTime = options->DelayTime;
    video->mfstart = options->mfstart;
    video->mfend = options->mfend;
    video->NeedsAeraCrop = options->NeedsAeraCrop;
    video->mcuttop = options->mcuttop;
    video->mcutdown = options->mcutdown;
    video->mcutleft = options->mcutleft;
    video->mcutright = options->mcutright;
}

void CommonDlgAttrWidget::slotStartPlayVideo()
{
    if (!currentVideo())
        return;
    takeVideoOptions();
    applyMaterialChange();
}

// State 0 selects the built-in player, any other value clears it. Only the record is written; the
// save flag follows when the dialog is accepted.
void CommonDlgAttrWidget::slotPlayerChanged(int state)
{
    if (MediaData* video = currentVideo())
        video->builtInPlayer = state == 0;
}

// Desktop region

void CommonDlgAttrWidget::showCaptureArea(const QRect& area)
{
    const QSize desktop = fullScreenClientSize();
    // The four boxes are set silently, because storing after the first one would mix the new
    // position with the old size.
    setValueSilently(ui.lineEdit_winCutX, area.x());
    setValueSilently(ui.lineEdit_winCutY, area.y());
    // An area that starts at x 1700 with a width of 400 is shown 220 wide on a desktop 1920 wide.
    setValueSilently(ui.lineEdit_winCutWidth, std::min(area.width(), desktop.width() - area.x()));
    setValueSilently(ui.lineEdit_winCutHeight, std::min(area.height(), desktop.height() - area.y()));
}

// The drawn rectangle goes to the boxes first and from there into the record, which thus receives
// the area as trimmed by showCaptureArea. A web page has its boxes changed but not its record.
void CommonDlgAttrWidget::slotWinScreenShot()
{
    if (!m_currentMaterial)
        return;
    // m_makeRegionPicker, where set, supplies the picker instead of the plain ImageWidget. The
    // unique_ptr frees it on every return below.
    const std::unique_ptr<ImageWidget> picker =
        m_makeRegionPicker ? m_makeRegionPicker() : std::make_unique<ImageWidget>();
    // Escape and the close button reject: the record keeps its area.
    if (picker->exec() != QDialog::Accepted)
        return;
    // The corners come as pressed and released, in any order.
    const QRect picked = picker->selectedRect().normalized();
    // A rectangle without extent is dropped before it can reach the boxes or the record.
    if (picked.isNull() || !picked.isValid())
        return;
    showCaptureArea(picked);
    if (!currentIsOneOf({DesktopCaptureKind}))
        return;
    writeShownCaptureArea(static_cast<WinPrintData&>(*m_currentMaterial));
    if (m_windowData)
        emit changeSaveFlag();
}

// Clock, timer and weather pages

void CommonDlgAttrWidget::slotClockSettingChanged()
{
    // The signal counts only while a clock is current; otherwise a late change from the clock page
    // would apply some other material.
    if (currentIsOneOf({ClockKind}))
        applyMaterialChange();
}

void CommonDlgAttrWidget::slotTimingSettingChanged()
{
    if (currentIsOneOf({TimerKind}))
        applyMaterialChange();
}

void CommonDlgAttrWidget::slotWeatherSettingChanged()
{
    if (!m_actContent)
        return;
    // Playback stops before the kind is tested, so it ends for any current material; only a
    // weather material is started again here.
    m_actContent->stopPlay();
    if (!currentIsOneOf({WeatherKind}))
        return;
    if (Material* weather = currentMaterialObject()) {
        // What the old forecast played is logged before the new one starts.
        weather->flushPlayLog();
        m_actContent->playMaterial(weather, ActContent::RepeatCurrent);
    }
    // Reached even if the material has no object to play, since the changed settings still have to
    // be saved.
    emit changeSaveFlag();
}
