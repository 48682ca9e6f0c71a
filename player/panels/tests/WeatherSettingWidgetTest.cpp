/*
 * Tests a weather settings panel together with a real weather store that talks to a local fixture
 * server. The fixture itself acts as the panel's host and notes its calls, while spies record the
 * panel's two signals, so a test can tell which way a change was announced. Tests connect the
 * store, bind a record to store and panel through load(), act on a control and then check record,
 * widgets and notes. Ordinary edits are announced by the change signal; place and mode choices go
 * to the host instead. A manual clock decides whether day or night weather is shown.
 */
#include "IWeatherPanelHost.h"
#include "ManualClock.h"
#include "PanelTestCase.h"
#include "ShownTexts.h"
#include "WeatherSettingWidget.h"
#include "records/WeatherData.h"
#include "weather/WeatherDataTransfer.h"
#include "weather/tests/WeatherServiceFixture.h"

#include <QCheckBox>
#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Ordered from the widest area to the narrowest.
const char* const kPlaceBoxes[] = {"comboBox_country", "comboBox_province", "comboBox_city", "comboBox_distCity"};

// Builds the moment from local date and time, so the hour read back in local time is the same
// whatever time zone the machine is in.
qint64 localTime(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute)).toSecsSinceEpoch();
}

// The panel against the weather service's fixture server, with its own weather data
// store, a manual clock at noon and this fixture as the tree pane and main window.
class WeatherSettingWidgetTest : public PanelTestCase<WeatherSettingWidget>,
                                 public WeatherServiceFixture,
                                 public IWeatherPanelHost {
public:
    WeatherSettingWidgetTest() : clock(localTime(12, 0))
    {
        // The answers and the service have to be in place before a test connects the store, as
        // that is when the city list is first requested.
        answerPlaces();
        for (const char* district : {"101010100", "101010200", "101020100", "101020600"})
            answerWeather(district);
        store.webClient().setService(service());
        // The store uses the same fake dialogs as the panel, so that no real window can block a
        // test.
        store.setDialogs(&choosers);
        panel.setWeatherTransfer(store);
        panel.setClock(clock);
        panel.setHost(this);
    }

    void restartWeatherItem() override { ++restarts; }
    void changeSaveFlag() override { ++saveFlags; }
    void setEditControlsDisabled(bool disabled) override
    {
        editControlsDisabled.push_back(disabled);
        // Notes the state of the province box at the moment of the call. A pair of {false, true}
        // therefore shows that the box was disabled during the work and enabled by the time the
        // host was told it was over.
        placeBoxesEnabled.push_back(child<QComboBox>("comboBox_province")->isEnabled());
    }

    // The store is connected and bound to the record, as the editor leaves it, and
    // the record's place is 北京 / 北京 / 海淀.
    void connectStore() { ASSERT_TRUE(store.loadCityList(&context)); }
    void load()
    {
        // The ids are set on every load because a test may just have assigned a new record, which
        // has lost them.
        record.cityId = "01";
        record.preCityId = "0101";
        record.dirctCityId = "101010200";
        // The store gets the record first, so the lists and the weather for its place can be ready
        // when the panel fills its boxes.
        store.setWeatherData(&record);
        panel.setWeatherData(&record);
        clearNotes();
    }
    // Forgets everything noted so far, so that the counts after load() belong to the test's own
    // action.
    void clearNotes()
    {
        changes.clear();
        disabling.clear();
        restarts = 0;
        saveFlags = 0;
        editControlsDisabled.clear();
        placeBoxesEnabled.clear();
    }

    QStringList items(const char* box) const
    {
        QStringList texts;
        auto* combo = child<QComboBox>(box);
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
    // Unpacks the flag carried by each signal, in the order sent. {true, false} means that the
    // controls were locked once and released once.
    std::vector<bool> disableSignals() const
    {
        std::vector<bool> flags;
        for (const QList<QVariant>& arguments : disabling)
            flags.push_back(arguments.at(0).toBool());
        return flags;
    }
    bool placeBoxesAllEnabled() const
    {
        for (const char* box : kPlaceBoxes)
            if (!child<QComboBox>(box)->isEnabled())
                return false;
        return true;
    }

    // Only its address is passed on, to loadCityList().
    const int context = 0;
    ManualClock clock;
    WeatherDataTransfer store;
    WeatherData record;
    // Both spies connect to the panel of the base class, which is already built when these members
    // are initialised.
    QSignalSpy changes{&panel, &WeatherSettingWidget::signalWeatherSettingChanged};
    QSignalSpy disabling{&panel, &WeatherSettingWidget::signalDisableButtons};
    int restarts = 0;
    int saveFlags = 0;
    std::vector<bool> editControlsDisabled;
    std::vector<bool> placeBoxesEnabled;
};

TEST_F(WeatherSettingWidgetTest, EachEditWritesItsFieldWithOneSignal)
{
    using T = WeatherSettingWidgetTest;
    struct Case {
        const char* what;
        std::function<void(T&)> change;
        std::function<bool(const WeatherData&)> written;
    };
    // Makes the edit for one check box. click() toggles, so this unticks only because a new record
    // shows its boxes ticked.
    const auto untick = [](const char* box) {
        return [box](T& t) { t.child<QCheckBox>(box)->click(); };
    };
    const Case cases[] = {
        {"font",
         [](T& t) {
             auto* box = t.child<QFontComboBox>("comboBox_font");
             choose(box, box->findText(QStringLiteral("DejaVu Serif")));
         },
         [](const WeatherData& r) { return r.fontStr == "DejaVu Serif"; }},
        {"size",
         [](T& t) {
             auto* box = t.child<QComboBox>("comboBox_fontsize");
             choose(box, box->findText(QStringLiteral("72")));
         },
         [](const WeatherData& r) { return r.size == 72; }},
        {"bold", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Bold"), Qt::LeftButton); },
         [](const WeatherData& r) { return r.blod && !r.italic; }},
        {"italic", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Italic"), Qt::LeftButton); },
         [](const WeatherData& r) { return r.italic; }},
        {"underline", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Underline"), Qt::LeftButton); },
         [](const WeatherData& r) { return r.underline; }},
        {"pure red",
         [](T& t) {
             // Red is kept in the low byte, so pure red is stored as 255 and not as 0xFF0000.
             // Green in the next case is 255 * 256 = 65280.
             t.choosers.colorAnswers.enqueue(QColor(255, 0, 0));
             QTest::mouseClick(t.child<QToolButton>("pBtn_FontColor"), Qt::LeftButton);
         },
         [](const WeatherData& r) { return r.fontColorName == 255; }},
        {"pure green",
         [](T& t) {
             t.choosers.colorAnswers.enqueue(QColor(0, 255, 0));
             QTest::mouseClick(t.child<QToolButton>("pBtn_FontColor"), Qt::LeftButton);
         },
         [](const WeatherData& r) { return r.fontColorName == 65280; }},
        {"duration", [](T& t) { t.child<QTimeEdit>("timeEdit_Duration")->setTime(QTime(0, 2, 30)); },
         [](const WeatherData& r) { return r.timeLast == 150; }},
        {"speed", [](T& t) { t.child<QSpinBox>("spinBox_speed")->setValue(7); },
         [](const WeatherData& r) { return r.speed == 7; }},
        {"stay", [](T& t) { t.child<QSpinBox>("spinBox_stay")->setValue(3); },
         [](const WeatherData& r) { return r.midStay == 3; }},
        {"weather", untick("checkBox_weather"), [](const WeatherData& r) { return !r.displayForage; }},
        {"temperature", untick("checkBox_Temp"), [](const WeatherData& r) { return !r.displayTempr; }},
        {"wind", untick("checkBox_Wind"), [](const WeatherData& r) { return !r.displaywindPower; }},
        {"humidity", untick("checkBox_Humidity"), [](const WeatherData& r) { return !r.displayHum; }},
        {"air", untick("checkBox_AQI"), [](const WeatherData& r) { return !r.displayAir && r.displayHum; }},
        {"wearing", untick("checkBox_wearing"), [](const WeatherData& r) { return !r.displayWearing; }},
    };
    // One connection serves the whole table; the cases differ only in the record bound by load().
    connectStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record = WeatherData();
        load();
        c.change(*this);
        EXPECT_TRUE(c.written(record));
        EXPECT_EQ(changes.count(), 1);
        // These edits are announced by the signal alone. Going through the host as well would
        // report the same change twice.
        EXPECT_EQ(saveFlags, 0);
    }
}

