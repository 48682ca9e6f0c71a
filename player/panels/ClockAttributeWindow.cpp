/*
 * Edits the settings of one clock in place: setClockData() copies a record into the controls, and
 * each slot writes its control's value back through data_ and emits signalClockSettingChanged.
 * Most controls are tied to their settings by pointers to members kept in intFields_,
 * colourFields_ and lines_, so one slot serves a whole kind of control and finds the field from
 * sender(). Those tables are filled while the form is built and by bindFields(), before anything
 * is connected. The text page and the dial page share one layout cell, and one of them is shown at
 * a time.
 */
#include "ClockAttributeWindow.h"

#include "Form.h"
#include "lineEditControl.h"
#include "records/ClockData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QToolButton>
#include <QVariant>

namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP marks below, or the marked texts
// are not found in the translation.
constexpr const char* kContext = "ClockAttributeWindow";
// Used for showing, reading and writing the time difference, so a stored text such as "01:30:00"
// comes back unchanged.
const QString kTimeDiffFormat = QStringLiteral("hh:mm:ss");
constexpr int kPageSlideMs = 200;

// A combo box's items by source text; the value of each is its position.
struct ComboItems {
    QComboBox* box;
    QVector<const char*> texts;
};

using Form::named;

QLabel* label(QWidget* parent, const char* text)
{
    return Form::label(parent, kContext, text);
}

QSpinBox* spinBox(QWidget* parent, const char* name, int maximum)
{
    auto* box = named<QSpinBox>(parent, name);
    // Values outside the range are clamped on display: a stored -5 appears as 0.
    box->setRange(0, maximum);
    return box;
}

lineEditControl* colourBox(QWidget* parent, const char* name, int width)
{
    auto* box = named<lineEditControl>(parent, name);
    box->setFixedWidth(width);
    box->setColor(qRgb(255, 0, 0));
    return box;
}

void selectByValue(QComboBox* box, int value)
{
    // A value that no item carries gives index -1, which leaves the box without a selection.
    box->setCurrentIndex(box->findData(value));
}

} // namespace

ClockAttributeWindow::ClockAttributeWindow(QWidget* parent)
    : QWidget(parent)
{
    // The order matters: bindFields() needs the combo boxes to exist, showTextPage() needs both
    // pages, and connectControls() walks the lists filled before it. Connecting last also keeps
    // the filling of the boxes from reaching the slots.
    buildForm();
    bindFields();
    initComboBoxes();
    setTexts();
    Form::fitValues(this);
    showTextPage();
    connectControls();
}

void ClockAttributeWindow::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral(
        "QToolButton { background-color: rgb(214, 214, 214); border: 1px outset #707070; border-radius: 3px; }"
        "QToolButton:hover { background-color: rgb(18, 154, 224); }"
        "QToolButton:checked { background-color: rgb(74, 207, 245); }"));

    auto* top = new QGridLayout(this);
    label_clockStyle = label(this, "Clock Style:");
    comboBox_clockStyle = named<QComboBox>(this, "comboBox_clockStyle");
    comboBox_clockStyle->setMinimumWidth(100);
    top->addWidget(label_clockStyle, 0, 0);
    top->addWidget(comboBox_clockStyle, 0, 1);
    top->setColumnStretch(2, 1);

    widget_openClockSetting = named<QWidget>(this, "widget_openClockSetting");
    auto* strip = new QHBoxLayout(widget_openClockSetting);
    strip->setContentsMargins(0, 0, 0, 0);
    label_18 = Form::label(widget_openClockSetting, kContext, "Clock Shape:", "label_18");
    pBtn_openAdvance = named<QToolButton>(widget_openClockSetting, "pBtn_openAdvance");
    pBtn_openAdvance->setArrowType(Qt::RightArrow);
    pBtn_openAdvance->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pBtn_closeAdvance = named<QToolButton>(widget_openClockSetting, "pBtn_closeAdvance");
    pBtn_closeAdvance->setText(QStringLiteral("..."));
    pBtn_closeAdvance->setArrowType(Qt::LeftArrow);
    pBtn_closeAdvance->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QToolButton* button : {pBtn_openAdvance, pBtn_closeAdvance})
        button->setMinimumWidth(25);
    strip->addWidget(label_18);
    strip->addWidget(pBtn_openAdvance);
    strip->addWidget(pBtn_closeAdvance);
    top->addWidget(widget_openClockSetting, 0, 3);

    widget_clock = named<QWidget>(this, "widget_clock");
    mainLayout = new QGridLayout(widget_clock);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);
    top->addWidget(widget_clock, 1, 0, 1, 4);

    // The pages are only created here. They enter mainLayout when showTextPage() or slidePageIn()
    // puts them into cell (0, 0).
    buildTextPage();
    widget_AnalogClock = buildDialPage();
}

