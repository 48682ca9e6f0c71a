#include "LockFile.h"
#include "PathConfigFile.h"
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
        // Players killed here leave their companions behind.
        for (const QString& companion : {QStringLiteral("KitInspector"), QStringLiteral("QuenmarV5")}) {
            if (const pid_t pid = companionPid(companion))
                ::kill(pid, SIGKILL);
        }
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(hangDeadlineMs());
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
        player->waitForStarted(hangDeadlineMs());
        return player;
    }

    // A stand-in for a companion beside the player; it writes "<name>.pid" and waits.
    void placeCompanion(const QString& name)
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(COMPANION_STUB_PATH), folder_.filePath(name)));
    }

    // The pid the companion wrote, beside itself or in the runtime folder, or 0 while it has not run.
    pid_t companionPid(const QString& name) const
    {
        for (const QString& folder : {folder_.path(), runtime()}) {
            QFile pidFile(folder + QLatin1Char('/') + name + QStringLiteral(".pid"));
            if (pidFile.open(QIODevice::ReadOnly))
                return static_cast<pid_t>(pidFile.readAll().toLongLong());
        }
        return 0;
    }

    QTemporaryDir folder_;
    QList<QProcess*> children_;
    QByteArray savedRuntime_;
};

} // namespace

TEST_F(PlayerFixture, ASecondPlayerEndsAtOnceWithCodeZero)
{
    placeCompanion(QStringLiteral("QuenmarV5"));
    QProcess* first = startPlayer();
    ASSERT_TRUE(waitUntil([] { return ipc::LockFile::isHeld("orvexa"); }));
    ASSERT_TRUE(waitUntil([&] { return companionPid(QStringLiteral("QuenmarV5")) != 0; }))
        << "the main window starts the configuration program";

    const pid_t configurator = companionPid(QStringLiteral("QuenmarV5"));
    // Ends at once; the limit only allows for a loaded machine.
    QProcess* second = startPlayer();
    ASSERT_TRUE(second->waitForFinished(hangDeadlineMs()));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(companionPid(QStringLiteral("QuenmarV5")), configurator) << "the second player starts nothing";
    EXPECT_EQ(::kill(configurator, 0), 0) << "and ends nothing";
}

TEST_F(PlayerFixture, TheFlaggedCheckerRunsOnlyOnceTheDataFolderExists)
{
    placeCompanion(QStringLiteral("KitInspector"));
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Documents")));
    ASSERT_TRUE(QFile(home() + QStringLiteral("/Documents/validate.kvck")).open(QIODevice::WriteOnly));

    // First run: no data folder yet, so no checker; the main window then makes it.
    QProcess* firstRun = startPlayer();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(dataFolder()).isDir(); }));
    EXPECT_EQ(companionPid(QStringLiteral("KitInspector")), 0);
    firstRun->kill();
    firstRun->waitForFinished(hangDeadlineMs());

    // Next run: the checker runs and holds the start until it ends.
    QDir(dataFolder() + QStringLiteral("/unnamed")).removeRecursively();
    startPlayer();
    ASSERT_TRUE(waitUntil([&] { return companionPid(QStringLiteral("KitInspector")) != 0; }));
    EXPECT_FALSE(QFileInfo(dataFolder() + QStringLiteral("/unnamed")).exists()) << "the main window waits for the checker";
    ASSERT_EQ(::kill(companionPid(QStringLiteral("KitInspector")), SIGKILL), 0);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(dataFolder() + QStringLiteral("/unnamed")).isDir(); }));
}

// The checker the player runs at its start reads in the player's language, as the
// one the menu starts does: told over its socket once it listens, the language the
// path file keeps, else simplified Chinese.
TEST_F(PlayerFixture, TheCheckerAtTheStartIsToldThePlayersLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_CHECKER_PATH), folder_.filePath(QStringLiteral("KitInspector"))));
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    ASSERT_TRUE(QFile(home() + QStringLiteral("/Documents/validate.kvck")).open(QIODevice::WriteOnly));
    const QString pathFile = dataFolder() + QStringLiteral("/kvcolorled.kvpth");
    const QString records = runtime() + QStringLiteral("/KitInspector.records");
    struct Case {
        int saved; // -1: no path file
        QByteArray record;
    };
    const Case cases[] = {
        {-1, QByteArray("\x12\x01\x00\x00", 4)},
        {0, QByteArray("\x12\x00\x00\x00", 4)},
        {2, QByteArray("\x12\x02\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        QFile::remove(records);
        QFile::remove(pathFile);
        if (c.saved >= 0) {
            ASSERT_TRUE(PathConfigFile::save(pathFile, c.saved, QString()));
        }
        QProcess* player = startPlayer();
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(records); })) << "the checker heard nothing";
        QFile heard(records);
        ASSERT_TRUE(heard.open(QIODevice::ReadOnly));
        EXPECT_EQ(heard.readAll().toHex().toStdString(), c.record.toHex().toStdString());
        // The checker ends once told; the player then goes on with its start.
        const pid_t checker = companionPid(QStringLiteral("KitInspector"));
        EXPECT_TRUE(waitUntil([&] { return ::kill(checker, 0) != 0; })) << "the checker did not end";
        QFile::remove(runtime() + QStringLiteral("/KitInspector.pid"));
        player->kill();
        player->waitForFinished(hangDeadlineMs());
    }
}
