// The built player on a program of two acts whose picture is removed while it
// plays, as a venue's program loses one of its files: the program goes on, the play
// log says each failed play once, the player's processor time stays near what it
// takes while everything plays, and a SIGTERM ends it in time, with the project saved.
#include "PlayerStart.h"
#include "SavedSession.h"
#include "UserDesktop.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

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

// One play of the log: its material, its result and when it started.
struct LoggedPlay {
    QString material;
    int result = 0;
    qint64 started = 0;
};

QList<LoggedPlay> loggedPlays(const QString& folder)
{
    static const QRegularExpression record(QStringLiteral(
        "<mMaterialname>([^<]*)</mMaterialname>.*?<mfPlayResult>(-?\\d+)</mfPlayResult>\\s*<mStartTime>(-?\\d+)</mStartTime>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<LoggedPlay> plays;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("REC_*.log")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = record.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            plays.append({match.captured(1), match.captured(2).toInt(), match.captured(3).toLongLong()});
        }
    }
    return plays;
}

class FailedMaterialSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString reason = UserDesktop::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(home.isValid());
        const QString failure = desktop.open(home.path());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // The processor time the player takes over the measure's time.
    static double processorMsOver(pid_t pid)
    {
        const double before = processorMs(pid);
        QThread::msleep(kMeasureMs);
        return processorMs(pid) - before;
    }

    QTemporaryDir home;
    UserDesktop desktop;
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
        if (play.material == pictureName && play.started > removed + 1)
            EXPECT_NE(play.result, 0) << "a play without its file logged as a success, at " << play.started;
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

} // namespace