void ClockAttributeWindow::buildTextPage()
{
    widget_clockText = named<QWidget>(widget_clock, "widget_clockText");
    auto* grid = new QGridLayout(widget_clockText);
    grid->setObjectName(QStringLiteral("textLayout"));

    groupBox_timeDiff = named<QGroupBox>(widget_clockText, "groupBox_timeDiff");
    auto* timeDiff = new QHBoxLayout(groupBox_timeDiff);
    label_timeDiff = label(groupBox_timeDiff, "Time Difference:");
    spinBox_dayDiff = spinBox(groupBox_timeDiff, "spinBox_dayDiff", 99);
    timeEdit_timeDiff = named<QTimeEdit>(groupBox_timeDiff, "timeEdit_timeDiff");
    timeEdit_timeDiff->setDisplayFormat(kTimeDiffFormat);
    timeEdit_timeDiff->setCurrentSection(QDateTimeEdit::HourSection);
    // Radio buttons exclude each other within one parent. The ahead/delay pair and the row pair
    // below therefore sit in separate group boxes and work independently.
    radioButton_timeDiff_ahead = Form::withText(named<QRadioButton>(groupBox_timeDiff, "radioButton_timeDiff_ahead"), kContext, "Ahead");
    radioButton_timeDiff_delay = Form::withText(named<QRadioButton>(groupBox_timeDiff, "radioButton_timeDiff_delay"), kContext, "Delay");
    for (QWidget* w : {static_cast<QWidget*>(label_timeDiff), static_cast<QWidget*>(spinBox_dayDiff),
                       static_cast<QWidget*>(timeEdit_timeDiff), static_cast<QWidget*>(radioButton_timeDiff_ahead),
                       static_cast<QWidget*>(radioButton_timeDiff_delay)})
        timeDiff->addWidget(w);
    grid->addWidget(groupBox_timeDiff, 0, 0, 1, 3);

    using S = ClockSettings;
    // The member pointers are matched by position: shown, position, font family, size, bold,
    // italic, colour. A swap between two fields of the same type, such as bold and italic, would
    // compile and edit the wrong setting.
    addTextLine(grid, 1, 0,
                {"checkBox_Date", "widget_DataText", "spinBox_dateText_margin", "pBtn_dateText_font",
                 "lineEdit_date_color"},
                QT_TRANSLATE_NOOP("ClockAttributeWindow", "Date Text:"),
                {&S::DateTxtDisplay, &S::DateTxtDisplayY, &S::DateTxtFont, &S::DateTxtSize, &S::DateTxtBold,
                 &S::DateTxtItalic, &S::DateTxtColor});
    comboBox_date = named<QComboBox>(widget_clockText, "comboBox_date");
    grid->addWidget(comboBox_date, 1, 2);
    addTextLine(grid, 2, 0,
                {"checkBox_Time", "widget_timeText", "spinBox_timeText_margin", "pBtn_timeText_font",
                 "lineEdit_time_color"},
                QT_TRANSLATE_NOOP("ClockAttributeWindow", "Time Text:"),
                {&S::TimeTxtDisplay, &S::TimeTxtDisplayY, &S::TimeTxtFont, &S::TimeTxTSize, &S::TimeTxtBold,
                 &S::TimeTxtItalic, &S::TimeTxtColor});
    comboBox_time = named<QComboBox>(widget_clockText, "comboBox_time");
    grid->addWidget(comboBox_time, 2, 2);
    addTextLine(grid, 3, 0,
                {"checkBox_staticText", "widget_staticText", "spinBox_staticText_margin", "pBtn_staticText_font",
                 "lineEdit_static_text"},
                QT_TRANSLATE_NOOP("ClockAttributeWindow", "Static Text:"),
                {&S::StaticTextDisplay, &S::StaticTextDisplayY, &S::StaticTextFont, &S::StaticTextSize,
                 &S::StaticTextBold, &S::StaticTextItalic, &S::StaticTextColor});
    lineEdit_staticText = named<QLineEdit>(widget_clockText, "lineEdit_staticText");
    grid->addWidget(lineEdit_staticText, 3, 2);
    // One text a row, so the page keeps within the attribute tab's width in either
    // language; the row layout's choice stands beside the last two.
    addTextLine(grid, 4, 0,
                {"checkBox_lunarDate", "widget_LunarText", "spinBox_lunarDate_margin", "pBtn_lunarDate_font",
                 "lineEdit_lunar_color"},
                QT_TRANSLATE_NOOP("ClockAttributeWindow", "Lunar Date:"),
                {&S::CHNCalendarTxtDisplay, &S::CHNCalendarTxtDisplayY, &S::CHNCalendarTxtFont,
                 &S::CHNCalendarTxtSize, &S::CHNCalendarTxtBold, &S::CHNCalendarTxtItalic, &S::CHNCalendarTxtColor});
    addTextLine(grid, 5, 0,
                {"checkBox_week", "widget_weekText", "spinBox_weekText_margin", "pBtn_week_font",
                 "lineEdit_week_color"},
                QT_TRANSLATE_NOOP("ClockAttributeWindow", "Week Text:"),
                {&S::WeekTxtDisplay, &S::WeekTxtDisplayY, &S::WeekTxtFont, &S::WeekTxTSize, &S::WeekTxtBold,
                 &S::WeekTxtItalic, &S::WeekTxtColor});

    auto* layoutBox = named<QGroupBox>(widget_clockText, "groupBox_textLayout");
    auto* rows = new QHBoxLayout(layoutBox);
    radioButton_signalRow = Form::withText(named<QRadioButton>(layoutBox, "radioButton_signalRow"), kContext, "Signal Row");
    radioButton_multiRow = Form::withText(named<QRadioButton>(layoutBox, "radioButton_multiRow"), kContext, "Multi-Row");
    rows->addWidget(radioButton_signalRow);
    rows->addWidget(radioButton_multiRow);
    // Spans rows 4 and 5 of column 2, the cells which the date, time and static lines use for
    // their format box or text.
    grid->addWidget(layoutBox, 4, 2, 2, 1);
    radioButtons_ = {radioButton_timeDiff_ahead, radioButton_timeDiff_delay, radioButton_signalRow,
                     radioButton_multiRow};
}

