// Each built program, and the configuration service waiting for a player that never
// comes, quit by SIGTERM at moments spread over its life: from its first tenths of a
// second, before it can quit as its own quit does, through its start to where it has
// settled. Every quit ends it as its own quit does: code 0, its own end said, and no
// file left half-written in its home or runtime folder.
#include "PrivateNamespaces.h"
#include "StartSettingsFile.h"
#include "StartedProcesses.h"
#include "TestApplication.h"
#include "WaitUntil.h"
#include "WatchFor.h"
#include "records/LEDGlobalData.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);

struct Subject {
    const char* program;
    QStringList arguments;
    // The runtime folder's files that show how far its start has come.
    const char* lock;
    const char* server; // nullptr for one that listens on none
};

// When the signal goes, by what the program has done, not by the clock, except for
// its first tenths of a second, where there is little to watch. No program takes a
// signal before its own code runs: none goes before it holds its quit signals back.
enum class Moment { Held, At50ms, At120ms, At190ms, Logging, LockTaken, Serving, Settled, LongSettled };
constexpr Moment kMoments[] = {Moment::Held,    Moment::At50ms,    Moment::At120ms,
                               Moment::At190ms, Moment::Logging,   Moment::LockTaken,
                               Moment::Serving, Moment::Settled,   Moment::LongSettled};

const char* nameOf(Moment moment)
{
    static const char* const kNames[] = {"once it holds or catches its quit signals", "50 ms after its start",
                                         "120 ms after its start",        "190 ms after its start",
                                         "once its ends log is open",     "once its lock is taken",
                                         "once it serves",                "once it has settled",
                                         "long after it settled"};
    return kNames[static_cast<int>(moment)];
}

// One user session per quit: a home and a runtime folder of its own, and one log.
class QuitRun {
public:
    explicit QuitRun(const Subject& subject) : subject_(subject)
    {
        // The daemon starts no player of its own here: only the daemon is quit.
        LEDGlobalData settings;
        settings.AutoStart = false;
        settings.CrashAutoStart = false;
        const QString data = home_.filePath(QStringLiteral("Documents/KVLEDDataV5"));
        QDir().mkpath(data);
        StartSettingsFile::save(data + QStringLiteral("/startcfg.kvsetting"), settings);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(logPath());
    }

    bool start()
    {
        process_.start(kProgramDir + QLatin1Char('/') + QLatin1String(subject_.program), subject_.arguments);
        started_.start();
        return process_.waitForStarted(kLongWaitMs);
    }

    // Waits until the moment has come; false when it never does.
    bool reach(Moment moment)
    {
        switch (moment) {
        case Moment::Held:
            return waitUntil([&] { return takesQuitSignals(); }, kLongWaitMs);
        case Moment::At50ms:
            return reach(Moment::Held) && afterStart(50);
        case Moment::At120ms:
            return reach(Moment::Held) && afterStart(120);
        case Moment::At190ms:
            return reach(Moment::Held) && afterStart(190);
        case Moment::Logging:
            return waitUntil([&] { return inRuntime(QLatin1String(subject_.program) + "-ends.log"); }, kLongWaitMs);
        case Moment::LockTaken:
            return waitUntil([&] { return inRuntime(QString::fromLatin1(subject_.lock) + ".lock"); }, kLongWaitMs);
        case Moment::Serving:
            return reach(Moment::LockTaken)
                && (!subject_.server || waitUntil([&] { return inRuntime(subject_.server); }, kLongWaitMs));
        case Moment::Settled:
            return reach(Moment::Serving) && quietFor(1000);
        case Moment::LongSettled:
            return reach(Moment::Settled) && quietFor(3000);
        }
        return false;
    }

    void quit() { ::kill(static_cast<pid_t>(process_.processId()), SIGTERM); }
    bool ended() { return process_.waitForFinished(kLongWaitMs); }
    const QProcess& process() const { return process_; }

    QByteArray log() const { return read(logPath()); }
    QByteArray endsLog() const
    {
        return read(runtime_.filePath(QLatin1String(subject_.program) + QStringLiteral("-ends.log")));
    }

