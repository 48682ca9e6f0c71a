// Two desktop sessions of one user on one installation, each with the built player,
// its configuration service and its daemon, and in the first a configurator the
// user opened with its window. The player's starts and exits in one session end
// nothing of the other's and leave the windowed configurator to its work; a player
// killed outright leaves no service behind that would keep the next one's from
// linking, and one that quits leaves its service to end by itself. Two homes on that installation each keep their own settings and play log.
#include "LockFile.h"
#include "ProcessFunctions.h"
#include "ProcessTable.h"
#include "RuntimeDirectory.h"
#include "SavedSession.h"
#include "StartSettingsFile.h"
#include "StartedProcesses.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "archive/DataFolder.h"
#include "records/LEDGlobalData.h"
#include "records/LedSysConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>
#include <utility>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
// What the configuration service logs for the player's version request, the first
// command the player sends once the service has linked.
const QByteArray kLinked = "player command 34";

// One desktop session: a home and a runtime folder of its own; what its programs
// write goes to one log file.
class Session {
public:
    ~Session() { qDeleteAll(started_); }

    QProcess* start(const QString& program, const QStringList& arguments = {})
    {
        auto* process = new QProcess;
        started_.append(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The configurator logs each record of the player (kLinked) only when asked.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvexa.configurator.commands.debug=true"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(home_.filePath(QStringLiteral("programs.log")), QIODevice::Append);
        process->start(kProgramDir + QLatin1Char('/') + program, arguments);
        EXPECT_TRUE(process->waitForStarted(kLongWaitMs));
        return process;
    }

    QByteArray log() const { return read(home_.filePath(QStringLiteral("programs.log"))); }
    QByteArray endsLog(const char* program) const
    {
        return read(runtime_.filePath(QString::fromLatin1(program) + QStringLiteral("-ends.log")));
    }

    // The configuration service of this session, as the process list shows it; 0 when none runs.
    qint64 service() const
    {
        return inSession([] {
            for (const process::ProcessEntry& entry : process::ProcessTable::findByName(QStringLiteral("QuenmarV5")))
                if (process::runsAsService(entry))
                    return entry.pid;
            return qint64(0);
        });
    }
    bool holds(const char* lock) const
    {
        return inSession([lock] { return ipc::LockFile::isHeld(lock); });
    }
    // Whether a local server of the name has its socket file in the runtime folder.
    bool serves(const char* server) const
    {
        return inSession([server] { return QFileInfo::exists(QString::fromStdString(ipc::runtimeDirectory() + server)); });
    }
    QString home() const { return home_.path(); }

private:
    // What the function finds with this session's runtime folder for the test's own.
    template <typename Function>
    decltype(std::declval<Function>()()) inSession(Function function) const
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        const auto found = function();
        qputenv("XDG_RUNTIME_DIR", saved);
        return found;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QList<QProcess*> started_;
};

class SessionsSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        if (geteuid() != 0)
            GTEST_SKIP() << "runs in namespaces of its own, which needs root";
        if (qEnvironmentVariableIsEmpty("ORVEXA_PRIVATE_NAMESPACES") || getpid() != 1)
            GTEST_SKIP() << "runs in namespaces of its own: start it through ctest (in-private-namespaces.sh)";
    }

    // The daemons the players started, and whatever else is left, go with the test.
    void TearDown() override { killProcessesStartedHere(0); }
};

