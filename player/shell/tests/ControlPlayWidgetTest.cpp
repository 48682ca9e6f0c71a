/*
 * Drives the player's control bar through its buttons and public slots and checks which signals
 * come out, in what order and with what argument. The fixture connects the signals to lambdas that
 * each append one line of text to a shared list, so a test clicks and then compares the whole
 * list. Tests that first put the bar into a state empty that list just before the click, so only
 * the click's own signals count. Recording is checked apart from the list, with signal spies and
 * the number of timers registered for the bar.
 */
#include "controlPlayWidget.h"

#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every signal of the bar, in the order it was emitted, with its argument.
class ControlPlayWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock text is read while the signal is being emitted, so the line tells whether the
        // clock was already zeroed when the stop went out.
        QObject::connect(&bar, &controlPlayWidget::allStopSignal, [this] {
            emitted << QStringLiteral("allStop at ") + bar.timeText();
        });
        QObject::connect(&bar, &controlPlayWidget::pauseAllSignal, [this] { emitted << QStringLiteral("pauseAll"); });
        QObject::connect(&bar, &controlPlayWidget::continueAllSignal,
                         [this] { emitted << QStringLiteral("continueAll"); });
        QObject::connect(&bar, &controlPlayWidget::signalPauseTimer,
                         [this](const QString& text) { emitted << QStringLiteral("pauseTimer ") + text; });
        QObject::connect(&bar, &controlPlayWidget::signalChangePlayMode,
                         [this](PLAYER_PLAY_MODE mode) { emitted << QStringLiteral("mode %1").arg(mode); });
    }

    // The name has to be the object name of an existing button, since findChild returns null for
    // an unknown one and the result is used directly.
    void click(const char* name) { bar.findChild<QAbstractButton*>(QLatin1String(name))->click(); }

    controlPlayWidget bar;
    QStringList emitted;
};

TEST_F(ControlPlayWidgetTest, ANewBarShowsZeroAndItsPauseButtonDoesNothing)
{
    EXPECT_EQ(bar.timeText(), QStringLiteral("00:00:00"));
    EXPECT_EQ(bar.playStatus(), StatusStopped);
    EXPECT_TRUE(bar.findChild<QWidget*>(QStringLiteral("widget_show"))->isHidden());
    EXPECT_TRUE(bar.findChild<QWidget*>(QStringLiteral("widget_setting"))->isHidden());
    // The object names are crossed: toolButton_stop pauses and continues, toolButton_pause stops.
    click("toolButton_stop");
    EXPECT_TRUE(emitted.isEmpty()) << emitted.join(QLatin1Char('|')).toStdString();
}

TEST_F(ControlPlayWidgetTest, StopZeroesTheClockThenStopsAndZeroesThePlayTimeInEveryState)
{
    for (PlayStatus status : {StatusPlaying, StatusPaused, StatusStopped, StatusPreviewing}) {
        SCOPED_TRACE(status);
        bar.changePlayStatus(status);
        // A time other than zero is shown first, so the zeros in both expected lines can only come
        // from the click.
        bar.slotUpdataLCDTime(QStringLiteral("00:01:02"));
        emitted.clear();
        click("toolButton_pause");
        EXPECT_EQ(emitted, (QStringList{"allStop at 00:00:00", "pauseTimer 00:00:00"}));
    }
}

TEST_F(ControlPlayWidgetTest, PauseSendsTheShownTimeAndContinueSendsNone)
{
    for (PlayStatus running : {StatusPlaying, StatusPreviewing}) {
        SCOPED_TRACE(running);
        bar.changePlayStatus(running);
        bar.slotUpdataLCDTime(QStringLiteral("00:00:07"));
        emitted.clear();
        click("toolButton_stop");
        EXPECT_EQ(emitted, (QStringList{"pauseAll", "pauseTimer 00:00:07"}));

        // The bar keeps pausing until the main window reports the pause.
        bar.changePlayStatus(StatusPaused);
        emitted.clear();
        click("toolButton_stop");
        EXPECT_EQ(emitted, QStringList{"continueAll"});
    }
}

TEST_F(ControlPlayWidgetTest, TheEditorButtonAsksToShowThenHideThenShowAndMinimiseAsksTwo)
{
    click("pBtn_showAttr");
    click("pBtn_showAttr");
    click("pBtn_showAttr");
    click("pBtn_min");
    EXPECT_EQ(emitted, (QStringList{"mode 3", "mode 4", "mode 3", "mode 2"}));
}

TEST_F(ControlPlayWidgetTest, BeginRecordTwiceLeavesOneBlinkTimer)
{
    // Only timers owned by the bar object itself are counted, so a second start that kept the
    // first timer would give 2.
    const auto timers = [this] { return QAbstractEventDispatcher::instance()->registeredTimers(&bar).size(); };
    bar.beginRecord(true);
    bar.beginRecord(true);
    EXPECT_TRUE(bar.blinking());
    EXPECT_EQ(timers(), 1);
    bar.beginRecord(false);
    EXPECT_FALSE(bar.blinking());
    EXPECT_EQ(timers(), 0);
}

TEST_F(ControlPlayWidgetTest, TheRecordSlotsToggleAndStopTheRecording)
{
    QSignalSpy pauseOrContinue(&bar, &controlPlayWidget::signalPauseOrContinue);
    QSignalSpy stop(&bar, &controlPlayWidget::signalStopRecord);
    bar.slotRecordPauseOrPlay();
    bar.slotRecordPauseOrPlay();
    bar.slotRecordPauseOrPlay();
    bar.slotScreenRecordStop();
    bar.slotRecordPauseOrPlay();
    // Four toggles give 1, 0, 1 and, after the stop, 1 again; without the stop the fourth would
    // have been 0.
    ASSERT_EQ(pauseOrContinue.size(), 4);
    EXPECT_EQ(pauseOrContinue[0][0].toInt(), 1);
    EXPECT_EQ(pauseOrContinue[1][0].toInt(), 0);
    EXPECT_EQ(pauseOrContinue[2][0].toInt(), 1);
    EXPECT_EQ(pauseOrContinue[3][0].toInt(), 1) << "a stop clears the running flag";
    EXPECT_EQ(stop.size(), 1);
}

} // namespace
