// The built player on a program of two acts whose picture is removed while it
// plays, as a venue's program loses one of its files: the program goes on, the play
// log says each failed play once, the player's processor time stays near what it
// takes while everything plays, and a SIGTERM ends it in time, with the project saved.
#include "GifFiles.h"
#include "PlayLogFiles.h"
#include "PlayerStart.h"
#include "SavedSession.h"
#include "UserDesktopTest.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <utime.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
// The picture shows for a second at each play; the second act's text scrolls by.
constexpr int kPictureShowMs = 1000;
const SavedSession::Screen kScreen{QPoint(0, 0), QSize(320, 160), QRect(0, 0, 320, 160), {}, {},
                                   QStringLiteral("LED1"), {}, {}, kPictureShowMs, QRect(0, 0, 320, 160)};
// A screen of one window, a GIF's.
const SavedSession::Screen kGifScreen{QPoint(0, 0), QSize(320, 160), {}, {}, {}, QStringLiteral("LED1"), {}, {}, 0, {},
                                      QRect(0, 0, 320, 160)};
// A failed GIF keeps its window for the time of a material that cannot tell its own.
constexpr int kGifFailedPlayS = 10;
// How long each measure of the player's processor time lasts.
constexpr int kMeasureMs = 10000;

// The processor time a process has used so far, in milliseconds; -1 when it is gone.
double processorMs(pid_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// One play of the log: its material, its result and when it started and stopped.
struct LoggedPlay {
    QString material;
    int result = 0;
    qint64 started = 0;
    qint64 stopped = 0;
};

QList<LoggedPlay> loggedPlays(const QString& folder)
{
    static const QRegularExpression record(QStringLiteral(
        "<mMaterialname>([^<]*)</mMaterialname>.*?<mfPlayResult>(-?\\d+)</mfPlayResult>\\s*<mStartTime>(-?\\d+)</mStartTime>"
        "\\s*<mStopTime>(-?\\d+)</mStopTime>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<LoggedPlay> plays;
    for (const QRegularExpressionMatch& match : PlayLogFiles::matches(folder, record))
        plays.append({match.captured(1), match.captured(2).toInt(), match.captured(3).toLongLong(),
                      match.captured(4).toLongLong()});
    return plays;
}

class FailedMaterialSystemTest : public UserDesktopTest {
protected:
    // The processor time the player takes over the measure's time.
    static double processorMsOver(pid_t pid)
    {
        const double before = processorMs(pid);
        QThread::msleep(kMeasureMs);
        return processorMs(pid) - before;
    }

};

TEST_F(FailedMaterialSystemTest, APictureRemovedWhileItPlaysIsLoggedOncePerPlayAndCostsNoMore)
{
    const QString written = SavedSession::write(kScreen, QString(), true);
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    const QString logFolder = getDataDirPath() + QStringLiteral("zuvudovod");
    const QString project = getDataDirPath() + QStringLiteral("unnamed/unnamed.kvpro");
    const QString picture = SavedSession::picturePath();
    const QString pictureName = QFileInfo(picture).fileName();

    QProcess player;
    const QString notStarted = PlayerStart::start(player, kProgramDir, desktop.x(), home.path());
    ASSERT_TRUE(notStarted.isEmpty()) << notStarted.toStdString();
    const pid_t pid = static_cast<pid_t>(player.processId());
    QByteArray output;
    // Both acts have played, and the play log has their plays.
    ASSERT_TRUE(waitUntil(
        [&] {
            output += player.readAll();
            int pictures = 0;
            for (const LoggedPlay& play : loggedPlays(logFolder))
                pictures += play.material == pictureName && play.result == 0;
            return pictures >= 2;
        },
        kLongWaitMs))
        << "the picture was not played twice\n" << output.constData();

    // What the player takes while everything plays.
    const double playing = processorMsOver(pid);
    ASSERT_GE(playing, 0);

    ASSERT_TRUE(QFile::remove(picture));
    const qint64 removed = QDateTime::currentSecsSinceEpoch();
    const int loggedBefore = loggedPlays(logFolder).size();
    const double failing = processorMsOver(pid);
    std::printf("processor time over %d ms: %.0f ms while everything plays, %.0f ms without the picture\n", kMeasureMs,
                playing, failing);
    EXPECT_LE(failing, 2 * playing + 1000) << "while everything played: " << playing << " ms";
    // A pass of the play log comes every 5 s: the plays of the measure are written by then.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const LoggedPlay& play : loggedPlays(logFolder))
                if (play.material == pictureName && play.result != 0)
                    return true;
            return false;
        },
        kLongWaitMs))
        << "no failed play of the picture in the play log";
    output += player.readAll();

    // At most a play of each act per second of the measure and the pass after it.
    const QList<LoggedPlay> plays = loggedPlays(logFolder);
    const int secondsSince = int(QDateTime::currentSecsSinceEpoch() - removed) + 1;
    EXPECT_LE(plays.size() - loggedBefore, 2 * secondsSince);
    for (const LoggedPlay& play : plays) {
        // A play that started before the file went may have ended well.
        if (play.material == pictureName && play.started > removed + 1) {
            EXPECT_NE(play.result, 0) << "a play without its file logged as a success, at " << play.started;
        }
    }
    const QByteArray said = QByteArray("Cannot play \"") + pictureName.toUtf8();
    EXPECT_TRUE(waitUntil([&] {
        output += player.readAll();
        return output.contains(said);
    })) << "the failure is not said\n" << output.constData();

    // The project is saved as the player quits: an old time on it shows the save.
    const QByteArray projectBefore = [&] {
        QFile file(project);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(projectBefore.isEmpty());
    const utimbuf longAgo{946684800, 946684800};
    ASSERT_EQ(utime(project.toLocal8Bit().constData(), &longAgo), 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(player.waitForFinished(kLongWaitMs)) << "the player did not end after SIGTERM";
    output += player.readAll();
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(output.count(said), 1) << "said once only\n" << output.constData();
    EXPECT_GT(QFileInfo(project).lastModified().toSecsSinceEpoch(), 946684800) << "the project was not saved at the quit";
    EXPECT_GT(QFileInfo(project).size(), 0);
}

// The built player on a program whose one GIF is cut off inside its first frame, as
// a copy that stopped early leaves it: each play fails and keeps its window for its
// play period, so the play log grows by one failed play a period, by the player's
// own clock, never by a success; the failure is said once.
TEST_F(FailedMaterialSystemTest, AGifCutInItsFirstFrameIsOneFailedPlayPerPlayPeriod)
{
    const QString gif = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/cut.gif");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(gif).path()));
    ASSERT_TRUE(makeSolidGif(gif, {0xFF0000, 0x0000FF, 0xFF0000}, 64));
    ASSERT_TRUE(cutGifInFrame(gif, 0));
    SavedSession::Screen screen = kGifScreen;
    screen.gifFile = gif;
    const QString written = SavedSession::write(screen, QString(), true);
    ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    const QString logFolder = getDataDirPath() + QStringLiteral("zuvudovod");
    const QString gifName = QFileInfo(gif).fileName();

    QProcess player;
    const QString notStarted = PlayerStart::start(player, kProgramDir, desktop.x(), home.path());
    ASSERT_TRUE(notStarted.isEmpty()) << notStarted.toStdString();
    const pid_t pid = static_cast<pid_t>(player.processId());
    QByteArray output;
    constexpr int kFailedPlays = 4;
    QList<LoggedPlay> gifPlays;
    ASSERT_TRUE(waitUntil(
        [&] {
            output += player.readAll();
            gifPlays.clear();
            for (const LoggedPlay& play : loggedPlays(logFolder))
                if (play.material == gifName)
                    gifPlays.append(play);
            return gifPlays.size() >= kFailedPlays;
        },
        kLongWaitMs + kFailedPlays * kGifFailedPlayS * 1000))
        << "fewer than " << kFailedPlays << " plays of the GIF logged\n" << output.constData();

    // Over the stretch of the player's clock from the first play's start to the last
    // one's, one play a period: each held its window for the period, none overlaps
    // the next, and none is a success.
    std::sort(gifPlays.begin(), gifPlays.end(),
              [](const LoggedPlay& a, const LoggedPlay& b) { return a.started < b.started; });
    for (int i = 0; i < gifPlays.size(); ++i) {
        const LoggedPlay& play = gifPlays[i];
        EXPECT_NE(play.result, 0) << "a play of a GIF that showed nothing logged as a success, at " << play.started;
        // Whole seconds of the log: a held period of 10 s is at least 9 of them.
        EXPECT_GE(play.stopped - play.started, kGifFailedPlayS - 1) << "play " << i;
        if (i > 0) {
            EXPECT_GE(play.started, gifPlays[i - 1].stopped) << "play " << i << " overlaps the one before";
        }
    }
    const qint64 stretch = gifPlays.last().started - gifPlays.first().started;
    EXPECT_LE(gifPlays.size() - 1, stretch / (kGifFailedPlayS - 1)) << "more plays than periods over " << stretch << " s";

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(player.waitForFinished(kLongWaitMs)) << "the player did not end after SIGTERM";
    output += player.readAll();
    const QByteArray said = QByteArray("Cannot play \"") + gifName.toUtf8();
    EXPECT_EQ(output.count(said), 1) << "said once only\n" << output.constData();
}

} // namespace