TEST_F(WeatherSettingWidgetTest, FontColourShowsTheChosenColourAndIgnoresACancel)
{
    connectStore();
    record.fontColorName = 0x0000FF; // red in the low byte
    load();
    auto* button = child<QToolButton>("pBtn_FontColor");
    EXPECT_EQ(button->styleSheet(), QStringLiteral("background-color: #ff0000"));
    // The picture is kept to show that a cancelled chooser also leaves the icon as it was.
    const QImage icon = iconImage(button->icon());

    // With no answer queued the chooser counts as cancelled.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(record.fontColorName, 0x0000FF);
    EXPECT_EQ(button->styleSheet(), QStringLiteral("background-color: #ff0000"));
    EXPECT_EQ(iconImage(button->icon()), icon);
    EXPECT_EQ(changes.count(), 0);
    // The chooser starts at white, whatever the stored colour.
    ASSERT_EQ(choosers.shown.size(), 1);
    // The text is alpha, red, green, blue, so this is opaque white.
    EXPECT_EQ(choosers.shown[0].text, QStringLiteral("#ffffffff"));

    choosers.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(button, Qt::LeftButton);
    // Red 0x12 goes into the low byte, green 0x34 above it and blue 0x56 on top, which makes
    // 0x563412. The style sheet uses the usual order, #123456.
    EXPECT_EQ(record.fontColorName, 0x563412);
    EXPECT_EQ(button->styleSheet(), QStringLiteral("background-color: #123456"));
    EXPECT_TRUE(showsIcon(button, ":/main_page/images/FontColor.png"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(WeatherSettingWidgetTest, LoadingShowsTheRecordWithoutSignals)
{
    struct Case {
        int timeLast;
        const char* shown;
        int size;
        int sizeItem;
        int drawMode;
        int modeItem;
    };
    // The first row has a size and a mode that are not in the lists, so both boxes show no
    // selection (-1). In the second, 3725 seconds is 3600 + 120 + 5, or 01:02:05, and size 72 is
    // found at index 63, as the index is not the size.
    const Case cases[] = {{60, "00:01:00", 75, -1, 4, -1}, {3725, "01:02:05", 72, 63, 2, 2}};
    connectStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        record.timeLast = c.timeLast;
        record.size = c.size;
        record.drawMode = c.drawMode;
        record.fontColorName = 0x0000FF; // red in the low byte
        load();
        EXPECT_EQ(child<QTimeEdit>("timeEdit_Duration")->text(), QLatin1String(c.shown));
        EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentIndex(), c.sizeItem);
        EXPECT_EQ(child<QComboBox>("comboBox_weatherMode")->currentIndex(), c.modeItem);
        EXPECT_EQ(child<QToolButton>("pBtn_FontColor")->styleSheet(), QStringLiteral("background-color: #ff0000"));
        // Loading must not write back what the widgets show; size 75 has to survive although its
        // box could not select it.
        EXPECT_EQ(record.timeLast, c.timeLast);
        EXPECT_EQ(record.size, c.size);
    }
    EXPECT_EQ(items("comboBox_country"), QStringList({"China"}));
    EXPECT_EQ(items("comboBox_province"), QStringList({"北京", "上海"}));
    EXPECT_EQ(items("comboBox_distCity"), QStringList({"北京", "海淀"}));
    EXPECT_EQ(child<QComboBox>("comboBox_distCity")->currentText(), QStringLiteral("海淀"));
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->count(), 77);
    EXPECT_EQ(changes.count(), 0);
    // Loading a record that exists already does not disable the editor.
    EXPECT_TRUE(disabling.isEmpty());
}

