/*
 * Fills a form from a WeatherData record that it holds by pointer, and writes the user's changes
 * straight into it. setWeatherData and initWeatherData bind a record and load it with the controls
 * disconnected, so that loading does not count as editing. Changes of font, colour, times and
 * shown values end in signalWeatherSettingChanged, while the mode and the place go to the host
 * instead, which is told to restart the weather item and to change its save flag. The place lists
 * come from the WeatherDataTransfer object, whose selection is set before its names are read.
 */
#include "WeatherSettingWidget.h"

#include "FontFamilyChoice.h"
#include "FontSizeChoices.h"
#include "FontStyleStrip.h"
#include "Form.h"
#include "IWeatherPanelHost.h"
#include "SystemClock.h"
#include "records/WeatherData.h"
#include "weather/WeatherDataTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// The class's own tr() looks texts up under the class name; this string has to match it, so that
// both ways use one set of translations.
constexpr const char* kWeatherContext = "WeatherSettingWidget";
constexpr int kDefaultSizeItem = 7; // "15"

// The index is what drawMode stores, so reordering these entries would change the meaning of
// existing records.
const char* const kModeItems[] = {QT_TRANSLATE_NOOP("WeatherSettingWidget", "single-line mode"),
                                  QT_TRANSLATE_NOOP("WeatherSettingWidget", "multi-line mode"),
                                  QT_TRANSLATE_NOOP("WeatherSettingWidget", "image mode"),
                                  QT_TRANSLATE_NOOP("WeatherSettingWidget", "7Day mode")};

QLabel* weatherLabel(QWidget* parent, const char* name, const char* text)
{
    return Form::label(parent, kWeatherContext, text, name);
}

// A record value above 99 is shown as 99 after loading but stays in the record until the user
// changes the box, because loading runs disconnected.
QSpinBox* secondsBox(QWidget* parent, const char* name)
{
    auto* box = Form::named<QSpinBox>(parent, name);
    box->setSuffix(QStringLiteral("s"));
    box->setRange(0, 99);
    return box;
}

// The record's colour has red in the low byte.
QRgb recordColour(int stored)
{
    // A stored 0x332211 gives red 0x11, green 0x22 and blue 0x33.
    return qRgb(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

int storedColour(const QColor& colour)
{
    // The inverse of recordColour; alpha is dropped. Pure red gives 255, pure blue 0xFF0000.
    return colour.blue() << 16 | colour.green() << 8 | colour.red();
}

} // namespace

WeatherSettingWidget::WeatherSettingWidget(QWidget* parent)
    : QWidget(parent)
    , transfer_(WeatherDataTransfer::instance())
    , clock_(&SystemClock::instance())
{
    buildForm();
    comboBox_fontsize->addItems(fontSizeChoices());
    comboBox_fontsize->setCurrentIndex(kDefaultSizeItem);
    fillModeItems();
    // Made once and kept out of connections_, so the place boxes can be locked and released while
    // the other controls are disconnected.
    connect(this, &WeatherSettingWidget::signalDisableButtons, this, &WeatherSettingWidget::slotDisableButtons);
    connectControls();
}

void WeatherSettingWidget::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    resize(580, 138);
    auto* top = new QGridLayout(this);

    auto* attributes = Form::named<QWidget>(this, "widget_textAttr");
    auto* grid = new QGridLayout(attributes);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 2, 6, 2);
    comboBox_font = Form::named<QFontComboBox>(attributes, "comboBox_font");
    comboBox_font->setMinimumWidth(60);
    comboBox_font->setEditable(false);
    Form::fitShownFamily(comboBox_font);
    comboBox_fontsize = Form::named<QComboBox>(attributes, "comboBox_fontsize");
    comboBox_fontsize->setMaximumWidth(70);
    widget_font = new FontStyleStrip(attributes);
    timeEdit_Duration = Form::named<QTimeEdit>(attributes, "timeEdit_Duration");
    timeEdit_Duration->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    grid->addWidget(weatherLabel(attributes, "label_font", "Font:"), 0, 0);
    grid->addWidget(comboBox_font, 0, 1);
    grid->addWidget(comboBox_fontsize, 0, 2);
    grid->addWidget(widget_font, 0, 3);

    auto* places = new QHBoxLayout;
    comboBox_country = Form::named<QComboBox>(attributes, "comboBox_country");
    comboBox_province = Form::named<QComboBox>(attributes, "comboBox_province");
    comboBox_city = Form::named<QComboBox>(attributes, "comboBox_city");
    comboBox_distCity = Form::named<QComboBox>(attributes, "comboBox_distCity");
    for (QComboBox* box : {comboBox_country, comboBox_province, comboBox_city, comboBox_distCity})
        places->addWidget(box);
    spinBox_speed = secondsBox(attributes, "spinBox_speed");
    spinBox_stay = secondsBox(attributes, "spinBox_stay");
    // The times on a row of their own: beside the font and the places they made the
    // page wider than the editor in either language.
    auto* times = new QHBoxLayout;
    constexpr int kBetweenFields = 12;
    times->addWidget(weatherLabel(attributes, "label_Duration", "Duration:"));
    times->addWidget(timeEdit_Duration);
    times->addSpacing(kBetweenFields);
    times->addWidget(weatherLabel(attributes, "label_speed", "Speed:"));
    times->addWidget(spinBox_speed);
    times->addSpacing(kBetweenFields);
    times->addWidget(weatherLabel(attributes, "label_stay", "Stay:"));
    times->addWidget(spinBox_stay);
    times->addStretch();
    grid->addWidget(weatherLabel(attributes, "label_city", "City:"), 1, 0);
    grid->addLayout(places, 1, 1, 1, 3);
    grid->addLayout(times, 2, 0, 1, 4);

    top->addWidget(attributes, 0, 0);
    top->addWidget(buildTextGroup(), 1, 0);
}

