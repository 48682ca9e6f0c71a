#pragma once

#include "MessageLog.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// Runs one case of this test program (childFilter, a GoogleTest filter) in a process
// of its own for each place where memory cannot be shared with the X server: a server
// of its own without MIT-SHM, and no X11 desktop. The child finds childVariable set
// and, in reasonVariable, the words the log must give as the reason; it must pass.
inline void runWithoutSharedMemory(const QString& childFilter, const QString& childVariable,
                                   const QString& reasonVariable)
{
    XvfbServer withoutShm(640, 480, {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")});
    ASSERT_FALSE(withoutShm.display().isEmpty()) << withoutShm.error().toStdString();
    struct Case {
        const char* what;
        QString platform;
        QString reason;
    };
    const Case cases[] = {
        {"an X server without MIT-SHM", QStringLiteral("xcb"), QStringLiteral("no MIT-SHM")},
        {"no X11 desktop", QStringLiteral("offscreen"), QStringLiteral("not an X11 display")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess child;
        QProcessEnvironment environment = withoutShm.clientEnvironment();
        environment.insert(childVariable, QStringLiteral("1"));
        environment.insert(reasonVariable, c.reason);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.platform);
        // Without an X11 desktop there is no display either (with one, the headless
        // platform would still probe it for GL).
        if (c.platform != QLatin1String("xcb"))
            environment.remove(QStringLiteral("DISPLAY"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childFilter});
        ASSERT_TRUE(child.waitForFinished(hangDeadlineMs()));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

// In the child: the log said once that memory is not shared, and why.
inline void expectSaidOnceWhy(const MessageLog& log, const char* reasonVariable)
{
    EXPECT_EQ(log.lines().filter(QStringLiteral("without shared memory")).size(), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.mentions(qEnvironmentVariable(reasonVariable)));
}
