#include "LockFile.h"
#include "MessageLog.h"
#include "PresenceLockRefusal.h"
#include "QuitSignals.h"
#include "RecordingDialogs.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace {

using dialogs::RecordingDialogs;

// A second copy leaves quietly beside the one that holds the lock.
TEST(PresenceLockRefusal, ASecondCopyLeavesQuietly)
{
    TemporaryRuntimeDir runtime;
    ipc::LockFile first("Program");
    ASSERT_TRUE(first.tryLock());
    ipc::LockFile second("Program");
    ASSERT_FALSE(second.tryLock());
    RecordingDialogs dialogs;
    MessageLog log;
    EXPECT_EQ(dialogs::leaveWithoutPresenceLock(second, QStringLiteral("Program"), dialogs), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

// A lock that cannot be had at all (here a link planted in its place) is no second
// copy: the program says why, in the log and to the user, and leaves with 1.
TEST(PresenceLockRefusal, ALockThatCannotBeHadIsLoggedAndShown)
{
    TemporaryRuntimeDir runtime;
    ASSERT_EQ(::symlink("/nowhere", QFile::encodeName(runtime.filePath(QStringLiteral("Program.lock"))).constData()), 0);
    ipc::LockFile lock("Program");
    ASSERT_FALSE(lock.tryLock());
    const QString why = QString::fromStdString(lock.errorString());
    ASSERT_FALSE(why.isEmpty());
    RecordingDialogs dialogs;
    MessageLog log;
    EXPECT_EQ(dialogs::leaveWithoutPresenceLock(lock, QStringLiteral("Program"), dialogs), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, RecordingDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Program"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Program cannot start: ") + why);
    EXPECT_TRUE(log.mentions(QStringLiteral("Program does not start: ") + why)) << log.lines().join('\n').toStdString();
}

// Before the program has set up its language the refusal speaks the one it would
// start in, and leaves no translation behind; a file that does not load is passed over.
TEST(PresenceLockRefusal, TheRefusalSpeaksTheLanguageTheProgramWouldStartIn)
{
    int argc = 1;
    char name[] = "presence_lock_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    TemporaryRuntimeDir runtime;
    ASSERT_EQ(::symlink("/nowhere", QFile::encodeName(runtime.filePath(QStringLiteral("Program.lock"))).constData()), 0);
    ipc::LockFile lock("Program");
    ASSERT_FALSE(lock.tryLock());
    RecordingDialogs dialogs;
    EXPECT_EQ(dialogs::leaveWithoutPresenceLock(lock, QStringLiteral("Program"), dialogs,
                                                {QStringLiteral("/nowhere/missing.qm"), QStringLiteral(PRESENCE_LOCK_TEST_QM)}),
              1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Program 无法启动：") + QString::fromStdString(lock.errorString()));
    EXPECT_EQ(QCoreApplication::translate("PresenceLock", "%1 cannot start: %2"), QStringLiteral("%1 cannot start: %2"));
}

// The quit signals are held back from the program's load until its QuitSignals
// takes them: one that comes while the user is told closes the box, as a box of
// the start is closed, and the program leaves with 0, as by its own quit. (Last:
// the quit ends every event loop of this process's start.)
TEST(PresenceLockRefusal, AQuitSignalWhileTheBoxStandsClosesItAndLeavesWithZero)
{
    ensureApplication();
    process::QuitSignals::holdFromStart();
    TemporaryRuntimeDir runtime;
    ASSERT_EQ(::symlink("/nowhere", QFile::encodeName(runtime.filePath(QStringLiteral("Program.lock"))).constData()), 0);
    ipc::LockFile lock("Program");
    ASSERT_FALSE(lock.tryLock());
    RecordingDialogs dialogs;
    int boxCode = -1;
    dialogs.whileShown = [&boxCode] {
        // To this thread, which holds it back as a program's threads do.
        ::pthread_kill(::pthread_self(), SIGTERM);
        QEventLoop box;
        QTimer::singleShot(kLongWaitMs, &box, [&box] { box.exit(1); }); // only a hang gets here
        boxCode = box.exec();
    };
    EXPECT_EQ(dialogs::leaveWithoutPresenceLock(lock, QStringLiteral("Program"), dialogs), 0);
    EXPECT_EQ(boxCode, 0) << "the box stood until the deadline";
}

} // namespace
