/*
 * Tests a settings panel for a timing record by driving its real widgets and reading the record
 * back. Controls are found by object name, changed as a user would, and the result is checked in
 * the bound record, in the widgets and in a count of the change signal. Loading and editing are
 * kept apart: load() binds the record and then clears the signal count, so what is counted
 * afterwards comes from the test's own steps. The colour chooser is faked by a queue of answers,
 * and an empty queue stands for a cancelled chooser.
 */
#include "PanelTestCase.h"
#include "TimingSettingWidget.h"
#include "lineEditControl.h"
#include "records/TimingData.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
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

namespace {

constexpr const char* kColourIcon = ":/main_page/images/FontColor.png";
constexpr const char* kBlackColourIcon = ":/main_page/images/FontColor_black.png";

// The panel, its record and a spy on its signal. The window is 300 wide, as the
// editor tells the panel before loading.
class TimingSettingWidgetTest : public PanelTestCase<TimingSettingWidget> {
public:
    // The range goes in before the record, so the left offset is already limited to 0..300 when it
    // is shown. The spy is cleared last; a test that expects no signal then covers what happens
    // after loading.
    void load()
    {
        panel.setLeftMarginRange(0, 300);
        panel.setTimingData(&record);
        changes.clear();
    }


    QToolButton* colourButton() const { return child<QToolButton>("pBtn_FontColor"); }