// Builds a check box and a strip with position, font and colour, and enters them in the lookup
// tables. That is all a line needs: loading, connecting and writing back go through these tables,
// without code for the single line.
void ClockAttributeWindow::addTextLine(QGridLayout* grid, int row, int column, const LineNames& names,
                                       const char* text, const LineFields& fields)
{
    // The grid was installed on the page, so its parent widget is the page itself and the controls
    // become its children.
    QWidget* page = grid->parentWidget();
    auto* check = Form::withText(named<QCheckBox>(page, names.check), kContext, text);
    // The strip is a widget of its own so that enableLineStrips() can disable its three controls
    // together and leave the check box usable.
    auto* strip = named<QWidget>(page, names.strip);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    QSpinBox* position = spinBox(strip, names.position, 9999);
    auto* font = Form::withText(named<QToolButton>(strip, names.font), kContext, "Font");
    lineEditControl* colour = colourBox(strip, names.colour, 30);
    layout->addWidget(position);
    layout->addWidget(font);
    layout->addWidget(colour);
    grid->addWidget(check, row, column);
    grid->addWidget(strip, row, column + 1);
    // The check box and the font button are found again through lines_, by lineOf(); the position
    // and colour boxes are found through the two maps.
    lines_.append({check, strip, font, fields});
    intFields_.insert(position, fields.y);
    colourFields_.insert(colour, fields.colour);
    spinBoxes_ << position;
    colourBoxes_ << colour;
}

