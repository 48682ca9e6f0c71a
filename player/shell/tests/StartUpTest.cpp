#include "LockFile.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A copy of the player in a folder of its own, with its home and runtime folder
// there too, so the lock and the data folder are the test's alone.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir().mkpath(home()));
        ASSERT_TRUE(QDir().mkpath(runtime()));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVEXA_PATH), program()));
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
    }

    void TearDown() override
    {
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(10000);
            delete child;
        }
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    QString home() const { return folder_.filePath(QStringLiteral("home")); }
    QString runtime() const { return folder_.filePath(QStringLiteral("run")); }
    QString program() const { return folder_.filePath(QStringLiteral("Orvexa")); }
    QString dataFolder() const { return home() + QStringLiteral("/Documents/KVLEDDataV5"); }

    QProcess* startPlayer()
    {
        auto* player = new QProcess;
        children_.append(player);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        player->setProcessEnvironment(environment);
        player->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player->start(program(), QStringList());
        player->waitForStarted(10000);
        return player;
    }

    // A checker stand-in beside the player that writes its pid to a file and waits.
    QString placeChecker()
    {
        const QString checker = folder_.filePath(QStringLiteral("KitInspector"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHECKER_STUB_PATH), checker));
        return folder_.filePath(QStringLiteral("checker.pid"));
    }

    QTemporaryDir folder_;
    QList<QProcess*> children_;
    QByteArray savedRuntime_;
};

} // namespace

TEST_F(PlayerFixture, ASecondPlayerEndsAtOnceWithCodeZero)
{
    QProcess* first = startPlayer();
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("orvexa"); }));

    QProcess* second = startPlayer();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(PlayerFixture, TheFlaggedCheckerRunsOnlyOnceTheDataFolderExists)
{
    placeChecker();
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Documents")));
    ASSERT_TRUE(QFile(home() + QStringLiteral("/Documents/validate.kvck")).open(QIODevice::WriteOnly));

    // First run: no data folder yet, so no checker; the main window then makes it.
    QProcess* firstRun = startPlayer();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(dataFolder()).isDir(); }));
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("checker.pid"))));
    firstRun->kill();
    firstRun->waitForFinished(10000);

    // Next run: the checker runs and holds the start until it ends.
    QDir(dataFolder() + QStringLiteral("/unnamed")).removeRecursively();
    startPlayer();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(folder_.filePath(QStringLiteral("checker.pid"))); }));
    EXPECT_FALSE(QFileInfo(dataFolder() + QStringLiteral("/unnamed")).exists()) << "the main window waits for the checker";
    QFile pidFile(folder_.filePath(QStringLiteral("checker.pid")));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    ASSERT_EQ(::kill(static_cast<pid_t>(pidFile.readAll().toLongLong()), SIGKILL), 0);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(dataFolder() + QStringLiteral("/unnamed")).isDir(); }));
}