    TimingData record;
    // The panel belongs to the base class, so it exists before this spy connects to its signal.
    QSignalSpy changes{&panel, &TimingSettingWidget::signalTimingSettingChanged};
};

// Runs one edit per control against a fresh record. The second half of some conditions checks a
// neighbouring field, for example that bold leaves italic alone, to catch a control wired to the
// wrong field.
TEST_F(TimingSettingWidgetTest, EachControlWritesItsFieldWithOneSignal)
{
    using T = TimingSettingWidgetTest;
    struct Case {
        const char* what;
        std::function<void(T&)> change;
        std::function<bool(const TimingData&)> written;
    };
    const Case cases[] = {
        {"fixed text", [](T& t) { t.child<QLineEdit>("lineEdit_fixedText")->setText(QStringLiteral("距离春节")); },
         [](const TimingData& r) { return r.fixedText == "距离春节"; }},
        {"duration", [](T& t) { t.child<QTimeEdit>("timeEdit_duration")->setTime(QTime(0, 2, 0)); },
         [](const TimingData& r) { return r.AnimationTime == 120; }},
        {"destination",
         [](T& t) {
             t.child<QDateTimeEdit>("timeEdit_lastTime")->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
         },
         [](const TimingData& r) { return r.dest_time == "2024/03/05 14:07:09"; }},
        {"morning destination",
         [](T& t) {
             // The hour has no leading zero while month, day, minute and second keep two digits:
             // 9:05 gives "2024/03/05 9:05:00". The case above, at 14:07:09, cannot show this.
             t.child<QDateTimeEdit>("timeEdit_lastTime")->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 0)));
         },
         [](const TimingData& r) { return r.dest_time == "2024/03/05 9:05:00"; }},
        {"left offset", [](T& t) { t.child<QSpinBox>("spinBox_leftMargin")->setValue(42); },
         [](const TimingData& r) { return r.leftx == 42; }},
        {"style", [](T& t) { choose(t.child<QComboBox>("comboBox_style"), 1); },
         [](const TimingData& r) { return r.dateStyle == 1; }},
        {"font",
         [](T& t) {
             // The item is looked up by name because its index depends on the installed fonts.
             // Without DejaVu Serif on the machine findText() returns -1 and this case cannot
             // pass.
             auto* box = t.child<QFontComboBox>("comboBox_font");
             choose(box, box->findText(QStringLiteral("DejaVu Serif")));
         },
         [](const TimingData& r) { return r.font == "DejaVu Serif"; }},
        {"size",
         [](T& t) {
             auto* box = t.child<QComboBox>("comboBox_fontsize");
             choose(box, box->findText(QStringLiteral("18")));
         },
         [](const TimingData& r) { return r.size == 18; }},
        {"bold", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Bold"), Qt::LeftButton); },
         [](const TimingData& r) { return r.bold && !r.italic; }},
        {"italic", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Italic"), Qt::LeftButton); },
         [](const TimingData& r) { return r.italic; }},
        {"underline", [](T& t) { QTest::mouseClick(t.child<QPushButton>("pBtn_Underline"), Qt::LeftButton); },
         [](const TimingData& r) { return r.underline; }},
        {"one line", [](T& t) { QTest::mouseClick(t.child<QCheckBox>("checkBox_multiLine"), Qt::LeftButton); },
         [](const TimingData& r) { return !r.displayMulti; }},
        {"no minutes", [](T& t) { QTest::mouseClick(t.child<QCheckBox>("checkBox_minute"), Qt::LeftButton); },
         [](const TimingData& r) { return !r.displayMinute && r.displaySecond; }},
        {"hour colour",
         [](T& t) {
             // The answer has to be queued before the click, since the click opens the chooser and
             // takes the answer within the same call.
             t.choosers.colorAnswers.enqueue(QColor(10, 20, 30));
             QTest::mouseClick(t.child<lineEditControl>("lineEdit_hourColor"), Qt::LeftButton);
         },
         [](const TimingData& r) { return r.hourColor == static_cast<int>(qRgb(10, 20, 30)) && r.dayColor == 0xFFFFFF; }},
        {"font colour",
         [](T& t) {
             // The stored value includes the opaque alpha byte: qRgb(0, 0, 255) is 0xFF0000FF,
             // which is negative once it is an int. Hence the cast in the comparison below.
             t.choosers.colorAnswers.enqueue(QColor(0, 0, 255));
             QTest::mouseClick(t.colourButton(), Qt::LeftButton);
         },
         [](const TimingData& r) { return r.fontColor == static_cast<int>(qRgb(0, 0, 255)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning to the same object resets its fields but keeps its address, so a panel still
        // bound from the previous case points at a valid record.
        record = TimingData();
        // A centred record disables the left offset spin box, which one of the cases edits.
        record.center = false;
        load();
        c.change(*this);
        EXPECT_TRUE(c.written(record));
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(TimingSettingWidgetTest, LoadingShowsTheRecordAndEmitsNothing)
{
    // The length is in seconds: 60000 is 16 hours (57600) plus 40 minutes (2400), shown as
    // 16:40:00.
    record.AnimationTime = 60000;
    record.fixedText = "距离开幕";
    record.dest_time = "2025/01/28 8:00:00";
    record.dateStyle = 1;
    record.font = "DejaVu Sans";
    record.size = 14;
    record.italic = true;
    record.displayHour = false;
    record.secondColor = 0x00FFFF;
    load();
    // A null record must be ignored. It is passed before the checks, so they also prove that it
    // cleared none of the controls.
    panel.setTimingData(nullptr);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(child<QTimeEdit>("timeEdit_duration")->text(), QStringLiteral("16:40:00"));
    EXPECT_EQ(child<QLineEdit>("lineEdit_fixedText")->text(), QStringLiteral("距离开幕"));
    EXPECT_EQ(child<QDateTimeEdit>("timeEdit_lastTime")->dateTime(), QDateTime(QDate(2025, 1, 28), QTime(8, 0)));
    EXPECT_EQ(child<QComboBox>("comboBox_style")->currentIndex(), 1);
    EXPECT_EQ(child<QFontComboBox>("comboBox_font")->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(child<QPushButton>("pBtn_Italic")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBox_hour")->isChecked());
    // The mask drops the alpha byte, because the record holds plain 0x00FFFF while the control's
    // colour may carry an alpha.
    EXPECT_EQ(child<lineEditControl>("lineEdit_secColor")->color() & 0xFFFFFF, 0x00FFFFu);

    // The record stays bound through a null record; a bad destination leaves the edit as it was.
    child<QTimeEdit>("timeEdit_duration")->setTime(QTime(0, 2, 0));
    EXPECT_EQ(record.AnimationTime, 120);
    const QDateTime shown = child<QDateTimeEdit>("timeEdit_lastTime")->dateTime();
    record.dest_time = "next spring";
    // 13 is not an item of the size list, so the box ends up with no selection (-1) instead of a
    // nearby size.
    record.size = 13;
    load();
    EXPECT_EQ(child<QDateTimeEdit>("timeEdit_lastTime")->dateTime(), shown);
    EXPECT_EQ(child<QComboBox>("comboBox_fontsize")->currentIndex(), -1);
    // The unreadable text survives loading; the date still shown in the edit is not written over
    // it.
    EXPECT_EQ(record.dest_time, "next spring");
}

TEST_F(TimingSettingWidgetTest, PositionChoiceEnablesTheLeftOffsetAndKeepsIt)
{
    record.center = true;
    record.leftx = 25;
    load();
    auto* offset = child<QSpinBox>("spinBox_leftMargin");
    auto* position = child<QComboBox>("comboBox_pos");
    EXPECT_FALSE(offset->isEnabled());
    EXPECT_EQ(position->currentText(), QStringLiteral("Center"));

    choose(position, position->findText(QStringLiteral("Custom")));
    EXPECT_FALSE(record.center);
    EXPECT_TRUE(offset->isEnabled());
    // The stored offset outlives both choices, so going to Center and back to Custom does not lose
    // the 25.
    EXPECT_EQ(record.leftx, 25);

    choose(position, position->findText(QStringLiteral("Center")));
    EXPECT_TRUE(record.center);
    EXPECT_FALSE(offset->isEnabled());
    EXPECT_EQ(record.leftx, 25);
    // One signal for each of the two choices: enabling or disabling the offset adds none.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(TimingSettingWidgetTest, AnOffsetWiderThanTheWindowIsShownClampedAndNotWritten)
{
    record.center = false;
    record.leftx = 500;
    load();
    // The spin box cannot show 500 in a range ending at 300. Only the display is limited; writing
    // 300 back would change the project merely by opening it.
    EXPECT_EQ(child<QSpinBox>("spinBox_leftMargin")->value(), 300);
    EXPECT_EQ(record.leftx, 500);

    // A narrower window after loading clamps again without writing.
    record.leftx = 250;
    load();
    // 250 fitted into 0..300, so this call is what moves the spin box to 100. That change of value
    // must not be taken for a user's edit.
    panel.setLeftMarginRange(0, 100);
    EXPECT_EQ(child<QSpinBox>("spinBox_leftMargin")->value(), 100);
    EXPECT_EQ(record.leftx, 250);
    EXPECT_EQ(changes.count(), 0);

    // A real edit is written as usual, and replaces the stored 250 with 60.
    child<QSpinBox>("spinBox_leftMargin")->setValue(60);
    EXPECT_EQ(record.leftx, 60);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TimingSettingWidgetTest, FontColourIconIsBlackOnlyForAColourNeverChosen)
{
    // Zero has no alpha byte, which is how "never chosen" differs from a chosen black, 0xFF000000.
    // Both give the same style sheet colour.
    record.fontColor = 0;
    load();
    EXPECT_TRUE(showsIcon(colourButton(), kBlackColourIcon));
    EXPECT_EQ(colourButton()->styleSheet(), QStringLiteral("background-color: #000000"));

    // Cancelled: nothing changes.
    QTest::mouseClick(colourButton(), Qt::LeftButton);
    EXPECT_EQ(record.fontColor, 0);
    EXPECT_TRUE(showsIcon(colourButton(), kBlackColourIcon));
    EXPECT_EQ(changes.count(), 0);

    // A chosen black carries its alpha, so it is told apart from "never chosen".
    choosers.colorAnswers.enqueue(QColor(0, 0, 0));
    QTest::mouseClick(colourButton(), Qt::LeftButton);
    EXPECT_EQ(static_cast<QRgb>(record.fontColor), qRgb(0, 0, 0));
    EXPECT_NE(record.fontColor, 0);
    EXPECT_TRUE(showsIcon(colourButton(), kColourIcon));
    EXPECT_EQ(changes.count(), 1);

    // A stored colour without alpha still counts as chosen, as long as it is not zero.
    record.fontColor = 0x00FF00;
    load();
    EXPECT_TRUE(showsIcon(colourButton(), kColourIcon));
    EXPECT_EQ(colourButton()->styleSheet(), QStringLiteral("background-color: #00ff00"));
}

TEST_F(TimingSettingWidgetTest, CancelledUnitColourChangesNothing)
{
    // No answer is queued, so the click below ends in a cancelled chooser and the white of the new
    // record has to stay.
    load();
    auto* box = child<lineEditControl>("lineEdit_dayColor");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(record.dayColor, 0xFFFFFF);
    EXPECT_EQ(box->color() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(TimingSettingWidgetTest, LanguageChangeKeepsTheRecordsFixedText)
{
    record.fixedText = "Launch";
    load();
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the checks can follow at once. Setting
    // the widget texts again for the new language must neither replace the user's text nor write
    // to the record.
    QCoreApplication::sendEvent(&panel, &languageChange);

    EXPECT_EQ(child<QLineEdit>("lineEdit_fixedText")->text(), QStringLiteral("Launch"));
    EXPECT_EQ(record.fixedText, "Launch");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(child<QComboBox>("comboBox_pos")->itemText(1), QStringLiteral("Custom"));
}

} // namespace