QWidget* ClockAttributeWindow::buildDialPage()
{
    auto* page = named<QWidget>(widget_clock, "widget_AnalogClock");
    auto* grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    comboBox_clockShape = named<QComboBox>(page, "comboBox_clockShape");
    grid->addWidget(label(page, "Clock Shape:"), 0, 0);
    grid->addWidget(comboBox_clockShape, 0, 1, 1, 2);

    // Lays out one scale's row and ties its width, height and colour to their fields. The shape
    // box is returned unbound: the caller keeps it in a member and bindFields() ties it to its
    // field.
    auto scaleRow = [&](int row, const char* title, const char* width, const char* height, const char* style,
                        const char* colour, int ClockSettings::*widthField, int ClockSettings::*heightField,
                        int ClockSettings::*colourField) {
        QSpinBox* w = spinBox(page, width, 50);
        QSpinBox* h = spinBox(page, height, 50);
        auto* shape = named<QComboBox>(page, style);
        lineEditControl* c = colourBox(page, colour, 60);
        grid->addWidget(label(page, title), row, 0);
        grid->addWidget(label(page, "width:"), row, 1);
        grid->addWidget(w, row, 2);
        grid->addWidget(label(page, "height:"), row, 3);
        grid->addWidget(h, row, 4);
        grid->addWidget(shape, row, 5);
        grid->addWidget(c, row, 6);
        intFields_.insert(w, widthField);
        intFields_.insert(h, heightField);
        colourFields_.insert(c, colourField);
        spinBoxes_ << w << h;
        colourBoxes_ << c;
        return shape;
    };
    comboBox_hourScale_style = scaleRow(1, "Hour scale:", "spinBox_hourScale_width", "spinBox_hourScale_height",
                                        "comboBox_hourScale_style", "lineEdit_hourScale_color",
                                        &ClockSettings::HourScaleWidth, &ClockSettings::HourScaleHeight,
                                        &ClockSettings::HourScaleColor);
    comboBox_minScale_style = scaleRow(2, "Minute scale:", "spinBox_minScale_width", "spinBox_minScale_height",
                                       "comboBox_minScale_style", "lineEdit_minScale_color",
                                       &ClockSettings::MinuteScaleWidth, &ClockSettings::MinuteScaleHeight,
                                       &ClockSettings::MinuteScaleColor);

    grid->addWidget(label(page, "Pointer color:"), 3, 0);
    const struct {
        const char* title;
        const char* name;
        int ClockSettings::*field;
    } hands[] = {{"hour:", "lineEdit_hourPoint_color", &ClockSettings::HourPointerColor},
                 {"minute:", "lineEdit_minPoint_color", &ClockSettings::MinutePointerColor},
                 {"second:", "lineEdit_secPoint_color", &ClockSettings::SecondPointerColor}};
    // Advances twice per hand, once for the title and once for the box: hour takes columns 1 and
    // 2, minute 3 and 4, second 5 and 6.
    int column = 1;
    for (const auto& hand : hands) {
        lineEditControl* c = colourBox(page, hand.name, 60);
        grid->addWidget(label(page, hand.title), 3, column++);
        grid->addWidget(c, 3, column++);
        colourFields_.insert(c, hand.field);
        colourBoxes_ << c;
    }
    return page;
}

