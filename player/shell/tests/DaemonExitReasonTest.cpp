/*
 * Checks, with one table of cases, the text that explains why the daemon made the player exit.
 * Each row fills the timed exit and daily restart settings and passes the time of day as an
 * argument, so nothing depends on the real clock.
 */
#include "DaemonExitReason.h"

#include "records/LEDGlobalData.h"

#include <gtest/gtest.h>

namespace {

TEST(DaemonExitReason, NamesTheTimedExitOrTheDailyRestartThatFallsDueAcrossMidnight)
{
    const QString timedExit = QStringLiteral("the daemon's timed exit at ");
    const QString restart = QStringLiteral("the daemon's daily restart at ");
    const QString asked = QStringLiteral("the daemon asked it to exit");
    // A switched-on time is named when now lies close to it on either side, also across midnight:
    // 23:59:57 is three seconds before 00:00:00 and 00:00:46 is one second after 00:00:45, while
    // 12:00 is near neither. With both switched on the near one is named: at 03:00:01 it is the
    // restart at 03:00:00, not the exit at 22:00:00.
    const struct {
        bool onTimeExit;
        std::string exitTime;
        bool onTimeReStart;
        std::string restartTime;
        QTime now;
        QString startsWith;
    } cases[] = {
        {true, "00:00:00", false, "00:00:00", QTime(23, 59, 57), timedExit + "00:00:00"},
        {true, "00:00:45", false, "00:00:00", QTime(0, 0, 42), timedExit + "00:00:45"},
        {true, "00:00:45", false, "00:00:00", QTime(0, 0, 46), timedExit + "00:00:45"}, // read a little late
        {false, "00:00:45", false, "00:00:00", QTime(0, 0, 42), asked},
        {true, "00:00:45", false, "00:00:00", QTime(12, 0), asked},
        {true, "0, 0, 0, 0", false, "00:00:00", QTime(0, 0, 0), asked}, // never set: no time
        {false, "00:00:00", true, "03:00:00", QTime(3, 0, 0, 500), restart + "03:00:00"},
        {false, "00:00:00", true, "00:00:00", QTime(23, 59, 59, 999), restart + "00:00:00"},
        {true, "22:00:00", true, "03:00:00", QTime(3, 0, 1), restart + "03:00:00"},
    };
    for (const auto& c : cases) {
        LEDGlobalData settings;
        settings.OnTimeExit = c.onTimeExit;
        settings.ExitTime = c.exitTime;
        settings.OnTimeReStart = c.onTimeReStart;
        settings.RestartTime = c.restartTime;
        const QString reason = DaemonExitReason::of(settings, c.now);
        EXPECT_TRUE(reason.startsWith(c.startsWith)) << c.now.toString("HH:mm:ss.zzz").toStdString() << ": "
                                                     << reason.toStdString();
        EXPECT_TRUE(reason.contains(QStringLiteral("it quits as its own quit does"))) << reason.toStdString();
    }
}

} // namespace
