/*
 * Shows one notice record in the form and writes the user's edits back into it. setNotifyData
 * keeps the pointer and runs the load methods with the form's signals disconnected, so loading is
 * not taken for editing. Afterwards a control's signal reaches a slot; slots shared by several
 * controls find theirs through sender() and write the matching field. While the pointer is null,
 * the slots here leave the record part out. Others hear of position, play and stop through the
 * three signals.
 */
#include "NoticeSettingWidget.h"

#include "Form.h"

#include "FontFamilyChoice.h"
#include "FontStyleStrip.h"
#include "ScreenChoice.h"
#include "lineEditControl.h"
#include "overlay/NotifyData.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int kShowsNoScreen = 0;
constexpr int kMillisecondsPerSecond = 1000;
constexpr QRgb kNoRecordFontColour = 0xFFFFFF;
constexpr const char* kBlackColourIcon = FontStyleStrip::kBlackColourIcon;

} // namespace

// The order matters: setUp fills widgets that buildForm creates, and connecting last keeps the
// initial values from reaching the slots.
NoticeSettingWidget::NoticeSettingWidget(QWidget* parent, int screenWidth, int screenHeight,
                                         const PixelForgeLibrary::Exports& renderer)
    : QWidget(parent), m_screenWidth(screenWidth), m_screenHeight(screenHeight)
{
    buildForm();
    setUp(renderer);
    connectSignals();
}

// Every connection made here is kept in connections_, so that setNotifyData can drop them all
// while it loads and make them again afterwards. Calling this twice without disconnectSignals
// between would run each slot twice per change.
void NoticeSettingWidget::connectSignals()
{
    for (QSpinBox* box : {spinBox_left, spinBox_width, spinBox_top, spinBox_height, spinBox_wordspace,
                          spinBox_wordTopSpace, spinBox_wordSpeed, spinBox_wordTimes, spinBox_textRemainTime})
        connections_.add(connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                                 &NoticeSettingWidget::slotSpinBoxChanged));
    for (QToolButton* button : {pBtn_up, pBtn_left, pBtn_down, pBtn_right})
        connections_.add(connect(button, &QToolButton::clicked, this, &NoticeSettingWidget::slotNoticePosChanged));
    connections_.add(connect(pBtn_playNotice, &QPushButton::clicked, this, &NoticeSettingWidget::slotPlayNotify));
    connections_.add(connect(pBtn_stopNotice, &QPushButton::clicked, this, &NoticeSettingWidget::signalStopNotice));
    for (QRadioButton* button : {pBtn_FromFile, pBtn_FromInput})
        connections_.add(
            connect(button, &QRadioButton::clicked, this, &NoticeSettingWidget::slotNoticeContentChanged));
    connections_.add(connect(pBtn_openFile, &QToolButton::clicked, this, &NoticeSettingWidget::slotFilePathChanged));
    connections_.add(connect(pBtn_editFile, &QToolButton::clicked, this, &NoticeSettingWidget::slotEditFileContent));
    connections_.add(connect(textEdit, &QTextEdit::textChanged, this, &NoticeSettingWidget::slotInputContentChanged));
    for (QPushButton* button : {widget_font->bold(), widget_font->italic(), widget_font->underline()})
        connections_.add(connect(button, &QPushButton::clicked, this, &NoticeSettingWidget::slotTextFontChanged));
    connections_.add(
        connect(widget_font->colour(), &QToolButton::clicked, this, &NoticeSettingWidget::slotFontColorChanged));
    // The cast gives the list one element type, since comboBox_font is a QFontComboBox. The
    // activated signal comes from a user's choice, not from setCurrentIndex.
    for (QComboBox* box : {static_cast<QComboBox*>(comboBox_font), comboBox_fontsize, comboBox_fontEffect,
                           comboBox_shade, comboBox_colorWord, comboBox_textEffect, comboBox_txtRotate})
        connections_.add(connect(box, QOverload<int>::of(&QComboBox::activated), this,
                                 &NoticeSettingWidget::slotComboBoxChanged));
    connections_.add(
        connect(checkBox_HeadTail, &QCheckBox::stateChanged, this, &NoticeSettingWidget::slotWordHeadTailChanged));
}

void NoticeSettingWidget::disconnectSignals()
{
    connections_.disconnectAll();
}

void NoticeSettingWidget::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

void NoticeSettingWidget::setScreenList(const QStringList& screenNumbers)
{
    ScreenChoice::fill(comboBox_ledScreen, screenNumbers, tr("All Screens"));
}