void ClockAttributeWindow::bindFields()
{
    using S = ClockSettings;
    // Covers the controls that were not registered while being built. A further combo box needs
    // its entry here and in comboBoxes_, and also a selectByValue() call in setClockData(), which
    // loads the combo boxes one by one.
    intFields_.insert(spinBox_dayDiff, &S::TimedifferenceDays);
    spinBoxes_ << spinBox_dayDiff;
    intFields_.insert(comboBox_clockStyle, &S::ClockType);
    intFields_.insert(comboBox_clockShape, &S::shape);
    intFields_.insert(comboBox_date, &S::DateTxtFormat);
    intFields_.insert(comboBox_time, &S::TimeTxtFormat);
    intFields_.insert(comboBox_hourScale_style, &S::HourScaleShape);
    intFields_.insert(comboBox_minScale_style, &S::MinuteScaleShape);
    comboBoxes_ = {comboBox_clockStyle, comboBox_clockShape,      comboBox_date,
                   comboBox_time,       comboBox_hourScale_style, comboBox_minScale_style};
}

namespace {

// The translated combo boxes' items; the date formats keep their texts.
QVector<ComboItems> translatedItems(QComboBox* style, QComboBox* shape, QComboBox* time, QComboBox* hourScale,
                                    QComboBox* minuteScale)
{
    // The position of a text is the number stored in the record, so reordering the items would
    // change the meaning of existing settings. "Digital clock" at position 1 is what
    // showDialStrip() tests for.
    return {{style, {QT_TRANSLATE_NOOP("ClockAttributeWindow", "Mimetic Clock"),
                     QT_TRANSLATE_NOOP("ClockAttributeWindow", "Digital clock")}},
            {shape, {QT_TRANSLATE_NOOP("ClockAttributeWindow", "Ellipse"),
                     QT_TRANSLATE_NOOP("ClockAttributeWindow", "OvalShaped"),
                     QT_TRANSLATE_NOOP("ClockAttributeWindow", "SquareShaped"),
                     QT_TRANSLATE_NOOP("ClockAttributeWindow", "RetangleShaped")}},
            {time, {QT_TRANSLATE_NOOP("ClockAttributeWindow", "Hour12"),
                    QT_TRANSLATE_NOOP("ClockAttributeWindow", "Hour24")}},
            {hourScale, {QT_TRANSLATE_NOOP("ClockAttributeWindow", "Squareness"),
                         QT_TRANSLATE_NOOP("ClockAttributeWindow", "Roundness"),
                         QT_TRANSLATE_NOOP("ClockAttributeWindow", "Number"),
                         QT_TRANSLATE_NOOP("ClockAttributeWindow", "LMNumber")}},
            {minuteScale, {QT_TRANSLATE_NOOP("ClockAttributeWindow", "Squareness"),
                           QT_TRANSLATE_NOOP("ClockAttributeWindow", "Roundness")}}};
}

} // namespace

void ClockAttributeWindow::initComboBoxes()
{
    // Each item carries its value as data, which selectByValue() searches and the slot reads back.
    // Items are appended, so a second run would double them.
    for (const ComboItems& items : translatedItems(comboBox_clockStyle, comboBox_clockShape, comboBox_time,
                                                   comboBox_hourScale_style, comboBox_minScale_style))
        for (int value = 0; value < items.texts.size(); ++value)
            items.box->addItem(QCoreApplication::translate(kContext, items.texts[value]), value);
    const char* dateFormats[] = {"yyyymmdd", "ddmmyyyy", "mmddyyyy", "yymmdd", "ddmmyy", "mmddyy", "mmdd"};
    // The bound is the number of entries in dateFormats and has to change with it.
    for (int value = 0; value < 7; ++value)
        comboBox_date->addItem(QCoreApplication::translate(kContext, dateFormats[value]), value);
}

void ClockAttributeWindow::retranslateComboBoxes()
{
    // Replaces the texts in place, so each item's value and the current selection survive.
    // Clearing and refilling would lose the selection.
    for (const ComboItems& items : translatedItems(comboBox_clockStyle, comboBox_clockShape, comboBox_time,
                                                   comboBox_hourScale_style, comboBox_minScale_style))
        for (int i = 0; i < items.texts.size(); ++i)
            items.box->setItemText(i, QCoreApplication::translate(kContext, items.texts[i]));
}

