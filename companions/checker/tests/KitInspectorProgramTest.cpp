/*
 * Holds the checker's lock in the test process, starts the real program beside it and expects that
 * program to end by itself with exit code 0.
 */
#include "LockFile.h"
#include "WaitUntil.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KitInspectorProgramTest, SecondCheckerLeavesAtOnceWithZero)
{
    QTemporaryDir runtime;
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    // Set before the lock is built, so that the lock and the child process work in the same
    // temporary folder.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ipc::LockFile running("KitInspector");
    ASSERT_TRUE(running.tryLock()) << running.errorString();

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), runtime.path());
    // The offscreen platform lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(KITINSPECTOR_PATH), QStringList());
    // Also fails when the program could not be started at all.
    ASSERT_TRUE(second.waitForFinished(hangDeadlineMs()));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    qputenv("XDG_RUNTIME_DIR", previous);
}

} // namespace