int NoticeSettingWidget::currentScreenIndex() const
{
    // The second argument is the answer for a box without screens.
    return ScreenChoice::current(comboBox_ledScreen, kShowsNoScreen);
}

// The pointer is replaced even by null, and the form then keeps the values it last showed. With a
// record, the signals stay disconnected until all four loads are done; otherwise the first
// setValue would run slotSpinBoxChanged and write back while other fields still show the previous
// record.
void NoticeSettingWidget::setNotifyData(NotifyData* data)
{
    m_notifyData = data;
    if (!data)
        return;
    disconnectSignals();
    loadGeometry();
    loadTextSource();
    loadStyle();
    loadEffects();
    connectSignals();
}

// The ranges are widened before the values are set because a spin box clamps its value. On a
// screen 1920 wide, an earlier left of 1800 leaves the width limited to 120, and a new record's
// width of 600 would be shown as 120.
void NoticeSettingWidget::loadGeometry()
{
    const WindowData& window = m_notifyData->window();
    spinBox_left->setRange(0, m_screenWidth);
    spinBox_width->setRange(0, m_screenWidth);
    spinBox_top->setRange(0, m_screenHeight);
    spinBox_height->setRange(0, m_screenHeight);
    spinBox_left->setValue(window.x);
    spinBox_top->setValue(window.y);
    spinBox_width->setValue(window.width);
    spinBox_height->setValue(window.height);
}

void NoticeSettingWidget::loadStyle()
{
    const SingleLineTxtData& text = m_notifyData->text();
    showFontFamily(*comboBox_font, QString::fromStdString(text.Font));
    // A size that is not in the list gives index -1, which leaves the box without a selection; the
    // record keeps its size.
    comboBox_fontsize->setCurrentIndex(comboBox_fontsize->findText(QString::number(text.FontSize)));
    spinBox_wordspace->setValue(text.FontSpace);
    spinBox_wordTopSpace->setValue(text.y);
    // A value outside a box's range is shown clamped, but the record is not changed by that, as
    // the signals are disconnected during loading.
    spinBox_wordSpeed->setValue(text.AnimationSpeed);
    spinBox_wordTimes->setValue(text.Times);
    checkBox_HeadTail->setChecked(text.closeMove);
    widget_font->bold()->setChecked(text.BeBold);
    widget_font->italic()->setChecked(text.BeItalic);
    widget_font->underline()->setChecked(text.BeUnderline);
    showFontColour(static_cast<QRgb>(text.FontColor));
}

// The record is taken as writable since selectOrReset may correct it. followShade has to come
// after the shade's correction, because it sizes the colour list by that value.
void NoticeSettingWidget::loadEffects()
{
    SingleLineTxtData& text = m_notifyData->text();
    selectValue(comboBox_txtRotate, text.RotateDirection);
    selectOrReset(comboBox_fontEffect, NoticeChoiceLists::fontEffects(), text.TxtEffect);
    selectOrReset(comboBox_shade, NoticeChoiceLists::shades(), text.TxtColorMode);
    followShade(text.TxtColorMode);
    selectValue(comboBox_colorWord, text.TxtColorTemplate);
    applyTextEffect(text.SimpleTxtType);
    // The division drops part seconds: 2500 ms is shown as 2. Anything under 1000 ms gives 0,
    // which the box raises to its minimum of 1.
    spinBox_textRemainTime->setValue(text.AnimationTime / kMillisecondsPerSecond);
    selectValue(comboBox_textEffect, text.SimpleTxtType);
}

void NoticeSettingWidget::selectValue(QComboBox* box, int value)
{
    // A value that no entry holds gives -1 and clears the selection, without touching the record.
    box->setCurrentIndex(box->findData(value));
}

// The box is refilled first, so the search runs over exactly these choices. A shade of 50, for
// example, is not among 0 to 41: the record gets 0 and the box shows "None".
void NoticeSettingWidget::selectOrReset(QComboBox* box, const NoticeChoices& choices, int& field)
{
    fillChoices(box, choices);
    const int index = box->findData(field);
    if (index < 0)
        field = 0;
    box->setCurrentIndex(index < 0 ? 0 : index);
}

// This only enables or disables the two controls. The head-to-tail mark and the remaining time
// keep their values, so they are back when a fitting effect is chosen again.
void NoticeSettingWidget::applyTextEffect(int textEffect)
{
    checkBox_HeadTail->setEnabled(NoticeChoiceLists::movesSideways(textEffect));
    txtRemainTime->setEnabled(textEffect == NoticeChoiceLists::kStaticText);
}

