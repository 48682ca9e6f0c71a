/*
 * Edits one TimingData record in place: setTimingData shows it in the controls, and each slot
 * writes its control's value back and emits signalTimingSettingChanged. Loading happens with the
 * controls disconnected, so showing a record neither alters it nor reports a change. Check boxes,
 * style buttons and colour boxes are tied to their record fields by maps of member pointers,
 * filled while the form is built, which lets a few shared slots serve them by sender. Until a
 * record is set, the slots do nothing.
 */
#include "TimingSettingWidget.h"

#include "FontFamilyChoice.h"
#include "FontStyleStrip.h"
#include "Form.h"
#include "lineEditControl.h"
#include "records/TimingData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

namespace {

constexpr const char* kTimingContext = "TimingSettingWidget";
// Used both to write the record's destination time and to read it back, so the two directions must
// keep sharing it. Five past eight in the morning is stored with the time part "8:05:00".
const QString kDestTimeFormat = QStringLiteral("yyyy/MM/dd h:mm:ss");

// The index is the style number: initControls stores 0 and 1 as item data, and
// retranslateComboBoxes replaces the texts by index.
const char* const kStyleItems[] = {QT_TRANSLATE_NOOP("QObject", "888 Days 88 Hours 08 Minutes 08 Seconds"),
                                   QT_TRANSLATE_NOOP("QObject", "888 Days 08:08:08")};
// Center must stay first, since setTimingData selects index 0 for a centred record and 1
// otherwise.
const char* const kPosItems[] = {QT_TRANSLATE_NOOP("QObject", "Center"), QT_TRANSLATE_NOOP("QObject", "Custom")};

QLabel* timingLabel(QWidget* parent, const char* text, const char* name = "")
{
    return Form::label(parent, kTimingContext, text, name);
}

// Looks up the context under which the item texts above are marked, which differs from the form's
// own kTimingContext.
QString objectText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

// The controls are filled before they are connected, so the initial values do not reach the slots.
TimingSettingWidget::TimingSettingWidget(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    initControls();
    connectControls();
}

void TimingSettingWidget::buildForm()
{
    setWindowTitle(QStringLiteral("TimingSettingWidget"));
    // A caption a row with its fields beside it, so the page keeps within the
    // attribute tab's width in either language.
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setColumnStretch(1, 1);
    // Puts a horizontal layout into column 1 of the given row, beside the caption in column 0, and
    // returns it to be filled.
    const auto fields = [grid](int row) {
        auto* fieldRow = new QHBoxLayout;
        grid->addLayout(fieldRow, row, 1);
        return fieldRow;
    };

    lineEdit_fixedText = Form::named<QLineEdit>(this, "lineEdit_fixedText");
    lineEdit_fixedText->setText(QStringLiteral("To ***"));
    grid->addWidget(timingLabel(this, "Fixed Text:"), 0, 0);
    grid->addWidget(lineEdit_fixedText, 0, 1);

    timeEdit_duration = Form::named<QTimeEdit>(this, "timeEdit_duration");
    timeEdit_duration->setDisplayFormat(QStringLiteral("H:mm:ss"));
    timeEdit_duration->setCurrentSection(QDateTimeEdit::HourSection);
    timeEdit_lastTime = Form::named<QDateTimeEdit>(this, "timeEdit_lastTime");
    timeEdit_lastTime->setMinimumWidth(160);
    grid->addWidget(timingLabel(this, "Duration:"), 1, 0);
    QHBoxLayout* times = fields(1);
    times->addWidget(timeEdit_duration);
    times->addWidget(timingLabel(this, "Dest Time:", "label_lastTime"));
    times->addWidget(timeEdit_lastTime);
    times->addStretch();

    comboBox_style = Form::named<QComboBox>(this, "comboBox_style");
    checkBox_multiLine = Form::withText(Form::named<QCheckBox>(this, "checkBox_multiLine"), kTimingContext,
                                             "Multi-Line Display");
    grid->addWidget(timingLabel(this, "Style:"), 2, 0);
    QHBoxLayout* style = fields(2);
    style->addWidget(comboBox_style);
    style->addStretch();

    comboBox_font = Form::named<QFontComboBox>(this, "comboBox_font");
    comboBox_font->setEditable(false);
    comboBox_font->setMaximumWidth(200);
    Form::fitShownFamily(comboBox_font);
    comboBox_fontsize = Form::named<QComboBox>(this, "comboBox_fontsize");
    widget_font = new FontStyleStrip(this);
    comboBox_pos = Form::named<QComboBox>(this, "comboBox_pos");
    spinBox_leftMargin = Form::named<QSpinBox>(this, "spinBox_leftMargin");
    grid->addWidget(timingLabel(this, "Text Font:"), 3, 0);
    QHBoxLayout* font = fields(3);
    for (QWidget* widget : std::initializer_list<QWidget*>{comboBox_font, comboBox_fontsize, widget_font})
        font->addWidget(widget);
    font->addStretch();
    grid->addWidget(timingLabel(this, "Pos:", "label_x"), 4, 0);
    QHBoxLayout* place = fields(4);
    for (QWidget* widget : std::initializer_list<QWidget*>{comboBox_pos, spinBox_leftMargin, checkBox_multiLine})
        place->addWidget(widget);
    place->addStretch();

    // The four units two a row, each with its colour.
    grid->addWidget(timingLabel(this, "Time Font:"), 5, 0);
    QHBoxLayout* unitRows[] = {fields(5), fields(6)};
    // Each unit row starts with only a stretch; the pairs are later inserted in front of it and so
    // stay at the left.
    for (QHBoxLayout* row : unitRows)
        row->addStretch();
    // Each entry ties a check box and a colour box to the two record fields they edit. The member
    // pointers go into the maps used for both loading and saving.
    const struct {
        const char* check;
        const char* text;
        const char* colour;
        bool TimingData::*shown;
        int TimingData::*colourField;
    } units[] = {{"checkBox_day", "Days:", "lineEdit_dayColor", &TimingData::displayDay, &TimingData::dayColor},
                 {"checkBox_hour", "Hours:", "lineEdit_hourColor", &TimingData::displayHour, &TimingData::hourColor},
                 {"checkBox_minute", "Minutes:", "lineEdit_minColor", &TimingData::displayMinute,
                  &TimingData::minuteColor},
                 {"checkBox_second", "Seconds:", "lineEdit_secColor", &TimingData::displaySecond,
                  &TimingData::secondColor}};
    int placed = 0;
    checkBoxes_ = {checkBox_multiLine};
    flagFields_.insert(checkBox_multiLine, &TimingData::displayMulti);
    for (const auto& unit : units) {
        auto* check = Form::withText(Form::named<QCheckBox>(this, unit.check), kTimingContext, unit.text);
        auto* colour = Form::named<lineEditControl>(this, unit.colour);
        colour->setMaximumWidth(40);
        colour->setColor(qRgb(255, 0, 0));
        auto* pair = new QHBoxLayout;
        pair->addWidget(check);
        pair->addWidget(colour);
        // Integer division places units 0 and 1 in the first row and 2 and 3 in the second.
        // Inserting at count() - 1 keeps the stretch last: the first pair goes in at 0, the second
        // at 1.
        QHBoxLayout* row = unitRows[placed++ / 2];
        row->insertLayout(row->count() - 1, pair);
        checkBoxes_ << check;
        colourBoxes_ << colour;
        flagFields_.insert(check, unit.shown);
        colourFields_.insert(colour, unit.colourField);
    }
    // The style buttons share the flag map but stay out of checkBoxes_, because they report
    // through clicked and have their own slot.
    flagFields_.insert(widget_font->bold(), &TimingData::bold);
    flagFields_.insert(widget_font->italic(), &TimingData::italic);
    flagFields_.insert(widget_font->underline(), &TimingData::underline);
}

// Fills the lists and sets starting values, which setTimingData later replaces. The item data
// carries what is saved to the record: a style number or the centred flag.
void TimingSettingWidget::initControls()
{
    for (int size : QFontDatabase::standardSizes())
        comboBox_fontsize->addItem(QString::number(size));
    comboBox_style->addItem(objectText(kStyleItems[0]), 0);
    comboBox_style->addItem(objectText(kStyleItems[1]), 1);
    comboBox_pos->addItem(objectText(kPosItems[0]), true);
    comboBox_pos->addItem(objectText(kPosItems[1]), false);
    timeEdit_duration->setTime(QTime(0, 1, 20));
    timeEdit_lastTime->setDateTime(QDateTime::currentDateTime());
}

// Replacing the text in place keeps each box's selection and item data, which clearing and
// refilling would lose.
void TimingSettingWidget::retranslateComboBoxes()
{
    for (int i = 0; i < 2; ++i) {
        comboBox_style->setItemText(i, objectText(kStyleItems[i]));
        comboBox_pos->setItemText(i, objectText(kPosItems[i]));
    }
}

void TimingSettingWidget::changeEvent(QEvent* event)
{
    // The fixed text is the record's own and is never reset to the form's sample.
    if (event->type() == QEvent::LanguageChange) {
        Form::retranslate(this, kTimingContext);
        retranslateComboBoxes();
    }
    QWidget::changeEvent(event);
}

// Drops the earlier connections first, so calling it again never makes a slot run twice for one
// change.
void TimingSettingWidget::connectControls()
{
    connections_.disconnectAll();
    connections_.add(connect(lineEdit_fixedText, &QLineEdit::textChanged, this,
                             &TimingSettingWidget::slotTimingTextChanged));
    connections_.add(connect(timeEdit_duration, &QTimeEdit::timeChanged, this,
                             &TimingSettingWidget::slotTimingDurationChanged));
    connections_.add(connect(timeEdit_lastTime, &QDateTimeEdit::dateTimeChanged, this,
                             &TimingSettingWidget::slotDestTimeChanged));
    connectLeftMargin();
    // activated is emitted for a user's choice and not for setCurrentIndex. The cast gives the
    // list a single element type.
    for (QComboBox* box : {comboBox_style, static_cast<QComboBox*>(comboBox_font), comboBox_fontsize, comboBox_pos})
        connections_.add(connect(box, qOverload<int>(&QComboBox::activated), this,
                                 &TimingSettingWidget::slotComboBoxValueChanged));
    for (QPushButton* button : {widget_font->bold(), widget_font->italic(), widget_font->underline()})
        connections_.add(connect(button, &QPushButton::clicked, this, &TimingSettingWidget::slotTextFontChanged));
    connections_.add(connect(widget_font->colour(), &QToolButton::clicked, this,
                             &TimingSettingWidget::slotTextColorChanged));
    for (QCheckBox* check : checkBoxes_)
        connections_.add(connect(check, &QCheckBox::stateChanged, this, &TimingSettingWidget::slotCheckBoxValueChanged));
    for (lineEditControl* box : colourBoxes_)
        connections_.add(connect(box, &lineEditControl::sigLineEditClicked, this,
                                 &TimingSettingWidget::slotTimeColorChanged));
}

// Keeps this connection in a member as well as in the common set, so that setLeftMarginRange can
// cut it alone.
void TimingSettingWidget::connectLeftMargin()
{
    leftMarginConnection_ = connect(spinBox_leftMargin, qOverload<int>(&QSpinBox::valueChanged), this,
                                    &TimingSettingWidget::slotLeftMarginChanged);
    connections_.add(leftMarginConnection_);
}

void TimingSettingWidget::disconnectControls()
{
    connections_.disconnectAll();
}

// A narrower range can make the spin box clamp its value and emit valueChanged, which would
// overwrite the record's margin. With 100 shown and a new maximum of 64, the box goes to 64 while
// the record keeps 100. The connection is restored only if it existed.
void TimingSettingWidget::setLeftMarginRange(int minimum, int maximum)
{
    const bool wasConnected = disconnect(leftMarginConnection_);
    spinBox_leftMargin->setRange(minimum, maximum);
    if (wasConnected)
        connectLeftMargin();
}

// Null keeps the record shown before. The widget stores the pointer and later writes through it,
// so the record must outlive its use here. No slot may run between disconnectControls and
// connectControls, or half-loaded controls would be written back.
void TimingSettingWidget::setTimingData(TimingData* data)
{
    if (!data)
        return;
    data_ = data;
    disconnectControls();
    lineEdit_fixedText->setText(QString::fromStdString(data->fixedText));
    // Turns seconds into a time of day: 80 shows as 0:01:20. QTime wraps at 24 hours, so 86400
    // would show as 0:00:00.
    timeEdit_duration->setTime(QTime(0, 0).addSecs(data->AnimationTime));
    const QDateTime dest = QDateTime::fromString(QString::fromStdString(data->dest_time), kDestTimeFormat);
    // A stored text that does not match the format leaves the previous date in the field and the
    // record's text unchanged.
    if (dest.isValid())
        timeEdit_lastTime->setDateTime(dest);
    // An unknown style gives index -1, which leaves the box without a selection; the same holds
    // for a font size that is not among the listed ones.
    comboBox_style->setCurrentIndex(comboBox_style->findData(data->dateStyle));
    showFontFamily(*comboBox_font, QString::fromStdString(data->font));
    comboBox_fontsize->setCurrentIndex(comboBox_fontsize->findText(QString::number(data->size)));
    comboBox_pos->setCurrentIndex(data->center ? 0 : 1);
    // The margin can be edited only when the position is custom. Its value is loaded in either
    // case.
    spinBox_leftMargin->setEnabled(!data->center);
    spinBox_leftMargin->setValue(data->leftx);
    widget_font->bold()->setChecked(data->bold);
    widget_font->italic()->setChecked(data->italic);
    widget_font->underline()->setChecked(data->underline);
    showFontColour(data->fontColor);
    for (QCheckBox* check : checkBoxes_)
        check->setChecked(data->*flagFields_.value(check));
    for (lineEditControl* box : colourBoxes_)
        box->setColor(static_cast<QRgb>(data->*colourFields_.value(box)));
    connectControls();
}

void TimingSettingWidget::showFontColour(int colour)
{
    // A colour never chosen (0) shows the black sample; a chosen black carries alpha 255.
    widget_font->setColourIcon(colour == 0 ? FontStyleStrip::kBlackColourIcon : FontStyleStrip::kColourIcon);
    widget_font->showColour(static_cast<QRgb>(colour));
}

// Slots call this after writing to the record, so a listener that reads it sees the new value.
void TimingSettingWidget::changed()
{
    emit signalTimingSettingChanged();
}

void TimingSettingWidget::slotTimingTextChanged(const QString& text)
{
    if (!data_)
        return;
    data_->fixedText = text.toStdString();
    changed();
}

void TimingSettingWidget::slotTimingDurationChanged(const QTime& time)
{
    if (!data_)
        return;
    // The reverse of the conversion in setTimingData: 1:02:03 becomes 3600 + 120 + 3 = 3723
    // seconds.
    data_->AnimationTime = time.hour() * 3600 + time.minute() * 60 + time.second();
    changed();
}

void TimingSettingWidget::slotDestTimeChanged(const QDateTime& dateTime)
{
    if (!data_)
        return;
    data_->dest_time = dateTime.toString(kDestTimeFormat).toStdString();
    changed();
}

void TimingSettingWidget::slotLeftMarginChanged(int value)
{
    if (!data_)
        return;
    data_->leftx = value;
    changed();
}

// Serves four combo boxes and tells them apart by sender(), so it has to be reached through a
// signal. Style and position are saved from item data, which does not change with the language;
// font and size come from the shown text.
void TimingSettingWidget::slotComboBoxValueChanged(int)
{
    if (!data_)
        return;
    const QObject* box = sender();
    if (box == comboBox_style) {
        data_->dateStyle = comboBox_style->currentData().toInt();
    } else if (box == comboBox_font) {
        data_->font = comboBox_font->currentText().toStdString();
    } else if (box == comboBox_fontsize) {
        data_->size = comboBox_fontsize->currentText().toInt();
    } else if (box == comboBox_pos) {
        data_->center = comboBox_pos->currentData().toBool();
        // Keeps the margin field in step at once, as setTimingData does on loading.
        spinBox_leftMargin->setEnabled(!data_->center);
    }
    changed();
}

// clicked arrives after the button has toggled, so isChecked() is already the new state. The map
// lookup turns away a sender without a field.
void TimingSettingWidget::slotTextFontChanged()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!data_ || !button || !flagFields_.contains(button))
        return;
    data_->*flagFields_.value(button) = button->isChecked();
    changed();
}

