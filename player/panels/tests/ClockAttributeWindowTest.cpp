/*
 * Checks the clock settings panel, which edits a ClockData record in place. setClockData binds the
 * record by pointer and fills the controls silently; after that each user edit writes its field
 * and emits signalClockSettingChanged once. Colours and fonts come from choosers that answer from
 * queues, and an empty queue means cancelled. The remaining tests cover which pages and strips are
 * visible or enabled, both after loading a record and after a user's choice.
 */
#include "ClockAttributeWindow.h"
#include "PanelTestCase.h"
#include "lineEditControl.h"
#include "records/ClockData.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The panel, its record and a spy on its signal.
class ClockAttributeWindowTest : public PanelTestCase<ClockAttributeWindow> {
public:
    ClockAttributeWindowTest() { panel.resize(700, 260); }

    // Clears the spy after binding, so the counts in a test cover only what happens after loading.
    // A test about loading itself must call setClockData directly.
    void load()
    {
        panel.setClockData(&record);
        changes.clear();
    }


    // isVisible() is true only if all parents are shown as well, so a control on a hidden page
    // counts as hidden.
    bool visible(const char* name) const { return child<QWidget>(name)->isVisible(); }

    // The panel keeps pointing at this object, so it must be changed in place, and loaded again
    // for the controls to follow.
    ClockData record;
    QSignalSpy changes{&panel, &ClockAttributeWindow::signalClockSettingChanged};
};