void NoticeSettingWidget::showFontColour(QRgb colour)
{
    widget_font->setColourIcon(colour == 0 ? kBlackColourIcon : FontStyleStrip::kColourIcon);
    widget_font->showColour(colour);
}

// Works for loading and for a user's choice alike. Values above the last shade change nothing; a
// shade without colours hides the fields and empties the record's list. For the others the list
// ends with exactly as many entries as the shade uses, and the fields then show those entries.
void NoticeSettingWidget::followShade(int shade)
{
    if (shade > NoticeChoiceLists::kLastShade)
        return;
    const int count = NoticeChoiceLists::shadeColourCount(shade);
    if (count == 0) {
        widget_color->hide();
        if (m_notifyData)
            m_notifyData->FontColorList.clear();
        return;
    }
    widget_color->show();
    widget_color->setEnabled(true);
    if (m_notifyData) {
        std::vector<int>& colours = m_notifyData->FontColorList;
        // Colours are dropped from the end, so the first ones survive: going from six colours to
        // two keeps entries 0 and 1.
        while (static_cast<int>(colours.size()) > count)
            colours.pop_back();
        // The list's size before the append is the index of the new entry, so each added colour is
        // the one its own field holds. Growing from two to four takes the colours of the third and
        // fourth fields.
        while (static_cast<int>(colours.size()) < count)
            colours.push_back(static_cast<int>(m_colorEdits[static_cast<int>(colours.size())]->color()));
    }
    // The count never exceeds 6, the number of fields, and the list was brought to that count
    // above, so both indexes are in range.
    for (int i = 0; i < m_colorEdits.size(); ++i) {
        m_colorEdits[i]->setVisible(i < count);
        if (i < count && m_notifyData)
            m_colorEdits[i]->setColor(static_cast<QRgb>(m_notifyData->FontColorList[static_cast<size_t>(i)]));
    }
}

// One slot serves all the number fields. The sender is read once at the start, before setMaximum
// can lead to a nested call of this slot for another box.
void NoticeSettingWidget::slotSpinBoxChanged(int value)
{
    if (!m_notifyData)
        return;
    WindowData& window = m_notifyData->window();
    SingleLineTxtData& text = m_notifyData->text();
    QObject* box = sender();
    if (box == spinBox_left) {
        window.x = value;
        // On a screen 1920 wide, a left of 1500 limits the width to 420. A width of 600 then drops
        // to 420, and the signal of that change brings a nested call that stores it. Moving left
        // back raises the limit but not the width.
        spinBox_width->setMaximum(m_screenWidth - value); // a larger width comes down through its own rule
    } else if (box == spinBox_top) {
        window.y = value;
        spinBox_height->setMaximum(m_screenHeight - value);
    } else if (box == spinBox_width) {
        // The box's own maximum follows only edits of the coordinate, not loading or the position
        // buttons, so the limit is checked again here. With left at 1500 on a screen 1920 wide, an
        // entered 600 is stored as 420.
        window.width = spinBox_left->value() + value > m_screenWidth ? m_screenWidth - spinBox_left->value() : value;
    } else if (box == spinBox_height) {
        window.height = spinBox_top->value() + value > m_screenHeight ? m_screenHeight - spinBox_top->value() : value;
    } else if (box == spinBox_wordspace) {
        text.FontSpace = value;
    } else if (box == spinBox_wordTopSpace) {
        text.y = value;
    } else if (box == spinBox_wordSpeed) {
        text.AnimationSpeed = value;
    } else if (box == spinBox_wordTimes) {
        text.Times = value;
    } else if (box == spinBox_textRemainTime) {
        // The form counts in whole seconds, the record in milliseconds; loadEffects divides by the
        // same factor.
        text.AnimationTime = value * kMillisecondsPerSecond;
    }
    updateNoticeText();
}

