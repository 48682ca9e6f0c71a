/*
 * Checks that the weekday boxes of the command dialog decide on which days a timed command runs.
 * The dialog writes its boxes into a timing record, a real timer works from that record while a
 * manual clock is moved from day to day, and the host counts the commands that come out. Boxes
 * start at Monday but the stored flags start at Sunday, so one test pins the mapping and the other
 * follows a Monday command from the boxes to the count.
 */
#include "CommandEditDialog.h"
#include "LocalTaskTime.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "TemporaryHome.h"
#include "TimedCommandTestCase.h"
#include "WeekdayBoxes.h"
#include "playback/DisplayDevice.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "system/CommandTimer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class WeekdayScreens : public ElementManager<DisplayDevice> {};

// Counts the commands the timer hands over.
class CountingHost : public UIControlPanel, public ISystemRoot {
public:
    void screenCreated(DisplayDevice*) override {}
    int actPlayStateChanged(Act*, bool) override { return 0; }
    void recordingStopped() override {}
    void runTimedCommand(timingtask_data*) override { ++commands; }
    UIControlPanel* host() override { return this; }
    LedSysConfig& config() override { return config_; }

    int commands = 0;

private:
    LedSysConfig config_;
};

// A command edited in the dialog, then run by a real command timer on a manual clock.
class WeekdayBoxesTest : public TimedCommandTestCase {
protected:
    void SetUp() override
    {
        setSystemRoot(&host);
        engine.init(0);
        timer.setEngine(&engine);
        timer.setValide(1);
        timer.addRef(); // the screen manager's own reference
        engine.registerObject(&timer, 0);
        engine.runPending();
    }
    void TearDown() override
    {
        // Test members are destroyed only after TearDown, so the timer leaves the engine and the
        // root is cleared while the host it points to still exists.
        engine.unregisterObject(&timer, 0);
        engine.runPending();
        setSystemRoot(nullptr);
    }

    // Lets the timer run from just before to just after 08:00 of date (long enough to
    // re-arm a daily command); the commands it handed over meanwhile.
    int commandsAtEightOn(const QDate& date)
    {
        // The counter is never reset, so only the difference belongs to this call.
        const int before = host.commands;
        clock.setCalendarSeconds(localTaskSeconds(date, QTime(7, 59, 58)));
        engine.advance(8000);
        return host.commands - before;
    }
    static QCheckBox* box(CommandEditDialog& dialog, const char* name)
    {
        return child<QCheckBox>(&dialog, name);
    }

    // Members are built from top to bottom: the engine is given the clock and the timer is given
    // the screens, so those two have to come first.
    TemporaryHome home;
    ManualClock clock;
    MessageEngine engine{clock};
    WeekdayScreens screens;
    CommandTimer timer{screens};
    CountingHost host;
};

TEST_F(WeekdayBoxesTest, BoxesRunMondayToSundayOverSundayFirstFlags)
{
    // Box 0 is Monday and maps to flag 1; box 6 is Sunday and wraps round to flag 0.
    const size_t expected[kWeekdayBoxes] = {1, 2, 3, 4, 5, 6, 0};
    for (int box = 0; box < kWeekdayBoxes; ++box)
        EXPECT_EQ(weekdayFlagOfBox(box), expected[box]) << box;
}

TEST_F(WeekdayBoxesTest, CommandCheckedForMondayRunsOnMondayOnly)
{
    const QDate today = QDate::currentDate();
    timingtask_data* record = timer.newTask();
    record->current_status = true;
    record->extend_data.endMode = 6;
    // The record starts at noon with all seven days set, so 08:00 and Monday alone can come only
    // from the dialog.
    record->starttime = localTaskSeconds(today, QTime(12, 0, 0));
    record->endtime = record->starttime;
    record->weekdayflag.fill(true);

    CommandEditDialog editor;
    editor.setTaskData(record);
    child<QRadioButton>(&editor, "radioBtn_limitWeek")->click();
    for (const char* name : {"checkBox_Tuesday", "checkBox_wednesDay", "checkBox_Thursday", "checkBox_Friday",
                             "checkBox_Saturday", "checkBox_Sunday"})
        box(editor, name)->setChecked(false);
    child<QTimeEdit>(&editor, "pEdit_statrTime")->setTime(QTime(8, 0, 0));
    child<QPushButton>(&editor, "pBtn_ok")->click();

    EXPECT_TRUE(record->weeklylimited);
    EXPECT_EQ(record->weekdayflag, (std::array<bool, 7>{false, true, false, false, false, false, false}));

    // A second dialog loads the saved record, which tests the way from flags back to boxes.
    CommandEditDialog again;
    again.setTaskData(record);
    EXPECT_TRUE(box(again, "checkBox_Monday")->isChecked());
    EXPECT_FALSE(box(again, "checkBox_Sunday")->isChecked());
    EXPECT_FALSE(box(again, "checkBox_Tuesday")->isChecked());

    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so this is the first Monday after today:
    // Wednesday adds 5 days, Sunday 1 and Monday itself 7.
    const QDate monday = today.addDays(8 - today.dayOfWeek());
    EXPECT_EQ(commandsAtEightOn(monday.addDays(-1)), 0) << "Sunday";
    EXPECT_EQ(commandsAtEightOn(monday), 1) << "Monday";
    EXPECT_EQ(commandsAtEightOn(monday.addDays(1)), 0) << "Tuesday";
    EXPECT_EQ(commandsAtEightOn(monday.addDays(7)), 1) << "next Monday";
}

} // namespace