// Covers the multi-line box and the four unit boxes, each finding its field through the map. Any
// state but unchecked counts as on.
void TimingSettingWidget::slotCheckBoxValueChanged(int state)
{
    if (!data_ || !flagFields_.contains(sender()))
        return;
    data_->*flagFields_.value(sender()) = state != Qt::Unchecked;
    changed();
}

void TimingSettingWidget::slotTextColorChanged()
{
    if (!data_)
        return;
    // QColor built from a QRgb ignores alpha, so a colour never chosen, stored as 0, opens the
    // dialog on black.
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(static_cast<QRgb>(data_->fontColor)));
    // A cancelled colour dialog returns an invalid colour, and the record then stays as it was.
    if (!chosen.isValid())
        return;
    // rgb() always carries alpha 255, so a chosen black is stored as 0xff000000 and stays distinct
    // from the 0 that showFontColour treats as unset.
    data_->fontColor = static_cast<int>(chosen.rgb());
    showFontColour(data_->fontColor);
    changed();
}

// One slot for the four unit colours: the dialog starts from the clicked box's own colour, and the
// choice goes to both the box and the record field mapped to it.
void TimingSettingWidget::slotTimeColorChanged(QPoint)
{
    auto* box = qobject_cast<lineEditControl*>(sender());
    if (!data_ || !box)
        return;
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(box->color()));
    if (!chosen.isValid())
        return;
    box->setColor(chosen.rgb());
    data_->*colourFields_.value(box) = static_cast<int>(chosen.rgb());
    changed();
}

#include "moc_TimingSettingWidget.cpp"