void NoticeSettingWidget::slotComboBoxChanged(int index)
{
    if (!m_notifyData)
        return;
    SingleLineTxtData& text = m_notifyData->text();
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    // The choice lists store their value as item data. Font and font size are filled with texts
    // alone, so their branches read the text instead.
    const int value = box->itemData(index).toInt();
    if (box == comboBox_font) {
        text.Font = box->currentText().toStdString();
    } else if (box == comboBox_fontsize) {
        text.FontSize = box->itemText(index).toInt();
    } else if (box == comboBox_fontEffect) {
        text.TxtEffect = value;
    } else if (box == comboBox_shade) {
        text.TxtColorMode = value;
        // The colour list is brought to the new shade's length before the refresh below.
        followShade(value);
    } else if (box == comboBox_textEffect) {
        text.SimpleTxtType = value;
        applyTextEffect(value);
    } else if (box == comboBox_txtRotate) {
        text.RotateDirection = value;
    }
    updateNoticeText();
}

void NoticeSettingWidget::slotTextFontChanged()
{
    if (!m_notifyData)
        return;
    // A clicked signal comes after the button has switched, so isChecked is already the new state.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == widget_font->bold())
        m_notifyData->BeBold = button->isChecked();
    else if (button == widget_font->italic())
        m_notifyData->BeItalic = button->isChecked();
    else if (button == widget_font->underline())
        m_notifyData->BeUnderline = button->isChecked();
    updateNoticeText();
}

void NoticeSettingWidget::slotWordHeadTailChanged(int state)
{
    if (!m_notifyData)
        return;
    // Any state other than unchecked counts as on.
    m_notifyData->closeMove = state != Qt::Unchecked;
    updateNoticeText();
}

void NoticeSettingWidget::slotFontColorChanged()
{
    const QRgb start = m_notifyData ? static_cast<QRgb>(m_notifyData->FontColor) : kNoRecordFontColour;
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(start));
    // An invalid colour means nothing was chosen; the icon and the record stay as they were.
    if (!chosen.isValid())
        return;
    showFontColour(chosen.rgba());
    if (!m_notifyData)
        return;
    // The alpha byte is kept as well, so an opaque colour is a negative int: red, 0xFFFF0000, is
    // stored as -65536.
    m_notifyData->FontColor = static_cast<int>(chosen.rgba());
    updateNoticeText();
}

void NoticeSettingWidget::slotTextColorChange(QPoint)
{
    auto* edit = qobject_cast<lineEditControl*>(sender());
    if (!edit)
        return;
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(edit->color()));
    // A field that is not in the list gives -1, which becomes a huge unsigned number and fails the
    // size check below. The same check covers a field beyond the colours in use.
    const auto position = static_cast<size_t>(m_colorEdits.indexOf(edit));
    if (!chosen.isValid() || !m_notifyData || position >= m_notifyData->FontColorList.size())
        return;
    edit->setColor(chosen.rgba());
    m_notifyData->FontColorList[position] = static_cast<int>(chosen.rgba());
}

// Each button sets one coordinate from the record's own size, so the window touches that edge:
// with a height of 200 on a screen 1080 high, "down" gives y = 1080 - 200 = 880. The record is
// changed before the signal, so the receiver reads the new place.
void NoticeSettingWidget::slotNoticePosChanged()
{
    if (!m_notifyData)
        return;
    WindowData& window = m_notifyData->window();
    QObject* button = sender();
    QSpinBox* shown = nullptr;
    int value = 0;
    if (button == pBtn_up) {
        shown = spinBox_top;
        value = window.y = 0;
    } else if (button == pBtn_down) {
        shown = spinBox_top;
        value = window.y = m_screenHeight - window.height;
    } else if (button == pBtn_left) {
        shown = spinBox_left;
        value = window.x = 0;
    } else if (button == pBtn_right) {
        shown = spinBox_left;
        value = window.x = m_screenWidth - window.width;
    } else {
        // A call from anything but the four buttons has no box to update and reports nothing.
        return;
    }
    {
        // The coordinate's own rule would cut the size; the position buttons keep it.
        const QSignalBlocker quiet(shown);
        shown->setValue(value);
    }
    emit positionChanged(m_notifyData);
}

void NoticeSettingWidget::slotPlayNotify()
{
    if (!m_notifyData)
        return;
    // The refresh comes first, so the receiver of the signal gets the record with its current
    // text.
    updateNoticeText();
    emit signalDataChanged(m_notifyData);
}

void NoticeSettingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The new texts have to be in place before the window is fitted to them.
        retranslate();
        Form::refit(this);
    }
    QWidget::changeEvent(event);
}

void NoticeSettingWidget::closeEvent(QCloseEvent* event)
{
    // Closing the window also stops the notice, with or without a record.
    emit signalStopNotice();
    QWidget::closeEvent(event);
}

#include "moc_NoticeSettingWidget.cpp"