// Places named longer than the boxes were first laid out for, at loading and at a
// new choice: the panel at its least size shows every name whole.
TEST_F(WeatherSettingWidgetTest, ThePlaceBoxesShowTheirNamesWhole)
{
    // A fixed font makes the text widths, and so the result, independent of the desktop's
    // settings.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // These answers replace the fixture's usual places. The second province leads to longer city
    // and district names than the first, so the boxes have to grow again after the choice.
    answer("citylist", R"([{"cityId":"01","name":"Inner Mongolia Autonomous Region"},{"cityId":"02","name":"Hebei"}])");
    answer("citylist/01", R"([{"cityId":"0101","name":"Hulunbuir"}])");
    answer("citylist/01/0101", R"([{"cityId":"101010100","name":"Hailar"},{"cityId":"101010200","name":"Haidian"}])");
    answer("citylist/02", R"([{"cityId":"0201","name":"Chengde Mountain Resort City"}])");
    answer("citylist/02/0201", R"([{"cityId":"101020100","name":"Shuangqiao District of Chengde"}])");
    answer("forecast7d?cityId=101020100", WeatherAnswers::kForecast);
    connectStore();
    // Shown before loading, so the long names arrive in a layout that has already been worked out.
    panel.show();
    load();
    // Lets pending layout work finish, shrinks the panel to its smallest size and lists the texts
    // that are cut off. An empty result means that every name fits.
    const auto atLeastSize = [this] {
        QApplication::processEvents();
        panel.resize(panel.minimumSizeHint());
        QApplication::processEvents();
        return clippedTextsIn(&panel).toStdString();
    };
    EXPECT_EQ(atLeastSize(), "");
    child<QComboBox>("comboBox_province")->setCurrentIndex(1);
    // setCurrentIndex() does not send the signal for a user's choice, so the slot is called
    // directly.
    panel.slotProvinceChanged(1);
    EXPECT_EQ(items("comboBox_distCity"), QStringList({"Shuangqiao District of Chengde"}));
    EXPECT_EQ(atLeastSize(), "");
}

