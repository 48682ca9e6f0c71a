// The built player on a program whose second act is dated for the day the player's
// clock shows, saved as the player leaves it once that act has played that day (its
// task disarmed): started inside the act's day, and started again, the player plays
// the act at once, and the play log holds no negative length. The player's wall
// clock is libfaketime's, from a minute and a half into New Year's Day; its
// monotonic clock runs as it does.
#include "FakeTime.h"
#include "PlayLogFiles.h"
#include "PlayerStart.h"
#include "SavedSession.h"
#include "UserDesktopTest.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
const QDate kActDay{2027, 1, 1};
const SavedSession::Screen kScreen = [] {
    SavedSession::Screen screen{QPoint(0, 0), QSize(320, 160), QRect(0, 0, 320, 160), {}, {}, QStringLiteral("LED1"),
                                {}, {}, 1000, QRect(0, 0, 320, 160)};
    screen.secondActDatedFor = kActDay;
    return screen;
}();

// The logged plays' acts with their start times, and their lengths, in log order.
struct LoggedPlays {
    QList<QPair<QString, qint64>> acts;
    QList<int> durations;
};

LoggedPlays loggedPlays(const QString& folder)
{
    static const QRegularExpression record(QStringLiteral(
        "<mactname>([^<]*)</mactname>.*?<mDuration>(-?\\d+)</mDuration>.*?<mStartTime>(-?\\d+)</mStartTime>"),
        QRegularExpression::DotMatchesEverythingOption);
    LoggedPlays plays;
    for (const QRegularExpressionMatch& match : PlayLogFiles::matches(folder, record)) {
        plays.acts.append({match.captured(1), match.captured(3).toLongLong()});
        plays.durations.append(match.captured(2).toInt());
    }
    return plays;
}

using DatedActSystemTest = UserDesktopTest;

TEST_F(DatedActSystemTest, ADatedActPlaysAtOnceAtEachStartInsideItsDay)
{
    const QString fakeTime = fakeTimeLibrary();
    if (fakeTime.isEmpty())
        GTEST_SKIP() << "libfaketime is missing";
    const QString written = SavedSession::write(kScreen, QString(), true);
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    const QString logFolder = getDataDirPath() + QStringLiteral("zuvudovod");
    QProcessEnvironment clock;
    clock.insert(QStringLiteral("LD_PRELOAD"), fakeTime);
    clock.insert(QStringLiteral("FAKETIME"), QStringLiteral("@2027-01-01 00:01:30"));
    clock.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    clock.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    const qint64 dayStart = QDateTime(kActDay, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

    for (int run = 1; run <= 2; ++run) {
        const int before = loggedPlays(logFolder).acts.count();
        QProcess player;
        const QString notStarted = PlayerStart::start(player, kProgramDir, desktop.x(), home.path(), clock);
        ASSERT_TRUE(notStarted.isEmpty()) << notStarted.toStdString();
        QByteArray output;
        const bool played = waitUntil(
            [&] {
                output += player.readAll();
                const LoggedPlays plays = loggedPlays(logFolder);
                for (int i = before; i < plays.acts.count(); ++i)
                    if (plays.acts[i].first == QLatin1String("Second act"))
                        return true;
                return false;
            },
            kLongWaitMs);
        ::kill(static_cast<pid_t>(player.processId()), SIGTERM);
        EXPECT_TRUE(player.waitForFinished(kLongWaitMs));
        output += player.readAll();
        ASSERT_TRUE(played) << "run " << run << ": the dated act did not play\n" << output.constData();
        const LoggedPlays plays = loggedPlays(logFolder);
        for (int i = before; i < plays.acts.count(); ++i)
            EXPECT_GE(plays.acts[i].second, dayStart) << "run " << run << ": on the player's own clock";
        for (int duration : plays.durations)
            EXPECT_GE(duration, 0);
    }
}

} // namespace
