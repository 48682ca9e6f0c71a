#include "GuardFixture.h"
#include "IpcFrame.h"
#include "MessageLog.h"
#include "ProcessTable.h"
#include "StandInLog.h"
#include "SystemProcessControl.h"
#include "WaitUntil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

constexpr int kNobody = 65534;

// The heartbeat restart on real processes: stand-ins under the names of player
// and configurator (names of this test's own, so that tests running side by side
// never end each other's programs).
class HeartbeatRestartTest : public GuardFixture {
protected:
    void SetUp() override
    {
        GuardFixture::SetUp();
        const QString tag = QString::number(::getpid());
        setup.playerPath = installStandIn(QStringLiteral("Orvexa") + tag);
        setup.configuratorName = QStringLiteral("QuenmarV5") + tag;
        configuratorPath_ = installStandIn(setup.configuratorName);
        // Readable by everybody, so another user can run the stand-in.
        QFile::setPermissions(folderPath({}), QFileDevice::Permissions(0x7755));
        previousLog_ = qgetenv("ORVEXA_STANDIN_LOG");
        qputenv("ORVEXA_STANDIN_LOG", log_.path().toLocal8Bit()); // for the player the daemon starts
    }

    void TearDown() override
    {
        GuardFixture::TearDown(); // first, so the daemon starts nothing after the clean-up
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(kLongWaitMs);
            delete child;
        }
        log_.killAll();
        qputenv("ORVEXA_STANDIN_LOG", previousLog_);
    }

    QString installStandIn(const QString& name)
    {
        const QString path = folderPath(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(STANDIN_PATH), path));
        return path;
    }

    // Runs a quiet stand-in (no log, no connection) as our child; with
    // runtimeFolder, in that desktop session rather than ours.
    QProcess* run(const QString& program, const QStringList& arguments = {}, const QString& runtimeFolder = {})
    {
        auto* child = new QProcess;
        children_.append(child);
        QProcessEnvironment quiet = QProcessEnvironment::systemEnvironment();
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_LOG"));
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_RECORDS"));
        if (!runtimeFolder.isEmpty())
            quiet.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        child->setProcessEnvironment(quiet);
        child->start(program, arguments);
        EXPECT_TRUE(child->waitForStarted(kLongWaitMs));
        return child;
    }

    process::SystemProcessControl processes_;
    QString configuratorPath_;
    StandInLog log_{folderPath(QStringLiteral("standin.log"))};
    QList<QProcess*> children_;
    QByteArray previousLog_;
};

// Only this session's player and the service it started end, each asked first and
// logged by the daemon and in the program's own ends log; a configurator the user
// opened with its window, another installation's, another session's and another
// user's programs live on.
TEST_F(HeartbeatRestartTest, SilenceEndsTheSessionsPlayerAndItsServiceOnlyAndStartsThePlayer)
{
    startGuard(QTime(10, 0), processes_);
    connectPlayer();
    PlayerRecords::AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(PlayerRecords::allStartSettings(crash) + PlayerRecords::shortRecord(IpcFrame::kHeartbeat));
    clock->advance(3000); // the cycle finds no player, stops and arms the check

    const QStringList service{QStringLiteral("start")};
    // The same configurator installed elsewhere belongs to another install, even
    // when it is found first.
    QTemporaryDir elsewhere;
    const QString otherConfiguratorPath = elsewhere.filePath(setup.configuratorName);
    ASSERT_TRUE(QFile::copy(QStringLiteral(STANDIN_PATH), otherConfiguratorPath));
    QProcess* otherConfigurator = run(otherConfiguratorPath, service);
    QTemporaryDir otherSession;
    QProcess* otherSessionsPlayer = run(playerPath(), {}, otherSession.path());
    QProcess* otherSessionsService = run(configuratorPath_, service, otherSession.path());
    QProcess* windowedConfigurator = run(configuratorPath_);
    QProcess* ownPlayer = run(playerPath());
    QProcess* ownService = run(configuratorPath_, service);
    QProcess* foreignPlayer = nullptr;
    if (::geteuid() == 0)
        foreignPlayer = run(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(kNobody),
                                                           QStringLiteral("--regid=%1").arg(kNobody),
                                                           QStringLiteral("--clear-groups"), playerPath()});
    const QString playerName = QFileInfo(playerPath()).fileName();
    // Each holds its ends log in its session's runtime folder once it runs: this
    // session's player and three configurators (the windowed one, the service and
    // the other installation's).
    ASSERT_TRUE(waitUntil([&] {
        return process::ProcessTable::findByName(playerName).size() == 1
            && process::ProcessTable::findByName(setup.configuratorName).size() == 3;
    }));

    const struct {
        QString program;
        qint64 pid;
    } ending[] = {{playerName, ownPlayer->processId()}, {setup.configuratorName, ownService->processId()}};
    MessageLog daemonLog;
    clock->setTimeOfDay(QTime(10, 0, 56));
    clock->advance(5000); // the check at 10:01:01
    EXPECT_TRUE(ownPlayer->waitForFinished(kLongWaitMs));
    EXPECT_TRUE(ownService->waitForFinished(kLongWaitMs));
    for (const auto& ended : ending) {
        EXPECT_TRUE(daemonLog.mentions(QStringLiteral("ending process %1").arg(ended.pid)))
            << daemonLog.lines().join(QLatin1Char('\n')).toStdString();
        QFile endsLog(runtimePath(ended.program + QStringLiteral("-ends.log")));
        ASSERT_TRUE(endsLog.open(QIODevice::ReadOnly)) << ended.program.toStdString();
        const QByteArray kept = endsLog.readAll();
        EXPECT_TRUE(kept.contains(QStringLiteral("(process %1, started").arg(ended.pid).toLocal8Bit())
                    && kept.contains(QStringLiteral("ends: signal 15 (SIGTERM), sent by process %1")
                                         .arg(QCoreApplication::applicationPid())
                                         .toLocal8Bit()))
            << kept.constData();
    }
    EXPECT_TRUE(daemonLog.mentions(
        QStringLiteral("configuration program %1 runs with its window").arg(windowedConfigurator->processId())));
    EXPECT_EQ(windowedConfigurator->state(), QProcess::Running) << "the user's own configurator lives on";
    EXPECT_EQ(otherConfigurator->state(), QProcess::Running) << "another install's configurator lives on";
    EXPECT_EQ(otherSessionsPlayer->state(), QProcess::Running) << "another session's player lives on";
    EXPECT_EQ(otherSessionsService->state(), QProcess::Running) << "another session's service lives on";
    EXPECT_EQ(guard->watchState(), GuardProcess::kRestartedAfterSilence);
    ASSERT_TRUE(waitUntil([&] { return log_.pidsWith("started").size() == 1; }, kLongWaitMs));
    const QVector<process::ProcessEntry> running = process::ProcessTable::findByName(playerName);
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running.front().pid, log_.pidsWith("started").front()) << "the player the daemon started";
    if (foreignPlayer)
        EXPECT_EQ(foreignPlayer->state(), QProcess::Running) << "another user's player lives on";
    else
        std::cout << "[ SKIPPED ] the other user's player: needs root\n";

    connectPlayer();
    send(PlayerRecords::shortRecord(IpcFrame::kPlayerStarted));
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerStarted);
}

} // namespace