void ClockAttributeWindow::setTexts()
{
    // The suffix is looked up by tr() and set on the box directly; the call below handles the rest
    // by context.
    spinBox_dayDiff->setSuffix(tr("day"));
    Form::retranslate(this, kContext);
}

void ClockAttributeWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
        retranslateComboBoxes();
    }
    QWidget::changeEvent(event);
}

// Starts by dropping the old connections, because setClockData() runs this again for each record
// and a doubled connection would run its slot twice per change.
void ClockAttributeWindow::connectControls()
{
    connections_.disconnectAll();
    for (QToolButton* button : {pBtn_openAdvance, pBtn_closeAdvance})
        connections_.add(connect(button, &QToolButton::clicked, this, &ClockAttributeWindow::slotClockPageChanged));
    for (lineEditControl* box : colourBoxes_)
        connections_.add(connect(box, &lineEditControl::sigLineEditClicked, this,
                                 &ClockAttributeWindow::slotColorValueChanged));
    for (const TextLine& line : lines_) {
        connections_.add(connect(line.font, &QToolButton::clicked, this, &ClockAttributeWindow::slotFontValueChanged));
        // The signals of check boxes, spin boxes and the static text also fire when code sets a
        // value. This is why setClockData() has to disconnect while it loads.
        connections_.add(connect(line.shown, &QCheckBox::stateChanged, this,
                                 &ClockAttributeWindow::slotCheckBoxValueChanged));
    }
    for (QSpinBox* box : spinBoxes_)
        connections_.add(connect(box, qOverload<int>(&QSpinBox::valueChanged), this,
                                 &ClockAttributeWindow::slotSpinBoxValueChanged));
    // Unlike the spin boxes' signal, activated fires on the user's choice only, as does clicked of
    // the radio buttons below.
    for (QComboBox* box : comboBoxes_)
        connections_.add(connect(box, qOverload<int>(&QComboBox::activated), this,
                                 &ClockAttributeWindow::slotComboBoxValueChanged));
    connections_.add(connect(lineEdit_staticText, &QLineEdit::textChanged, this,
                             &ClockAttributeWindow::slotStaticTextChanged));
    for (QRadioButton* button : radioButtons_)
        connections_.add(connect(button, &QRadioButton::clicked, this, &ClockAttributeWindow::slotRadioBtnClicked));
    // Fires when Enter is pressed or the field loses focus, so a half-typed time is not written.
    connections_.add(connect(timeEdit_timeDiff, &QTimeEdit::editingFinished, this,
                             &ClockAttributeWindow::slotTimeDiffChanged));
}

void ClockAttributeWindow::disconnectControls()
{
    connections_.disconnectAll();
}

void ClockAttributeWindow::setClockData(ClockData* data)
{
    // A null record is ignored: the controls and data_ stay with the previous one.
    if (!data)
        return;
    // From here on the slots write straight into this record; there is no copy and no separate
    // apply step.
    data_ = data;
    // With the slots still connected, loading would write into the record and report changes the
    // user never made. A position of 12000, for example, is shown as 9999 and would be stored that
    // way.
    disconnectControls();
    // The style has to be selected before showDialStrip() runs, because that method reads it from
    // the combo box and not from the record.
    selectByValue(comboBox_clockStyle, data->ClockType);
    showTextPage();
    showDialStrip();
    selectByValue(comboBox_clockShape, data->shape);
    selectByValue(comboBox_date, data->DateTxtFormat);
    selectByValue(comboBox_time, data->TimeTxtFormat);
    selectByValue(comboBox_hourScale_style, data->HourScaleShape);
    selectByValue(comboBox_minScale_style, data->MinuteScaleShape);
    timeEdit_timeDiff->setTime(QTime::fromString(QString::fromStdString(data->TimedifferenceTime), kTimeDiffFormat));
    spinBox_dayDiff->setValue(data->TimedifferenceDays);
    // Exactly one of the two calls passes true, and checking that button unchecks its partner.
    // Passing false to a checked button of an exclusive pair has no effect, so both calls are
    // needed to cover either direction. The row pair below works the same way.
    radioButton_timeDiff_ahead->setChecked(data->TimedifferenceForward);
    radioButton_timeDiff_delay->setChecked(!data->TimedifferenceForward);
    lineEdit_staticText->setText(QString::fromStdString(data->StaticText));
    radioButton_signalRow->setChecked(data->SingleLine);
    radioButton_multiRow->setChecked(!data->SingleLine);
    for (const TextLine& line : lines_)
        line.shown->setChecked(data->*line.fields.display);
    // Reads the single-row button, so it comes after that button has been set.
    enableLineStrips();
    // Every box in this list needs an entry in intFields_: for a missing key value() returns a
    // null member pointer, which must not be dereferenced. The colour loop has the same need of
    // colourFields_.
    for (QSpinBox* box : spinBoxes_)
        box->setValue(data->*intFields_.value(box));
    for (lineEditControl* box : colourBoxes_)
        box->setColor(static_cast<QRgb>(data->*colourFields_.value(box)));
    connectControls();
}