TEST_F(ClockAttributeWindowTest, EachControlWritesItsFieldWithOneSignal)
{
    struct Case {
        const char* what;
        std::function<void(ClockAttributeWindowTest&)> change;
        std::function<bool(const ClockData&)> written;
    };
    // Each row starts from a default record, so the value it sets must differ from the default: a
    // spin box that is given its current value emits nothing. The two check box rows rely on the
    // lunar date starting hidden and the date starting shown, as one click reverses each.
    const Case cases[] = {
        {"lunar date shown", [](ClockAttributeWindowTest& t) { QTest::mouseClick(t.child<QCheckBox>("checkBox_lunarDate"), Qt::LeftButton); },
         [](const ClockData& r) { return r.CHNCalendarTxtDisplay; }},
        {"date hidden", [](ClockAttributeWindowTest& t) { QTest::mouseClick(t.child<QCheckBox>("checkBox_Date"), Qt::LeftButton); },
         [](const ClockData& r) { return !r.DateTxtDisplay; }},
        {"week position", [](ClockAttributeWindowTest& t) { t.child<QSpinBox>("spinBox_weekText_margin")->setValue(77); },
         [](const ClockData& r) { return r.WeekTxtDisplayY == 77; }},
        {"static text position", [](ClockAttributeWindowTest& t) { t.child<QSpinBox>("spinBox_staticText_margin")->setValue(5); },
         [](const ClockData& r) { return r.StaticTextDisplayY == 5; }},
        {"minute mark height", [](ClockAttributeWindowTest& t) { t.child<QSpinBox>("spinBox_minScale_height")->setValue(12); },
         [](const ClockData& r) { return r.MinuteScaleHeight == 12; }},
        {"days ahead", [](ClockAttributeWindowTest& t) { t.child<QSpinBox>("spinBox_dayDiff")->setValue(3); },
         [](const ClockData& r) { return r.TimedifferenceDays == 3; }},
        {"shape", [](ClockAttributeWindowTest& t) { choose(t.child<QComboBox>("comboBox_clockShape"), 3); },
         [](const ClockData& r) { return r.shape == 3; }},
        {"date format", [](ClockAttributeWindowTest& t) { choose(t.child<QComboBox>("comboBox_date"), 4); },
         [](const ClockData& r) { return r.DateTxtFormat == 4; }},
        {"time format", [](ClockAttributeWindowTest& t) { choose(t.child<QComboBox>("comboBox_time"), 0); },
         [](const ClockData& r) { return r.TimeTxtFormat == 0; }},
        {"hour mark style", [](ClockAttributeWindowTest& t) { choose(t.child<QComboBox>("comboBox_hourScale_style"), 3); },
         [](const ClockData& r) { return r.HourScaleShape == 3; }},
        {"static text", [](ClockAttributeWindowTest& t) { t.child<QLineEdit>("lineEdit_staticText")->setText(QStringLiteral("东京时间")); },
         [](const ClockData& r) { return r.StaticText == "东京时间"; }},
        {"time offset",
         [](ClockAttributeWindowTest& t) {
             auto* edit = t.child<QTimeEdit>("timeEdit_timeDiff");
             // Setting the time from code does not emit editingFinished, which normally comes from
             // Return or from losing the focus, so the test emits it.
             edit->setTime(QTime(1, 2, 3));
             emit edit->editingFinished();
         },
         [](const ClockData& r) { return r.TimedifferenceTime == "01:02:03"; }},
        {"delay", [](ClockAttributeWindowTest& t) { QTest::mouseClick(t.child<QRadioButton>("radioButton_timeDiff_delay"), Qt::LeftButton); },
         [](const ClockData& r) { return !r.TimedifferenceForward && !r.SingleLine; }},
        {"week colour",
         [](ClockAttributeWindowTest& t) {
             // The click opens the chooser, so the answer must be waiting. The colour is stored
             // with its alpha in the top byte: 0, 128, 255 becomes 0xff0080ff, a negative number
             // as an int.
             t.choosers.colorAnswers.enqueue(QColor(0, 128, 255));
             QTest::mouseClick(t.child<lineEditControl>("lineEdit_week_color"), Qt::LeftButton);
         },
         [](const ClockData& r) { return r.WeekTxtColor == static_cast<int>(qRgb(0, 128, 255)); }},
        {"second hand colour",
         [](ClockAttributeWindowTest& t) {
             t.choosers.colorAnswers.enqueue(QColor(1, 2, 3));
             QTest::mouseClick(t.child<lineEditControl>("lineEdit_secPoint_color"), Qt::LeftButton);
         },
         [](const ClockData& r) { return r.SecondPointerColor == static_cast<int>(qRgb(1, 2, 3)); }},
        {"lunar font",
         [](ClockAttributeWindowTest& t) {
             t.choosers.fontAnswers.enqueue(QFont(QStringLiteral("DejaVu Serif"), 20, QFont::Bold, true));
             QTest::mouseClick(t.child<QToolButton>("pBtn_lunarDate_font"), Qt::LeftButton);
         },
         [](const ClockData& r) {
             // The font is split into four fields of the lunar line. The date font is compared
             // with its default to show that the other lines keep theirs.
             return r.CHNCalendarTxtFont == "DejaVu Serif" && r.CHNCalendarTxtSize == 20 && r.CHNCalendarTxtBold
                 && r.CHNCalendarTxtItalic && r.DateTxtFont == "楷体";
         }},
        {"demi-bold time font",
         [](ClockAttributeWindowTest& t) {
             // Demi-bold must not be stored as bold, although QFont::bold() is already true for
             // weights above medium.
             t.choosers.fontAnswers.enqueue(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::DemiBold));
             QTest::mouseClick(t.child<QToolButton>("pBtn_timeText_font"), Qt::LeftButton);
         },
         [](const ClockData& r) { return r.TimeTxtFont == "DejaVu Sans" && r.TimeTxTSize == 11 && !r.TimeTxtBold; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigns into the bound object, so the edits of the previous row are gone; load() then
        // brings the controls back in line with it.
        record = ClockData();
        load();
        c.change(*this);
        EXPECT_TRUE(c.written(record));
        // One user action gives one signal, even where several widgets change: selecting a radio
        // button also switches another one off.
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(ClockAttributeWindowTest, LoadingShowsTheRecordAndEmitsNothing)
{
    // 80 lies above the spin box's maximum of 50, to show that the clamped value is not written
    // back.
    record.HourScaleWidth = 80;
    record.DateTxtFormat = 5;
    record.TimedifferenceTime = "10:20:30";
    record.TimedifferenceForward = false;
    record.StaticText = "北京时间";
    record.WeekTxtColor = 0x123456;
    // Called directly because load() would clear the spy and hide an emission made during loading.
    panel.setClockData(&record);

    EXPECT_EQ(changes.count(), 0);
    // The spin box clamps to its range; the record keeps its own value until the user changes it.
    EXPECT_EQ(child<QSpinBox>("spinBox_hourScale_width")->value(), 50);
    EXPECT_EQ(record.HourScaleWidth, 80);
    // The format is the data attached to the entry, which need not equal its position in the list.
    EXPECT_EQ(child<QComboBox>("comboBox_date")->currentData().toInt(), 5);
    EXPECT_EQ(child<QTimeEdit>("timeEdit_timeDiff")->time(), QTime(10, 20, 30));
    EXPECT_TRUE(child<QRadioButton>("radioButton_timeDiff_delay")->isChecked());
    EXPECT_EQ(child<QLineEdit>("lineEdit_staticText")->text(), QStringLiteral("北京时间"));
    // The mask drops the alpha byte: the record's value has none, while the control's colour may
    // carry one.
    EXPECT_EQ(child<lineEditControl>("lineEdit_week_color")->color() & 0xFFFFFF, 0x123456u);

    // The first real edit replaces the stored 80 with 40, and only now is a change reported.
    child<QSpinBox>("spinBox_hourScale_width")->setValue(40);
    EXPECT_EQ(record.HourScaleWidth, 40);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ClockAttributeWindowTest, ANullRecordKeepsThePreviousOneBound)
{
    load();
    // A null pointer is ignored and does not unbind, so the next edit still reaches the earlier
    // record.
    panel.setClockData(nullptr);
    child<QSpinBox>("spinBox_dateText_margin")->setValue(9);
    EXPECT_EQ(record.DateTxtDisplayY, 9);
}

TEST_F(ClockAttributeWindowTest, CancelledChoosersChangeNothing)
{
    record.DateTxtColor = 0x00FF00;
    record.StaticTextFont = "DejaVu Sans";
    record.StaticTextSize = 14;
    record.StaticTextBold = true;
    load();

    // No answers are queued, so this chooser and the font chooser below both end cancelled.
    QTest::mouseClick(child<lineEditControl>("lineEdit_date_color"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>("pBtn_staticText_font"), Qt::LeftButton);

    EXPECT_EQ(changes.count(), 0);
    // Compared without a mask: the chooser was offered the opaque form 0xff00ff00, and writing
    // that back on cancel would change the stored number.
    EXPECT_EQ(record.DateTxtColor, 0x00FF00);
    EXPECT_EQ(child<lineEditControl>("lineEdit_date_color")->color() & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(record.StaticTextFont, "DejaVu Sans");
    EXPECT_EQ(record.StaticTextSize, 14);
    EXPECT_TRUE(record.StaticTextBold);
    // Both choosers started from the stored values: the colour, and the font at weight 75.
    ASSERT_EQ(choosers.shown.size(), 2);
    EXPECT_EQ(choosers.shown[0].text, QStringLiteral("#ff00ff00"));
    QFont offered;
    // The recorder keeps the offered font as text in QFont's own format, which fromString turns
    // back into a font.
    offered.fromString(choosers.shown[1].text);
    EXPECT_EQ(offered.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(offered.pointSize(), 14);
    EXPECT_EQ(offered.weight(), QFont::Bold);
}

TEST_F(ClockAttributeWindowTest, DialPageIsReachableOnlyForTheAnalogueStyle)
{
    load();
    EXPECT_TRUE(visible("widget_clockText"));
    EXPECT_FALSE(visible("widget_AnalogClock"));

    // Opening the dial page swaps the two pages and the two arrow buttons, so exactly one of each
    // pair is visible.
    QTest::mouseClick(child<QToolButton>("pBtn_openAdvance"), Qt::LeftButton);
    EXPECT_TRUE(visible("widget_AnalogClock"));
    EXPECT_FALSE(visible("widget_clockText"));
    EXPECT_TRUE(visible("pBtn_closeAdvance"));
    EXPECT_FALSE(visible("pBtn_openAdvance"));

    // "Digital clock" from the dial page: back to the text page, no dial strip.
    choose(child<QComboBox>("comboBox_clockStyle"), 1);
    // Choosing the digital style while the dial page is open must also leave that page, since its
    // strip with the way back disappears.
    EXPECT_EQ(record.ClockType, 1);
    EXPECT_TRUE(visible("widget_clockText"));
    EXPECT_FALSE(visible("widget_AnalogClock"));
    EXPECT_FALSE(visible("widget_openClockSetting"));

    choose(child<QComboBox>("comboBox_clockStyle"), 0);
    EXPECT_EQ(record.ClockType, 0);
    // Returning to the analogue style brings the strip back closed: the text page stays in front
    // and the open button is offered again.
    EXPECT_TRUE(visible("widget_openClockSetting"));
    EXPECT_TRUE(visible("label_18"));
    EXPECT_TRUE(visible("pBtn_openAdvance"));
    EXPECT_EQ(child<QToolButton>("pBtn_openAdvance")->arrowType(), Qt::RightArrow);
    EXPECT_FALSE(visible("pBtn_closeAdvance"));
    // Both changes come from the two style choices; the click that opened the dial page added
    // none.
    EXPECT_EQ(changes.count(), 2);

    QTest::mouseClick(child<QToolButton>("pBtn_openAdvance"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>("pBtn_closeAdvance"), Qt::LeftButton);
    EXPECT_TRUE(visible("widget_clockText"));
    EXPECT_FALSE(visible("widget_AnalogClock"));
    EXPECT_TRUE(visible("pBtn_openAdvance"));
    // Changing pages edits nothing.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ClockAttributeWindowTest, ADigitalRecordLoadsWithoutTheDialStrip)
{
    // Set before loading, so the strip must be hidden by the load itself and not by a choice in
    // the combo box.
    record.ClockType = 1;
    load();
    EXPECT_FALSE(visible("widget_openClockSetting"));
    EXPECT_TRUE(visible("widget_clockText"));
}

TEST_F(ClockAttributeWindowTest, SingleRowDisablesTheFourLineStripsOnly)
{
    const char* lineStrips[] = {"widget_DataText", "widget_timeText", "widget_LunarText", "widget_weekText"};
    // A child of a disabled widget is disabled too, so these controls must stay outside the four
    // strips or they would be switched off with them.
    const char* stillEnabled[] = {"widget_staticText", "checkBox_Date", "checkBox_Time", "checkBox_staticText",
                                  "checkBox_lunarDate", "checkBox_week", "comboBox_date", "comboBox_time"};
    // The strips are first disabled by loading a record and later enabled by a click, so both ways
    // of setting the row mode are covered.
    record.SingleLine = true;
    load();
    EXPECT_TRUE(child<QRadioButton>("radioButton_signalRow")->isChecked());
    for (const char* name : lineStrips)
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    for (const char* name : stillEnabled)
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;

    // Leaving the single row mode writes the field, emits one signal and enables the four strips
    // again without another load.
    QTest::mouseClick(child<QRadioButton>("radioButton_multiRow"), Qt::LeftButton);
    EXPECT_FALSE(record.SingleLine);
    EXPECT_EQ(changes.count(), 1);
    for (const char* name : lineStrips)
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
}

} // namespace