QWidget* WeatherSettingWidget::buildTextGroup()
{
    auto* group = Form::named<QGroupBox>(this, "groupBox_text");
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 0, 6, 0);
    comboBox_weatherMode = Form::named<QComboBox>(group, "comboBox_weatherMode");
    grid->addWidget(weatherLabel(group, "label", "Mode:"), 0, 1);
    grid->addWidget(comboBox_weatherMode, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);

    auto* values = Form::named<QWidget>(group, "widget_text");
    auto* rows = new QGridLayout(values);
    rows->setVerticalSpacing(3);
    rows->setContentsMargins(0, 0, 0, 0);
    // Each row ties a check box to the WeatherData flag it switches, and a line edit to the member
    // through which other methods reach it. A new value needs a row here, and a line in
    // buildValueTexts if its text comes from the record.
    const struct {
        const char* check;
        const char* checkText;
        const char* edit;
        const char* editText;
        bool WeatherData::*field;
        QLineEdit** member;
    } items[] = {
        {"checkBox_weather", "Weather", "lineEdit_weather", "Weather:  ", &WeatherData::displayForage, &lineEdit_weather},
        {"checkBox_Humidity", "Humidity", "lineEdit_humidity", "Humidity:", &WeatherData::displayHum, &lineEdit_humidity},
        {"checkBox_Temp", "Temp", "lineEdit_temp", "Temp: ", &WeatherData::displayTempr, &lineEdit_temp},
        {"checkBox_AQI", "AQI", "lineEdit_AQI", "AQI:", &WeatherData::displayAir, &lineEdit_AQI},
        {"checkBox_Wind", "Wind", "lineEdit_wind", "Wind:", &WeatherData::displaywindPower, &lineEdit_wind},
        {"checkBox_wearing", "Wearing Index", "lineEdit_wearing", "Wearing Index:", &WeatherData::displayWearing,
         &lineEdit_wearing},
    };
    int position = 0;
    for (const auto& item : items) {
        auto* check = Form::withText(Form::named<QCheckBox>(values, item.check), kWeatherContext, item.checkText);
        auto* edit = Form::named<QLineEdit>(values, item.edit);
        edit->setText(tr(item.editText));
        *item.member = edit;
        // The source text is kept, not the translation, so that changeEvent can translate it again
        // into another language.
        valueCaptions_.append({edit, item.editText});
        // Two pairs to a row: position 3 lands in row 1, with the check box in column 2 and its
        // edit in column 3.
        const int row = position / 2;
        const int column = (position % 2) * 2;
        rows->addWidget(check, row, column);
        rows->addWidget(edit, row, column + 1);
        checkBoxes_ << check;
        shownFields_.insert(check, item.field);
        ++position;
    }
    grid->addWidget(values, 1, 0, 1, 5);
    return group;
}

void WeatherSettingWidget::fillModeItems()
{
    comboBox_weatherMode->clear();
    for (const char* mode : kModeItems)
        comboBox_weatherMode->addItem(tr(mode));
}

void WeatherSettingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Form::retranslate(this, kWeatherContext);
        // The items are renamed in place instead of refilled, which keeps the chosen mode.
        for (int i = 0; i < comboBox_weatherMode->count(); ++i)
            comboBox_weatherMode->setItemText(i, tr(kModeItems[i]));
        // The captions a place's values have not replaced; the wearing index has none.
        for (const auto& [edit, caption] : qAsConst(valueCaptions_)) {
            if (!data_ || edit == lineEdit_wearing)
                edit->setText(tr(caption));
        }
        Form::fitEntries(this);
        // With a record, the other five texts hold values and are rebuilt whole, with captions in
        // the new language.
        if (data_)
            buildValueTexts();
    }
    QWidget::changeEvent(event);
}

void WeatherSettingWidget::connectControls()
{
    // Dropping the old connections first lets this be called again without a slot running twice
    // for one change.
    connections_.disconnectAll();
    // activated comes from a user's choice alone, not from setCurrentIndex. The spin boxes, the
    // time edit and the check boxes use signals that program changes raise too, which is why
    // loading has to disconnect them.
    const auto activated = qOverload<int>(&QComboBox::activated);
    connections_.add(connect(comboBox_province, activated, this, &WeatherSettingWidget::slotProvinceChanged));
    connections_.add(connect(comboBox_city, activated, this, &WeatherSettingWidget::slotCityChanged));
    connections_.add(connect(comboBox_distCity, activated, this, &WeatherSettingWidget::slotDistCityChanged));
    connections_.add(connect(comboBox_weatherMode, activated, this, &WeatherSettingWidget::slotWeatherModeChanged));
    connections_.add(connect(timeEdit_Duration, &QTimeEdit::timeChanged, this,
                             &WeatherSettingWidget::slotPlayTimeChanged));
    connections_.add(connect(spinBox_speed, qOverload<int>(&QSpinBox::valueChanged), this,
                             &WeatherSettingWidget::slotSpeedValueChanged));
    connections_.add(connect(spinBox_stay, qOverload<int>(&QSpinBox::valueChanged), this,
                             &WeatherSettingWidget::slotMidStayValueChanged));
    connections_.add(connect(comboBox_font, activated, this, &WeatherSettingWidget::slotTextFontChanged));
    connections_.add(connect(comboBox_fontsize, activated, this, &WeatherSettingWidget::slotTextFontSizeChanged));
    connections_.add(connect(widget_font->bold(), &QPushButton::clicked, this,
                             &WeatherSettingWidget::slotFontBoldChanged));
    connections_.add(connect(widget_font->italic(), &QPushButton::clicked, this,
                             &WeatherSettingWidget::slotFontItalicChanged));
    connections_.add(connect(widget_font->underline(), &QPushButton::clicked, this,
                             &WeatherSettingWidget::slotFontUnderlineChanged));
    connections_.add(connect(widget_font->colour(), &QToolButton::clicked, this,
                             &WeatherSettingWidget::slotFontColorChanged));
    for (QCheckBox* check : checkBoxes_)
        connections_.add(connect(check, &QCheckBox::stateChanged, this,
                                 &WeatherSettingWidget::slotCheckBoxValueChanged));
}

void WeatherSettingWidget::disconnectControls()
{
    connections_.disconnectAll();
}

// Null leaves the current record and form as they are, unlike in initWeatherData. Just the pointer
// is kept, so the record must stay alive until another one is bound.
void WeatherSettingWidget::setWeatherData(WeatherData* data)
{
    if (!data)
        return;
    data_ = data;
    disconnectControls();
    loadRecord();
    connectControls();
}

// Takes null too: the panel then lets go of its record, shows defaults and hides. The two signals
// lock and release the place boxes and the host's edit controls around the filling; a return
// between them would leave both locked.
void WeatherSettingWidget::initWeatherData(WeatherData* data)
{
    data_ = data;
    disconnectControls();
    emit signalDisableButtons(true);
    if (data_) {
        // Comes before loadRecord, which checks drawMode against the number of items and selects
        // one.
        fillModeItems();
        loadRecord();
    } else {
        resetForm();
    }
    emit signalDisableButtons(false);
    connectControls();
}

