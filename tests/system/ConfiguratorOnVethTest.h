#pragma once

#include "ConfiguratorWindows.h"
#include "DesktopUser.h"
#include "PrivateNamespaces.h"
#include "ProgramInNamespace.h"
#include "ProgramLog.h"
#include "ShownText.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>

// The fixture of a system test that works the built configurator (of the test's
// ORVEXA_PROGRAM_DIR) as a user does, under an X server of its own, its adapter the
// local end of a veth pair. A test's own SetUp calls this one first and returns
// when it skipped or failed. At the end every program started is ended, and a
// failed test prints the end of the configurator's log.
class ConfiguratorOnVethTest : public ::testing::Test {
protected:
    // The X server's screen.
    static inline const QRect kScreen{0, 0, 1280, 900};

    void SetUp() override
    {
        ShownText::ensureApplication();
        const QString reason = systemTestUnavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(QFileInfo(program()).isExecutable()) << program().toStdString();
        ASSERT_TRUE(runtime.isValid());
        const QString screen = DesktopUser::atNewScreen(kScreen.width(), kScreen.height(), x, user);
        ASSERT_TRUE(screen.isEmpty()) << screen.toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
    }

    void TearDown() override
    {
        if (x) {
            EXPECT_TRUE(killProcessesStartedHere(static_cast<pid_t>(x->processId()))) << "programs still run";
        }
        configurator.waitForFinished(kLongWaitMs);
        if (HasFailure())
            printLogEnd(QStringLiteral("QuenmarV5"), log());
    }

    static QString program() { return QStringLiteral(ORVEXA_PROGRAM_DIR "/QuenmarV5"); }
    QString log() const { return home.path(QStringLiteral("QuenmarV5.log")); }

    // The configurator on its own in the local end's namespace, until its main window shows.
    void startConfigurator()
    {
        ASSERT_TRUE(ProgramInNamespace::start(configurator, *x, bed->localNamespace(), program(), log()));
        ASSERT_TRUE(user->waitForWindow(ConfiguratorWindows::kMainWindowTitle)) << "no main window";
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<DesktopUser> user;
    std::unique_ptr<VethTestbed> bed;
    QProcess configurator;
};