void ClockAttributeWindow::showTextPage()
{
    // Puts the page back into the cell without a slide, so a newly loaded clock or a changed style
    // starts from the texts.
    mainLayout->addWidget(widget_clockText, 0, 0);
    widget_AnalogClock->hide();
    widget_clockText->show();
}

void ClockAttributeWindow::showDialStrip()
{
    // Only the value 1 counts as digital; with nothing selected the data converts to 0 and the
    // strip is shown.
    const bool digital = comboBox_clockStyle->currentData().toInt() == 1;
    widget_openClockSetting->setVisible(!digital);
    pBtn_openAdvance->setVisible(!digital);
    // The closing arrow belongs to the dial page, so this method is called right after
    // showTextPage(), when the texts are in view.
    pBtn_closeAdvance->hide();
}

void ClockAttributeWindow::enableLineStrips()
{
    // In the single-row layout the position, font and colour of every line but the static text are
    // locked. The exception is recognised by its object name, so renaming that strip in
    // buildTextPage() would lock it too.
    const bool multiRow = !radioButton_signalRow->isChecked();
    for (const TextLine& line : lines_)
        if (line.strip->objectName() != QLatin1String("widget_staticText"))
            line.strip->setEnabled(multiRow);
}

void ClockAttributeWindow::slidePageIn(QWidget* page, int fromX)
{
    const QSize size = widget_clock->size();
    // Gives the page the container's size up front, so that start and end rectangles differ in
    // position alone and the contents are not squeezed on the way.
    page->setFixedSize(size);
    mainLayout->addWidget(page, 0, 0);
    // The page owns the animation, which also deletes itself once it stops; no pointer has to be
    // kept.
    auto* slide = new QPropertyAnimation(page, "geometry", page);
    slide->setDuration(kPageSlideMs);
    slide->setEasingCurve(QEasingCurve::Linear);
    slide->setStartValue(QRect(QPoint(fromX, 0), size));
    slide->setEndValue(QRect(QPoint(0, 0), size));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ClockAttributeWindow::slotClockPageChanged()
{
    // The dial enters from the left and the texts from the right: at a width of 400 the start
    // positions are -400 and 400, and both slides end at 0.
    const int width = widget_clock->width();
    if (sender() == pBtn_openAdvance) {
        slidePageIn(widget_AnalogClock, -width);
        widget_AnalogClock->show();
        widget_clockText->hide();
    } else if (sender() == pBtn_closeAdvance) {
        slidePageIn(widget_clockText, width);
        widget_clockText->show();
        widget_AnalogClock->hide();
    }
    // Read after the pages were switched, so that the arrow offered is the one leading to the
    // other page.
    const bool dial = widget_AnalogClock->isVisible();
    pBtn_closeAdvance->setVisible(dial);
    pBtn_openAdvance->setVisible(!dial);
}

const ClockAttributeWindow::TextLine* ClockAttributeWindow::lineOf(const QObject* control) const
{
    // Matches the check box or the font button of a line. The result points into lines_, which is
    // filled while the form is built and not altered afterwards in this code, so it stays valid
    // for the caller. Any other sender gives null.
    for (const TextLine& line : lines_)
        if (line.shown == control || line.font == control)
            return &line;
    return nullptr;
}

void ClockAttributeWindow::changed()
{
    emit signalClockSettingChanged();
}

void ClockAttributeWindow::slotCheckBoxValueChanged(int state)
{
    const TextLine* line = lineOf(sender());
    if (!data_ || !line)
        return;
    data_->*line->fields.display = state != Qt::Unchecked;
    changed();
}

void ClockAttributeWindow::slotSpinBoxValueChanged(int value)
{
    // The lookup is checked first, since an unknown sender would give a null member pointer.
    if (!data_ || !intFields_.contains(sender()))
        return;
    data_->*intFields_.value(sender()) = value;
    changed();
}

void ClockAttributeWindow::slotComboBoxValueChanged(int)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!data_ || !box)
        return;
    // Stores the item's value and not its text, so the record does not depend on the language
    // shown.
    data_->*intFields_.value(box) = box->currentData().toInt();
    // A digital clock has no dial to set up, so a change of style returns to the text page and
    // shows or hides the arrow strip to match.
    if (box == comboBox_clockStyle) {
        showTextPage();
        showDialStrip();
    }
    changed();
}