void WeatherSettingWidget::loadRecord()
{
    // The location comes first, because the city and district names read below depend on it.
    transfer_->setLocation(data_->cityId, data_->preCityId, data_->dirctCityId);
    for (QComboBox* box : {comboBox_country, comboBox_province, comboBox_city, comboBox_distCity})
        box->clear();
    comboBox_country->addItem(tr("China"));
    comboBox_province->addItems(transfer_->provinceNames());
    comboBox_city->addItems(transfer_->cityNames());
    comboBox_distCity->addItems(transfer_->districtNames());

    showFontFamily(*comboBox_font, QString::fromStdString(data_->fontStr));
    // findText gives -1 for a size not in the list; the box is then blank and the record keeps its
    // size. The place boxes further down behave alike.
    comboBox_fontsize->setCurrentIndex(comboBox_fontsize->findText(QString::number(data_->size)));
    widget_font->bold()->setChecked(data_->blod);
    widget_font->italic()->setChecked(data_->italic);
    widget_font->underline()->setChecked(data_->underline);
    widget_font->showColour(recordColour(data_->fontColorName));
    const int t = data_->timeLast;
    // 3725 seconds are split into 1 hour, 2 minutes and 5 seconds; slotPlayTimeChanged puts them
    // together again.
    timeEdit_Duration->setTime(QTime(t / 3600, t % 3600 / 60, t % 60));
    spinBox_speed->setValue(data_->speed);
    spinBox_stay->setValue(data_->midStay);
    comboBox_province->setCurrentIndex(comboBox_province->findText(QString::fromStdString(data_->provinceName)));
    comboBox_city->setCurrentIndex(comboBox_city->findText(QString::fromStdString(data_->cityName)));
    comboBox_distCity->setCurrentIndex(comboBox_distCity->findText(QString::fromStdString(data_->region)));
    comboBox_weatherMode->setCurrentIndex(data_->drawMode < comboBox_weatherMode->count() ? data_->drawMode : -1);
    buildValueTexts();
    for (QCheckBox* check : checkBoxes_)
        check->setChecked(data_->*shownFields_.value(check));
    Form::fitEntries(this);
}

// Called with no record bound, so nothing here reaches data. The place and mode lists keep their
// items; index 0 of an empty list leaves it unselected.
void WeatherSettingWidget::resetForm()
{
    for (QComboBox* box : {comboBox_province, comboBox_city, comboBox_distCity, comboBox_weatherMode})
        box->setCurrentIndex(0);
    showFontFamily(*comboBox_font, QStringLiteral("Arial"));
    comboBox_fontsize->setCurrentIndex(comboBox_fontsize->findText(QStringLiteral("11")));
    for (QPushButton* button : {widget_font->bold(), widget_font->italic(), widget_font->underline()})
        button->setChecked(false);
    // A time edit cannot hold a null time; its null is the start of the day.
    timeEdit_Duration->setTime(QTime(0, 0));
    spinBox_speed->setValue(0);
    spinBox_stay->setValue(0);
    for (QCheckBox* check : checkBoxes_)
        check->setChecked(true);
    // loadRecord does not undo this, so whoever binds a record later has to show the panel.
    hide();
}

// Composes five texts from the record and replaces them whole, so anything typed into these fields
// is overwritten and is not stored.
void WeatherSettingWidget::buildValueTexts()
{
    if (!data_)
        return;
    const WeatherData& r = *data_;
    // The seconds are turned into local time, and both end hours count as day: 06:00 to 18:59 is
    // day, 19:00 to 05:59 night. By day the fields ending in 1 are shown, otherwise those ending
    // in 2.
    const int hour = QDateTime::fromSecsSinceEpoch(clock_->calendarSeconds()).time().hour();
    const bool day = hour >= 6 && hour <= 18;
    // Every value is UTF-8 as the service sent it; the local 8-bit code page is UTF-8 too.
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    lineEdit_weather->setText(tr("Weather:") + text(day ? r.tq1 : r.tq2));
    lineEdit_temp->setText(tr("Temp:") + text(day ? r.qw1 : r.qw2) + tr("degree"));
    lineEdit_wind->setText(tr("Wind:") + text(day ? r.fl1 : r.fl2) + QLatin1Char('(') + text(day ? r.fx1 : r.fx2)
                           + QLatin1Char(')'));
    lineEdit_AQI->setText(tr("AQI:") + text(r.aqi));
    lineEdit_humidity->setText(tr("Humidity:") + text(r.sd) + QLatin1Char('%'));
}

void WeatherSettingWidget::slotProvinceChanged(int index)
{
    choosePlace(Level::Province, index);
}

void WeatherSettingWidget::slotCityChanged(int index)
{
    choosePlace(Level::City, index);
}

void WeatherSettingWidget::slotDistCityChanged(int index)
{
    choosePlace(Level::District, index);
}