    // Files a save begun and never finished: a save's temporary beside its target
    // (the target's name and six letters or digits), or a part of one.
    QStringList halfWritten() const
    {
        static const QRegularExpression temporary(QStringLiteral("^\\.?[^.]+\\..+\\.[A-Za-z0-9]{6}$|\\.part$"));
        QStringList found;
        for (const QString& root : {home_.path(), runtime_.path()}) {
            QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                if (temporary.match(QFileInfo(path).fileName()).hasMatch())
                    found << path;
            }
        }
        return found;
    }

private:
    bool afterStart(int ms)
    {
        const qint64 left = ms - started_.elapsed();
        if (left > 0)
            watchFor(static_cast<int>(left));
        return true;
    }

    bool inRuntime(const QString& name) const { return QFileInfo::exists(runtime_.filePath(name)); }

    // Whether its main thread holds SIGTERM back or catches it, as the kernel shows
    // it: from then on a SIGTERM reaches the program's own quit. Held alone is over
    // in a moment once its quit signals are handed on, and a busy machine may let
    // the whole moment pass between two looks.
    bool takesQuitSignals() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        bool takes = false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigBlk:") || line.startsWith("SigCgt:"))
                takes = takes || ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1);
        }
        return takes;
    }

    // Its log has not grown for ms: its start is done, whatever it logged.
    bool quietFor(int ms) const
    {
        qint64 size = -1;
        QElapsedTimer quiet;
        return waitUntil(
            [&] {
                const qint64 now = QFileInfo(logPath()).size();
                if (now != size) {
                    size = now;
                    quiet.start();
                }
                return quiet.elapsed() >= ms;
            },
            kLongWaitMs);
    }

    QString logPath() const { return home_.filePath(QStringLiteral("program.log")); }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const Subject subject_;
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QProcess process_;
    QElapsedTimer started_;
};

class QuitAtAnyMomentSystemTest : public ::testing::TestWithParam<Subject> {
protected:
    void SetUp() override
    {
        ensureApplication();
        const QString unavailable = privateNamespacesUnavailableReason();
        if (!unavailable.isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
    }

    // What the program started (the player's service and daemon) goes with each run.
    void TearDown() override { killProcessesStartedHere(0); }
};

TEST_P(QuitAtAnyMomentSystemTest, EachQuitEndsItAsItsOwnQuitWithNothingHalfWritten)
{
    const Subject& subject = GetParam();
    for (const Moment moment : kMoments) {
        SCOPED_TRACE(nameOf(moment));
        QuitRun run(subject);
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(run.reach(moment)) << run.log().constData();
        run.quit();
        ASSERT_TRUE(run.ended()) << run.log().constData();
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit) << run.endsLog().constData();
        EXPECT_EQ(run.process().exitCode(), 0) << run.log().constData();
        EXPECT_TRUE(run.endsLog().contains("its event loop ended")) << run.endsLog().constData();
        EXPECT_FALSE(run.endsLog().contains("ends: signal 15 (SIGTERM), sent by process " + QByteArray::number(getpid())
                                             + " of user 0\n"))
            << "ended by the signal itself: " << run.endsLog().constData();
        // What it started, ended gracefully, so that their files are whole too.
        ::kill(-1, SIGTERM);
        EXPECT_TRUE(killProcessesStartedHere(0));
        EXPECT_EQ(run.halfWritten(), QStringList()) << run.log().constData();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, QuitAtAnyMomentSystemTest,
    ::testing::Values(Subject{"Orvexa", {}, "orvexa", "LedScreenServer"}, Subject{"QuenmarV5", {}, "QuenmarV5", nullptr},
                      Subject{"QuenmarV5", {QStringLiteral("start")}, "QuenmarV5", nullptr},
                      Subject{"OrvexaDeamonV5", {}, "OrvexaDeamonV5", "DaemonServer"},
                      Subject{"KitInspector", {}, "KitInspector", nullptr}),
    [](const ::testing::TestParamInfo<Subject>& info) {
        return std::string(info.param.program) + (info.param.arguments.isEmpty() ? "" : "Service");
    });

} // namespace