void ClockAttributeWindow::slotStaticTextChanged(const QString& text)
{
    if (!data_)
        return;
    // Runs on every edit of the text, so each typed character updates the record and sends the
    // signal.
    data_->StaticText = text.toStdString();
    changed();
}

void ClockAttributeWindow::slotTimeDiffChanged()
{
    if (!data_)
        return;
    data_->TimedifferenceTime = timeEdit_timeDiff->time().toString(kTimeDiffFormat).toStdString();
    changed();
}

void ClockAttributeWindow::slotRadioBtnClicked()
{
    if (!data_)
        return;
    // One slot serves all four buttons: it reads both pairs again whichever was clicked, and the
    // pair not clicked just stores its present value.
    data_->TimedifferenceForward = radioButton_timeDiff_ahead->isChecked();
    data_->SingleLine = radioButton_signalRow->isChecked();
    enableLineStrips();
    changed();
}

void ClockAttributeWindow::slotColorValueChanged(QPoint)
{
    auto* box = qobject_cast<lineEditControl*>(sender());
    if (!box)
        return;
    const QColor chosen = dialogs_->color(nullptr, QString(), QColor(box->color()));
    // A cancelled colour choice comes back as an invalid colour and leaves box and record as they
    // were.
    if (!chosen.isValid())
        return;
    const QRgb colour = chosen.rgb();
    box->setColor(colour);
    // rgb() is fully opaque, so the top bit is set and the stored int is negative: pure red,
    // 0xFFFF0000, is stored as -65536. The cast in setClockData() restores the same bits.
    if (data_)
        data_->*colourFields_.value(box) = static_cast<int>(colour);
    changed();
}

void ClockAttributeWindow::slotFontValueChanged()
{
    const TextLine* line = lineOf(sender());
    if (!data_ || !line)
        return;
    const LineFields& f = line->fields;
    // The chooser opens with the line's present font, so accepting it without a change keeps the
    // look.
    const QFont stored(QString::fromStdString(data_->*f.family), data_->*f.size,
                       data_->*f.bold ? QFont::Bold : QFont::Normal, data_->*f.italic);
    QFont chosen;
    // On refusal nothing has been written yet, so the record keeps its font and no change is
    // reported.
    if (!dialogs_->font(this, QString(), stored, chosen))
        return;
    data_->*f.family = chosen.family().toStdString();
    data_->*f.size = chosen.pointSize();
    // Only a true bold (75) is stored as bold; demi-bold and the like are not.
    data_->*f.bold = chosen.weight() == QFont::Bold;
    // Oblique counts as italic too: the record has one flag for any slanted style.
    data_->*f.italic = chosen.style() != QFont::StyleNormal;
    changed();
}

#include "moc_ClockAttributeWindow.cpp"