TEST_F(SessionsSystemTest, NeitherSessionEndsTheOthersProgramsNorAWindowedConfigurator)
{
    Session first;
    Session second;
    QProcess* windowed = first.start(QStringLiteral("QuenmarV5"));
    ASSERT_TRUE(waitUntil([&] { return first.holds("QuenmarV5"); }, kLongWaitMs)) << first.log().constData();
    QProcess* secondPlayer = second.start(QStringLiteral("Orvexa"));
    ASSERT_TRUE(waitUntil([&] { return second.service() != 0 && second.log().contains(kLinked); }, kLongWaitMs))
        << second.log().constData();
    const qint64 secondService = second.service();

    // The user of the first session starts and quits the player twice meanwhile.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        QProcess* player = first.start(QStringLiteral("Orvexa"));
        ASSERT_TRUE(waitUntil([&] { return first.log().count("left to its work") == run; }, kLongWaitMs))
            << first.log().constData();
        ASSERT_TRUE(waitUntil([&] { return first.holds("orvexa"); }, kLongWaitMs));
        ASSERT_EQ(::kill(static_cast<pid_t>(player->processId()), SIGTERM), 0);
        ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
        EXPECT_EQ(player->exitCode(), 0);
        EXPECT_EQ(windowed->state(), QProcess::Running) << "the user's own configurator lives on";
        EXPECT_EQ(secondPlayer->state(), QProcess::Running) << "the other session's player lives on";
        EXPECT_EQ(second.service(), secondService) << "and so does its service";
    }
    EXPECT_FALSE(first.endsLog("QuenmarV5").contains("signal")) << "nobody signalled the windowed configurator";

    // The second session's player is killed outright, then started again: its earlier
    // service is gone, and the new player's service links.
    ASSERT_EQ(::kill(static_cast<pid_t>(secondPlayer->processId()), SIGKILL), 0);
    ASSERT_TRUE(secondPlayer->waitForFinished(kLongWaitMs));
    second.start(QStringLiteral("Orvexa"));
    ASSERT_TRUE(waitUntil(
        [&] {
            const qint64 now = second.service();
            return now != 0 && now != secondService && second.log().count(kLinked) == 2;
        },
        kLongWaitMs))
        << second.log().constData();
    const QByteArray ends = second.endsLog("QuenmarV5");
    EXPECT_TRUE(ends.contains(QStringLiteral("(process %1, started").arg(secondService).toLatin1()))
        << "the earlier service said why it ended: " << ends.constData();
    EXPECT_EQ(windowed->state(), QProcess::Running);
}

// A normal quit of the player leaves its service the time to end by itself: the
// player sends it no signal, and the service's ends log gives one reason, its own.
TEST_F(SessionsSystemTest, APlayersQuitLetsItsServiceEndByItself)
{
    Session session;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        QProcess* player = session.start(QStringLiteral("Orvexa"));
        ASSERT_TRUE(waitUntil([&] { return session.service() != 0 && session.log().count(kLinked) == run; },
                              kLongWaitMs))
            << session.log().constData();
        const qint64 service = session.service();
        // Held still until the player has let go of it (its server gone), so that
        // it is surely there when the player comes to end it; then let go on.
        ASSERT_EQ(::kill(static_cast<pid_t>(service), SIGSTOP), 0);
        ASSERT_EQ(::kill(static_cast<pid_t>(player->processId()), SIGTERM), 0);
        const bool letGo = waitUntil([&] { return !session.serves("LedScreenServer"); }, kLongWaitMs);
        ASSERT_EQ(::kill(static_cast<pid_t>(service), SIGCONT), 0);
        ASSERT_TRUE(letGo);
        ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
        EXPECT_EQ(player->exitCode(), 0);
        EXPECT_FALSE(session.log().contains(QStringLiteral("ending process %1").arg(service).toLatin1()))
            << session.log().constData();
        const QByteArray serviceLine = QStringLiteral("(process %1, started").arg(service).toLatin1();
        QList<QByteArray> reasons;
        ASSERT_TRUE(waitUntil(
            [&] {
                reasons.clear();
                for (const QByteArray& line : session.endsLog("QuenmarV5").split('\n'))
                    if (line.contains(serviceLine))
                        reasons.append(line);
                return !reasons.isEmpty();
            },
            kLongWaitMs));
        EXPECT_EQ(reasons.size(), 1) << session.endsLog("QuenmarV5").constData();
        EXPECT_TRUE(reasons.value(0).contains("ends: its event loop ended")) << reasons.value(0).constData();
    }
}

const SavedSession::Screen kScreen{QPoint(0, 0), QSize(64, 32), QRect(0, 0, 64, 32), {}, {}};

