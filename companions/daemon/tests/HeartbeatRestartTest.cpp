#include "GuardFixture.h"
#include "IpcFrame.h"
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

    // Runs a quiet stand-in (no log, no connection) as our child.
    QProcess* run(const QString& program, const QStringList& arguments = {})
    {
        auto* child = new QProcess;
        children_.append(child);
        QProcessEnvironment quiet = QProcessEnvironment::systemEnvironment();
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_LOG"));
        quiet.remove(QStringLiteral("ORVEXA_STANDIN_RECORDS"));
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

} // namespace

TEST_F(HeartbeatRestartTest, SilenceEndsTheUsersPlayerAndConfiguratorOnlyAndStartsThePlayer)
{
    startGuard(QTime(10, 0), processes_);
    connectPlayer();
    PlayerRecords::AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(PlayerRecords::allStartSettings(crash) + PlayerRecords::shortRecord(IpcFrame::kHeartbeat));
    clock->advance(3000); // the cycle finds no player, stops and arms the check

    // The same configurator installed elsewhere belongs to another install, even
    // when it is found first.
    QTemporaryDir elsewhere;
    const QString otherConfiguratorPath = elsewhere.filePath(setup.configuratorName);
    ASSERT_TRUE(QFile::copy(QStringLiteral(STANDIN_PATH), otherConfiguratorPath));
    QProcess* otherConfigurator = run(otherConfiguratorPath);
    QProcess* ownPlayer = run(playerPath());
    QProcess* ownConfigurator = run(configuratorPath_);
    QProcess* foreignPlayer = nullptr;
    if (::geteuid() == 0)
        foreignPlayer = run(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(kNobody),
                                                           QStringLiteral("--regid=%1").arg(kNobody),
                                                           QStringLiteral("--clear-groups"), playerPath()});
    const QString playerName = QFileInfo(playerPath()).fileName();
    ASSERT_TRUE(waitUntil([&] { return process::ProcessTable::findByName(playerName).size() == 1; }));

    clock->setTimeOfDay(QTime(10, 0, 56));
    clock->advance(5000); // the check at 10:01:01
    EXPECT_TRUE(ownPlayer->waitForFinished(kLongWaitMs));
    EXPECT_TRUE(ownConfigurator->waitForFinished(kLongWaitMs));
    EXPECT_EQ(otherConfigurator->state(), QProcess::Running) << "another install's configurator lives on";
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
