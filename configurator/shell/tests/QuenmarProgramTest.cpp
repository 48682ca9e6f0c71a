#include "LocalServer.h"
#include "LockFile.h"
#include "PlayerLinkFrame.h"

#include "TestApplication.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The real program, started as the player starts it or as an operator does.
class QuenmarProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            p->kill();
            p->waitForFinished(kLongWaitMs);
            delete p;
        }
    }

    QProcess* start(const QStringList& arguments)
    {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QUENMAR_PROGRAM, arguments);
        started.append(process);
        return process;
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QList<QProcess*> started;
};

TEST_F(QuenmarProgramTest, ASecondCopyLeavesAtOnceAndANewOneStartsAfterAKill)
{
    QProcess* first = start({});
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    QProcess* second = start({"start"});
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(second->waitForFinished(kLongWaitMs));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_LT(took.elapsed(), 1000);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    ASSERT_TRUE(first->waitForFinished(kLongWaitMs));
    QProcess* third = start({"end"});
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    EXPECT_EQ(third->state(), QProcess::Running);
}

TEST_F(QuenmarProgramTest, StartModeReportsItsWorkingModeAndAnswersTheVersion)
{
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    start({"start"});
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = player.nextPendingConnection();
    QElapsedTimer sinceLink;
    sinceLink.start();
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
    const QByteArray unasked = link->read(PlayerLinkFrame::kSize);
    EXPECT_EQ(static_cast<quint8>(unasked[0]), 0xA0);
    // Due 500 ms after start-up, at once when the wait for the player took longer;
    // the margin is for a loaded machine.
    EXPECT_LT(sinceLink.elapsed(), 1500);

    QByteArray request(PlayerLinkFrame::kSize, '\0');
    request[0] = 0x22;
    link->write(request);
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
    const QByteArray version = link->read(PlayerLinkFrame::kSize);
    EXPECT_EQ(version, PlayerLinkFrame::versionReply(unasked[1]));
}

TEST_F(QuenmarProgramTest, StartedBeforeThePlayerItLinksOnceTheServerAppears)
{
    QProcess* quenmar = start({"start"});
    // Holding the lock, it has reached its wait for the player.
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("QuenmarV5"); }, kLongWaitMs));
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    EXPECT_EQ(quenmar->state(), QProcess::Running);
}

TEST_F(QuenmarProgramTest, AfterThePlayerLeavesItKeepsRunning)
{
    localsocket::LocalServer player;
    ASSERT_TRUE(player.listenOn("LedScreenServer"));
    QProcess* quenmar = start({"start"});
    ASSERT_TRUE(waitUntil([&player] { return player.hasPendingConnections(); }, kLongWaitMs));
    QLocalSocket* link = player.nextPendingConnection();
    ASSERT_TRUE(waitUntil([link] { return link->bytesAvailable() >= PlayerLinkFrame::kSize; }, kLongWaitMs));
    link->disconnectFromServer();
    // A second copy still finds the first one there, and leaves.
    QProcess* second = start({"start"});
    ASSERT_TRUE(second->waitForFinished(kLongWaitMs));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(quenmar->state(), QProcess::Running);
    EXPECT_FALSE(player.hasPendingConnections());
}