// The files an earlier day left in home: the project, played at start with the
// play log on into playLogFolder, and the user's system configuration with
// frame period framePeriod. Empty when written, else what failed.
QString writeEarlierDay(const QString& home, const QString& playLogFolder, int framePeriod)
{
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    QString failed = SavedSession::write(kScreen, QString());
    const QString settingsPath = getDataDirPath() + QLatin1String(StartSettingsFile::kFileName);
    LEDGlobalData settings;
    if (failed.isEmpty())
        failed = StartSettingsFile::load(settingsPath, settings);
    settings.mEnblelayerlog = true;
    settings.mplayerlogpath = playLogFolder;
    if (failed.isEmpty() && !StartSettingsFile::save(settingsPath, settings))
        failed = QStringLiteral("cannot write ") + settingsPath;
    qputenv("HOME", saved);
    const QString config = QDir(home).filePath(QStringLiteral(".config/Orvexa/Orvexa.cfg"));
    LedSysConfig system;
    system.mFrequency = framePeriod;
    if (failed.isEmpty() && !(QDir().mkpath(QFileInfo(config).path()) && system.save(config)))
        failed = QStringLiteral("cannot write ") + config;
    return failed;
}

QStringList playLogs(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("REC_*.log")}, QDir::Files);
}

// Two users (two homes, two runtime folders) run the player of one build folder at
// once, each playing with the play log on: each one's play log is written into its
// own folder, and each one's system configuration stays its own file in its own
// configuration folder, with its own values and only its own folders.
TEST_F(SessionsSystemTest, TwoHomesOnOneInstallationKeepTheirOwnSettingsAndPlayLogs)
{
    Session sessions[2];
    const int framePeriods[2] = {40, 50};
    QString logFolders[2];
    QProcess* players[2] = {};
    for (int i = 0; i < 2; ++i) {
        logFolders[i] = QDir(sessions[i].home()).filePath(QStringLiteral("plays"));
        const QString written = writeEarlierDay(sessions[i].home(), logFolders[i], framePeriods[i]);
        ASSERT_TRUE(written.isEmpty()) << written.toStdString();
    }
    for (int i = 0; i < 2; ++i)
        players[i] = sessions[i].start(QStringLiteral("Orvexa"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waitUntil([&] { return !playLogs(logFolders[i]).isEmpty(); }, kLongWaitMs))
            << "no play log in " << logFolders[i].toStdString() << "\n" << sessions[i].log().constData();
    }
    // Each quits as at its exit, which writes its system configuration; one after
    // the other, so that a shared file would end with the second one's values.
    for (QProcess* player : players) {
        ASSERT_EQ(::kill(static_cast<pid_t>(player->processId()), SIGTERM), 0);
        ASSERT_TRUE(player->waitForFinished(kLongWaitMs));
    }

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString other = sessions[1 - i].home();
        const QString config = QDir(sessions[i].home()).filePath(QStringLiteral(".config/Orvexa/Orvexa.cfg"));
        LedSysConfig saved;
        ASSERT_TRUE(saved.load(config)) << "no system configuration of its own at " << config.toStdString();
        EXPECT_EQ(saved.mFrequency, framePeriods[i]);
        EXPECT_EQ(QDir::cleanPath(saved.mplayerlogpath), logFolders[i]);
        for (const std::string& path :
             {saved.LoadPath, saved.copyPath, saved.ScreenIDPlayPath, saved.recordInfo.outputPath})
            EXPECT_FALSE(QString::fromStdString(path).startsWith(other)) << path << " leads into the other home";
    }
    // Nothing of theirs went beside the program, where another user would read it.
    QFile beside(kProgramDir + QStringLiteral("/Orvexa.cfg"));
    if (beside.open(QIODevice::ReadOnly)) {
        const QByteArray text = beside.readAll();
        for (const Session& session : sessions)
            EXPECT_FALSE(text.contains(QFile::encodeName(session.home()))) << beside.fileName().toStdString();
    }
}

} // namespace
