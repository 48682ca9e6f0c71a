#include "LocalHttpServer.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct ProbeRun {
    int exitCode = -1;
    bool crashed = true;
    QString output;
};

// The probe on a green page, in the environment given, waiting that long for it.
ProbeRun showPage(const QProcessEnvironment& environment, int patienceMs = 30000)
{
    LocalHttpServer server;
    server.setAnswer(QStringLiteral("/green"), "<body style='margin:0;background:#00ff00'></body>", "text/html");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(WEB_PAGE_PROBE_PATH),
                {QStringLiteral("http://127.0.0.1:%1/green").arg(server.port()), QString::number(patienceMs)});
    ProbeRun run;
    // The server answers from this thread's event loop while the probe runs. The probe
    // may end inside processEvents, after which waitForFinished answers false for ever:
    // the loop asks the process's state instead.
    while (probe.state() != QProcess::NotRunning) {
        probe.waitForFinished(50);
        QCoreApplication::processEvents();
    }
    run.exitCode = probe.exitCode();
    run.crashed = probe.exitStatus() != QProcess::NormalExit;
    run.output = QString::fromLocal8Bit(probe.readAll());
    return run;
}

QProcessEnvironment withoutSandboxSwitch()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    return environment;
}

// As root the engine starts without its sandbox, and says so, instead of ending the player.
TEST(WebEngineStart, AsRootThePageShowsWithTheSandboxOffAndTheLogSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root meets the engine's refusal";
    const ProbeRun run = showPage(withoutSandboxSwitch());
    EXPECT_FALSE(run.crashed) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("shown")));
    EXPECT_TRUE(run.output.contains(QStringLiteral("without its sandbox"))) << run.output.toStdString();
}

// An engine that cannot start leaves the page empty and the program running.
TEST(WebEngineStart, AnEngineThatCannotStartLeavesThePageEmptyAndTheProgramRunning)
{
    QProcessEnvironment environment = withoutSandboxSwitch();
    environment.insert(QStringLiteral("QTWEBENGINE_PROCESS_PATH"), QStringLiteral("/nowhere/QtWebEngineProcess"));
    // The refusal comes at once; a page would have shown within this.
    const ProbeRun run = showPage(environment, 3000);
    EXPECT_FALSE(run.crashed) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("the web engine cannot start"))) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("/nowhere/QtWebEngineProcess")));
}

} // namespace
