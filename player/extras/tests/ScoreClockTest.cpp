/*
 * Steps the score clock by hand and checks the text it shows and whether it still runs. makeView()
 * fills the clock fields of the record and builds a view on it; steps() then calls stepTiming()
 * and collects the clockTime that the view writes back into that same record. No real time has to
 * pass.
 */
#include "ScoreBoardData.h"
#include "SportScoreView.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The clock's steps come from the test, one call per second of the game.
class ScoreClock : public ::testing::Test {
protected:
    QStringList steps(int count)
    {
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            view->stepTiming();
            shown << data.clockTime;
        }
        return shown;
    }
    void makeView(const QString& total, bool countDown)
    {
        data.totalTime = total;
        data.clockTime = QStringLiteral("00:00:00");
        data.countDown = countDown;
        // A second call within a test replaces the earlier view, and its clock with it.
        view.reset(new SportScoreView(nullptr, &data, QSize(64, 32)));
    }
    // Declared before the view, which keeps a pointer to it, so that it is destroyed after the
    // view.
    ScoreBoardData data;
    std::unique_ptr<SportScoreView> view;
};

TEST_F(ScoreClock, ACountUpEndsAtItsTotalAndStartedAgainRunsOn)
{
    makeView(QStringLiteral("00:00:03"), false);
    view->startTiming();
    // The third step reaches the total: the clock stops and shows zero instead of 00:00:03.
    EXPECT_EQ(steps(3), QStringList({"00:00:01", "00:00:02", "00:00:00"}));
    EXPECT_FALSE(view->isTiming());

    view->startTiming();
    // The count goes on from 3 although zero was shown, and being past its total it no longer
    // stops.
    EXPECT_EQ(steps(2), QStringList({"00:00:04", "00:00:05"}));
    EXPECT_TRUE(view->isTiming());
}

TEST_F(ScoreClock, ACountUpWithATotalOfZeroNeverStopsAndCarriesIntoMinutes)
{
    makeView(QStringLiteral("00:00:00"), false);
    view->startTiming();
    const QStringList shown = steps(61);
    // Index 58 is the 59th step; the one after it carries into the minutes.
    EXPECT_EQ(shown.at(58), "00:00:59");
    EXPECT_EQ(shown.at(59), "00:01:00");
    EXPECT_TRUE(view->isTiming());
}

TEST_F(ScoreClock, ACountDownResetShowsItsTotalAndEndsAtZero)
{
    makeView(QStringLiteral("01:00:00"), true);
    view->resetTiming();
    EXPECT_EQ(data.clockTime, "01:00:00");
    view->startTiming();
    EXPECT_EQ(steps(1), QStringList({"00:59:59"}));

    makeView(QStringLiteral("00:00:02"), true);
    view->startTiming();
    // Zero is reached on the second step, and a further step stays there instead of going below.
    EXPECT_EQ(steps(3), QStringList({"00:00:01", "00:00:00", "00:00:00"}));
    EXPECT_FALSE(view->isTiming());
}

TEST_F(ScoreClock, RefreshReadsTheClockSettingsOnlyWhileTheClockStands)
{
    makeView(QStringLiteral("00:00:03"), false);
    view->startTiming();
    steps(1);
    data.totalTime = QStringLiteral("00:00:02");
    view->refresh();
    // One step was made before the change, so these are seconds 2 and 3. The new total of 2 does
    // not stop the clock; the old one of 3 does.
    EXPECT_EQ(steps(2), QStringList({"00:00:02", "00:00:00"})) << "the total read at the start still ends it";

    view->pauseTiming();
    data.totalTime = QStringLiteral("00:00:05");
    view->refresh();
    view->resetTiming();
    view->startTiming();
    // Read while the clock stood, the total of 5 now applies, and after the reset the fifth step
    // ends the count.
    EXPECT_EQ(steps(5).last(), "00:00:00");
    EXPECT_FALSE(view->isTiming());
}

} // namespace