TEST_F(WeatherSettingWidgetTest, NullRecordIsIgnoredBySetButResetsAndUnbindsOnInit)
{
    connectStore();
    record.speed = 9;
    load();
    panel.setWeatherData(nullptr);
    EXPECT_EQ(child<QSpinBox>("spinBox_speed")->value(), 9);
    // The edit still reaches the record, which proves that the null record did not undo the
    // binding.
    child<QSpinBox>("spinBox_stay")->setValue(4);
    EXPECT_EQ(record.midStay, 4);
    clearNotes();

    // Bold and wind are moved away from their defaults first, so that the reset below has
    // something to undo.
    QTest::mouseClick(child<QPushButton>("pBtn_Bold"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("checkBox_Wind"), Qt::LeftButton);
    // Unlike setWeatherData(), this call treats null as "no record": it resets the controls, hides
    // the panel and drops the binding.
    panel.initWeatherData(nullptr);
    EXPECT_EQ(disableSignals(), std::vector<bool>({true, false}));
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentText(), QStringLiteral("11"));
    EXPECT_EQ(child<QComboBox>("comboBox_province")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("comboBox_weatherMode")->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("pBtn_Bold")->isChecked());
    EXPECT_EQ(child<QTimeEdit>("timeEdit_Duration")->time(), QTime(0, 0));
    EXPECT_EQ(child<QSpinBox>("spinBox_speed")->value(), 0);
    EXPECT_EQ(child<QSpinBox>("spinBox_stay")->value(), 0);
    for (QCheckBox* box : panel.findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(placeBoxesAllEnabled());

    // Nothing is bound any more: edits write nothing and announce nothing.
    const int changesBefore = changes.count();
    // A copy to compare with, because the record was edited above and no longer holds its
    // defaults.
    const WeatherData before = record;
    child<QSpinBox>("spinBox_speed")->setValue(5);
    choose(child<QComboBox>("comboBox_weatherMode"), 3);
    EXPECT_EQ(changes.count(), changesBefore);
    EXPECT_EQ(record.speed, before.speed);
    EXPECT_EQ(record.drawMode, before.drawMode);
}

TEST_F(WeatherSettingWidgetTest, InitialisingANewRecordLoadsItBetweenDisableSignals)
{
    connectStore();
    record.cityId = "02";
    record.preCityId = "0202";
    record.dirctCityId = "101020600";
    record.drawMode = 3;
    store.setWeatherData(&record);
    // Initialising locks the controls while it loads and releases them at the end, both through
    // the signal and through the host. It does not announce a change.
    panel.initWeatherData(&record);

    EXPECT_EQ(disableSignals(), std::vector<bool>({true, false}));
    EXPECT_EQ(editControlsDisabled, std::vector<bool>({true, false}));
    EXPECT_EQ(placeBoxesEnabled, std::vector<bool>({false, true}));
    EXPECT_EQ(child<QComboBox>("comboBox_city")->currentText(), QStringLiteral("浦东"));
    EXPECT_EQ(child<QComboBox>("comboBox_weatherMode")->count(), 4);
    // The mode is the index of its item: 3 is the last of the four.
    EXPECT_EQ(child<QComboBox>("comboBox_weatherMode")->currentText(), QStringLiteral("7Day mode"));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(WeatherSettingWidgetTest, ValueTextsFollowDayAndNight)
{
    struct Case {
        int hour;
        int minute;
        const char* weather;
        const char* temperature;
        const char* wind;
    };
    // The rows stand on either side of both limits: day runs from 6:00 to 18:59 and night from
    // 19:00 to 5:59. Weather, temperature and wind change with it; the three texts checked without
    // a column do not.
    const Case cases[] = {{18, 59, "Weather:晴", "Temp:8degree", "Wind:3级(北风)"},
                          {19, 0, "Weather:多云", "Temp:-3degree", "Wind:2级(南风)"},
                          {5, 59, "Weather:多云", "Temp:-3degree", "Wind:2级(南风)"},
                          {6, 0, "Weather:晴", "Temp:8degree", "Wind:3级(北风)"}};
    connectStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        // The clock is set before loading, since loading is what builds the texts.
        clock.setCalendarSeconds(localTime(c.hour, c.minute));
        load();
        EXPECT_EQ(text("lineEdit_weather"), QString::fromUtf8(c.weather));
        EXPECT_EQ(text("lineEdit_temp"), QString::fromUtf8(c.temperature));
        EXPECT_EQ(text("lineEdit_wind"), QString::fromUtf8(c.wind));
        EXPECT_EQ(text("lineEdit_AQI"), QStringLiteral("AQI:55"));
        EXPECT_EQ(text("lineEdit_humidity"), QStringLiteral("Humidity:30%"));
        EXPECT_EQ(text("lineEdit_wearing"), QStringLiteral("Wearing Index:"));
    }
}

TEST_F(WeatherSettingWidgetTest, PlaceChoicesRefillTheLowerBoxesAndMarkTheProjectChanged)
{
    connectStore();
    load();

    // A province choice runs down the whole chain: Shanghai's id 02, then its first city 0201,
    // then that city's first district 101020100. All three levels land in the record, so it is not
    // left with a district of the old province.
    choose(child<QComboBox>("comboBox_province"), 1);
    EXPECT_EQ(items("comboBox_city"), QStringList({"上海", "浦东"}));
    EXPECT_EQ(items("comboBox_distCity"), QStringList({"上海"}));
    EXPECT_EQ(record.provinceName, "上海");
    EXPECT_EQ(record.cityId, "02");
    EXPECT_EQ(record.cityName, "上海");
    EXPECT_EQ(record.preCityId, "0201");
    EXPECT_EQ(record.region, "上海");
    EXPECT_EQ(record.dirctCityId, "101020100");
    // One pair for the whole chain, although two lower boxes were refilled.
    EXPECT_EQ(disableSignals(), std::vector<bool>({true, false}));
    EXPECT_EQ(placeBoxesEnabled, std::vector<bool>({false, true}));

    choose(child<QComboBox>("comboBox_city"), 1);
    EXPECT_EQ(items("comboBox_distCity"), QStringList({"浦东"}));
    EXPECT_EQ(record.cityName, "浦东");
    EXPECT_EQ(record.dirctCityId, "101020600");

    // The lowest level has nothing beneath it to refill, and the city list stays as it was. The
    // weather is still fetched and shown.
    choose(child<QComboBox>("comboBox_distCity"), 0);
    EXPECT_EQ(items("comboBox_city"), QStringList({"上海", "浦东"}));
    EXPECT_EQ(record.region, "浦东");
    EXPECT_EQ(text("lineEdit_weather"), QStringLiteral("Weather:晴"));

    // Three choices, three restarts and three marks on the project. The change signal stays
    // silent, so these choices reach the editor through the host alone.
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(saveFlags, 3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(placeBoxesAllEnabled());
}

TEST_F(WeatherSettingWidgetTest, ModeChoiceRestartsAndMarksTheProjectChangedWithoutTheSignal)
{
    connectStore();
    load();
    auto* mode = child<QComboBox>("comboBox_weatherMode");
    choose(mode, mode->findText(QStringLiteral("7Day mode")));
    // Both ways of reporting matter here: the host restarts the item and marks the project, and
    // the signal is not used. No place list is loaded, so nothing is disabled either.
    EXPECT_EQ(record.drawMode, 3);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(saveFlags, 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(disabling.isEmpty());
}

TEST_F(WeatherSettingWidgetTest, ControlsAreEnabledAgainAfterAPlaceChoice)
{
    connectStore();
    // No record bound: the client still moves, nothing is written or refilled.
    choose(child<QComboBox>("comboBox_province"), 1);
    // The store's own list has moved on to the new province even though the panel has no record to
    // fill its boxes for.
    EXPECT_EQ(store.cityNames(), QStringList({"上海", "浦东"}));
    EXPECT_TRUE(items("comboBox_city").isEmpty());
    EXPECT_EQ(editControlsDisabled, std::vector<bool>({true, false}));
    EXPECT_TRUE(placeBoxesAllEnabled());
    EXPECT_EQ(saveFlags, 0);

    // A service that never answers: the requests run out of time and the controls come back.
    load();
    // The server falls silent only after loading, so the record and the boxes start from real
    // answers. The short timeout keeps the wait within the choice brief.
    server.setSilent(true);
    store.webClient().setService(service(kSilentTimeoutMs));
    choose(child<QComboBox>("comboBox_city"), 0);
    // Failure has to release the controls just as success does, or the editor would stay locked
    // after a lost connection.
    EXPECT_EQ(disableSignals(), std::vector<bool>({true, false}));
    EXPECT_EQ(editControlsDisabled, std::vector<bool>({true, false}));
    EXPECT_TRUE(placeBoxesAllEnabled());
    // With no answer the district box is left empty, not filled with a list that was loaded
    // earlier.
    EXPECT_TRUE(items("comboBox_distCity").isEmpty());
}

} // namespace