// Choosing a place at one level resets the levels below it to their first entry. The selection
// runs from the top down, as the cities depend on the province and the districts on the city.
void WeatherSettingWidget::choosePlace(Level level, int index)
{
    emit signalDisableButtons(true);
    switch (level) {
    case Level::Province:
        transfer_->selectProvince(index);
        transfer_->selectCity(0);
        transfer_->selectDistrict(0);
        break;
    case Level::City:
        transfer_->selectCity(index);
        transfer_->selectDistrict(0);
        break;
    case Level::District:
        transfer_->selectDistrict(index);
        break;
    }
    if (data_) {
        // Just the lists below the chosen level are refilled. addItems on an empty box selects its
        // first item, which matches the selectCity(0) and selectDistrict(0) above.
        if (level == Level::Province) {
            comboBox_city->clear();
            comboBox_city->addItems(transfer_->cityNames());
        }
        if (level != Level::District) {
            comboBox_distCity->clear();
            comboBox_distCity->addItems(transfer_->districtNames());
        }
        Form::fitEntries(this);
        slotUpdateWeatherInfo();
    }
    emit signalDisableButtons(false);
}

void WeatherSettingWidget::slotUpdateWeatherInfo()
{
    buildValueTexts();
    if (!host_)
        return;
    host_->restartWeatherItem();
    // A new place is part of the project; without this it would be lost on closing.
    host_->changeSaveFlag();
}

// Goes to the host directly, so signalWeatherSettingChanged is not emitted for a mode.
void WeatherSettingWidget::slotWeatherModeChanged(int index)
{
    if (!data_)
        return;
    data_->drawMode = index;
    if (host_) {
        host_->restartWeatherItem();
        host_->changeSaveFlag();
    }
    buildValueTexts();
}

void WeatherSettingWidget::slotDisableButtons(bool disable)
{
    for (QComboBox* box : {comboBox_country, comboBox_province, comboBox_city, comboBox_distCity})
        box->setDisabled(disable);
    if (host_)
        host_->setEditControlsDisabled(disable);
}

void WeatherSettingWidget::changed()
{
    emit signalWeatherSettingChanged();
}

void WeatherSettingWidget::slotPlayTimeChanged(const QTime& time)
{
    if (!data_)
        return;
    data_->timeLast = time.hour() * 3600 + time.minute() * 60 + time.second();
    changed();
}

void WeatherSettingWidget::slotSpeedValueChanged(int value)
{
    if (!data_)
        return;
    data_->speed = value;
    changed();
}

void WeatherSettingWidget::slotMidStayValueChanged(int value)
{
    if (!data_)
        return;
    data_->midStay = value;
    changed();
}

void WeatherSettingWidget::slotTextFontChanged(int)
{
    if (!data_)
        return;
    data_->fontStr = comboBox_font->currentText().toStdString();
    changed();
}

void WeatherSettingWidget::slotTextFontSizeChanged(int index)
{
    if (!data_)
        return;
    // The size is taken from the item's text, not its index: item 7, "15", stores 15.
    data_->size = comboBox_fontsize->itemText(index).toInt();
    changed();
}

// Common path of the three style buttons; the member pointer says which flag to write, and nothing
// is announced without a record.
void WeatherSettingWidget::writeFlag(bool WeatherData::*field, bool value)
{
    if (!data_)
        return;
    data_->*field = value;
    changed();
}

void WeatherSettingWidget::slotFontBoldChanged()
{
    writeFlag(&WeatherData::blod, widget_font->bold()->isChecked());
}

void WeatherSettingWidget::slotFontItalicChanged()
{
    writeFlag(&WeatherData::italic, widget_font->italic()->isChecked());
}

void WeatherSettingWidget::slotFontUnderlineChanged()
{
    writeFlag(&WeatherData::underline, widget_font->underline()->isChecked());
}

void WeatherSettingWidget::slotCheckBoxValueChanged(int state)
{
    if (!data_)
        return;
    // For a key that is not in the hash, value() would return a null member pointer, and writing
    // through it is undefined; hence the test. A direct call of this slot has no sender.
    if (shownFields_.contains(sender()))
        data_->*shownFields_.value(sender()) = state != Qt::Unchecked;
    changed();
}

void WeatherSettingWidget::slotFontColorChanged()
{
    if (!data_)
        return;
    const QColor chosen = dialogs_->color(nullptr, QString(), Qt::white);
    // An invalid colour leaves the record and the button as they are, and nothing is announced.
    if (!chosen.isValid())
        return;
    widget_font->setColourIcon(FontStyleStrip::kColourIcon);
    // The button is given Qt's order with red above green and blue, the record the reverse: pure
    // red is shown from 0xFFFF0000 and stored as 255.
    widget_font->showColour(chosen.rgb());
    data_->fontColorName = storedColour(chosen);
    changed();
}

#include "moc_WeatherSettingWidget.cpp"
