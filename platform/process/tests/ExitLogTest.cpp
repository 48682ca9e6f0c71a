#include "ExitLog.h"
#include "LogTimeStamp.h"
#include "TemporaryRuntimeDir.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The probe, run with its standard output and error on pipes; no core file. The
// error pipe may have no reader from the start, as when the one who read it is gone;
// ignoredSignal, when given, is ignored from its start, as nohup does.
class Probe {
public:
    explicit Probe(const char* how, bool errorReaderGone = false, int ignoredSignal = 0)
    {
        int out[2];
        int err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0)
            return;
        if (errorReaderGone) {
            ::close(err[0]);
            err[0] = -1;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            // Whatever the test itself was started with (nohup).
            for (const int quit : {SIGTERM, SIGINT, SIGHUP})
                ::signal(quit, quit == ignoredSignal ? SIG_IGN : SIG_DFL);
            ::execl(EXIT_LOG_PROBE_PATH, EXIT_LOG_PROBE_PATH, how, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Probe()
    {
        if (pid_ > 0 && status_ < 0)
            ::kill(pid_, SIGKILL), finish();
        ::close(out_);
        if (err_ >= 0)
            ::close(err_);
    }

    pid_t pid() const { return pid_; }
    // Waits for its first line on standard output.
    std::string firstLine()
    {
        std::string line;
        char c;
        while (::read(out_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    // Sends it signal once it has said it is ready; none for 0.
    void signalOnceReady(int signal)
    {
        if (signal == 0)
            return;
        ASSERT_EQ(firstLine(), "ready");
        ASSERT_EQ(::kill(pid_, signal), 0);
    }
    // Waits for its end; what it wrote on standard error.
    std::string finish()
    {
        std::string text;
        char buffer[512];
        for (ssize_t n; err_ >= 0 && (n = ::read(err_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, size_t(n));
        ::waitpid(pid_, &status_, 0);
        return text;
    }
    int status() const { return status_; }
    int errorDescriptor() const { return err_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
};

// What was said, without the time each line starts with.
std::string untimed(const std::string& said)
{
    static const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "),
                                         QRegularExpression::MultilineOption);
    return QString::fromStdString(said).remove(time).toStdString();
}

// Each line of text starts with the local time it was written, as the program log
// writes it, and that time, read back, lies from before to after (to the second).
void expectTimedBetween(const std::string& text, const QDateTime& before, const QDateTime& after)
{
    const QLatin1String format(process::LogTimeStamp::kFormat);
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        const QDateTime time = QDateTime::fromString(line.left(format.size()), format);
        ASSERT_TRUE(time.isValid() && line.mid(format.size(), 1) == QLatin1String(" ")) << line.toStdString();
        EXPECT_GE(time.toSecsSinceEpoch(), before.toSecsSinceEpoch()) << line.toStdString();
        EXPECT_LE(time.toSecsSinceEpoch(), after.toSecsSinceEpoch()) << line.toStdString();
    }
}

// The local time zone of the test and of the programs it starts, for a scope.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
        : saved_(qgetenv("TZ"))
        , wasSet_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~TimeZone()
    {
        if (wasSet_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    const QByteArray saved_;
    const bool wasSet_;
};

// What the probe says when a SIGTERM of this process ends it as its own quit does.
std::string endedByThisProcessSigterm()
{
    return "Probe ends: signal 15 (SIGTERM), sent by process " + std::to_string(::getpid()) + " of user "
        + std::to_string(::getuid()) + ": it quits as its own quit does\nProbe ends: its event loop ended (code 0)\n";
}

} // namespace

TEST(ExitLog, EveryEndOfTheProgramLeavesItsReasonAndEndsAsItWouldHave)
{
    TemporaryRuntimeDir runtime;
    const struct {
        const char* how;
        const char* said;
        int signal; // that ended it, or 0
        int code;   // its exit code when no signal ended it
    } cases[] = {
        {"return", "Probe ends: it was asked to\n", 0, 0},
        {"exit", "Probe ends: exit() was called before its normal end\n", 0, 3},
        {"segv", "Probe ends: signal 11 (SIGSEGV)\n", SIGSEGV, 0},
        {"throw", "Probe ends: terminate called: nobody catches this\nProbe ends: signal 6 (SIGABRT), raised by the program itself\n",
         SIGABRT, 0},
    };
    for (const auto& c : cases) {
        Probe probe(c.how);
        ASSERT_GT(probe.pid(), 0);
        EXPECT_EQ(untimed(probe.finish()), c.said) << c.how;
        if (c.signal) {
            EXPECT_TRUE(WIFSIGNALED(probe.status()) && WTERMSIG(probe.status()) == c.signal) << c.how;
        } else {
            EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == c.code) << c.how;
        }
    }
}

TEST(ExitLog, ASignalFromAnotherProcessNamesTheSenderAndStillEndsTheProgram)
{
    TemporaryRuntimeDir runtime;
    for (const int signal : {SIGTERM, SIGHUP, SIGPIPE, SIGSEGV}) {
        Probe probe("wait");
        ASSERT_EQ(probe.firstLine(), "ready");
        ASSERT_EQ(::kill(probe.pid(), signal), 0);
        const std::string expected = "Probe ends: signal " + std::to_string(signal) + " (SIG" + sigabbrev_np(signal)
            + "), sent by process " + std::to_string(::getpid()) + " of user " + std::to_string(::getuid()) + "\n";
        EXPECT_EQ(untimed(probe.finish()), expected);
        EXPECT_TRUE(WIFSIGNALED(probe.status()) && WTERMSIG(probe.status()) == signal) << signal;
    }
}

// Each line starts with the local time it was written, as the program log's lines
// do, on standard error and in the file: at a signal as at a normal end, in a time
// zone ahead of UTC, behind it or in it.
TEST(ExitLog, EachLineStartsWithTheLocalTimeItWasWritten)
{
    TemporaryRuntimeDir runtime;
    const QString path = runtime.filePath(QStringLiteral("Probe-ends.log"));
    const struct {
        const char* zone;
        const char* how;
        int signal; // sent once it is ready, and that ends it; 0: none
    } cases[] = {
        {"<+0530>-5:30", "return", 0},
        {"<-10>10", "wait", SIGTERM},
        {"<+14>-14", "throw", 0},
        {"UTC0", "exit", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " in " + c.zone);
        const TimeZone zone(c.zone);
        QFile::remove(path);
        const QDateTime before = QDateTime::currentDateTime();
        Probe probe(c.how);
        ASSERT_GT(probe.pid(), 0);
        probe.signalOnceReady(c.signal);
        const std::string said = probe.finish();
        const QDateTime after = QDateTime::currentDateTime();
        expectTimedBetween(said, before, after);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        expectTimedBetween(file.readAll().toStdString(), before, after);
    }
}

// Standard error that leads nowhere loses nothing: every end is in the file of the
// runtime folder, with the process, and the program still ends as it would have.
TEST(ExitLog, WithNoReaderOfStandardErrorTheFileKeepsTheReasonAndTheEndIsUnchanged)
{
    TemporaryRuntimeDir runtime;
    const QString path = runtime.filePath(QStringLiteral("Probe-ends.log"));
    const struct {
        const char* how;
        int signal; // sent once it is ready, and that ends it; 0: none
        const char* said;
    } cases[] = {
        {"return", 0, "it was asked to"},
        {"wait", SIGTERM, "signal 15 (SIGTERM), sent by process "},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        Probe probe(c.how, true);
        ASSERT_GT(probe.pid(), 0);
        probe.signalOnceReady(c.signal);
        probe.finish();
        if (c.signal) {
            EXPECT_TRUE(WIFSIGNALED(probe.status()) && WTERMSIG(probe.status()) == c.signal) << c.how;
        } else {
            EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0) << c.how;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.how;
        const std::string kept = untimed(file.readAll().toStdString());
        const std::string lead = "Probe (process " + std::to_string(probe.pid()) + ", started ";
        EXPECT_EQ(kept.rfind(lead, 0), 0u) << kept;
        EXPECT_NE(kept.find(std::string(") ends: ") + c.said), std::string::npos) << kept;
        EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 1) << kept;
    }
}

// Whatever stands under the file's name in the runtime folder, the program ends as
// it would have and says why on standard error; only a plain file of its own user
// is written, made private; one refused is said once, with the reason. A FIFO
// never holds it in open(), with a reader or not.
TEST(ExitLog, OnlyAPlainFileOfTheUserTakesTheLinesAndItIsMadePrivate)
{
    TemporaryRuntimeDir runtime;
    const QString path = runtime.filePath(QStringLiteral("Probe-ends.log"));
    const QByteArray name = QFile::encodeName(path);
    const QString target = runtime.filePath(QStringLiteral("elsewhere"));
    int fifoReader = -1;
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool written;
        bool needsRoot;
        std::string refusal; // said on standard error when not written
    };
    const Case cases[] = {
        {"a file of mode 0644", [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(::chmod(name.constData(), 0644), 0);
         }, true, false, ""},
        {"a FIFO nobody reads", [&] { ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); }, false, false, "is a FIFO"},
        {"a FIFO with a reader", [&] {
             ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
             fifoReader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(fifoReader, 0);
         }, false, false, "is a FIFO"},
        {"a link to a file of the user", [&] {
             QFile file(target);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
         }, false, false, "is a symbolic link"},
        {"a hard link to a file of the user", [&] {
             QFile file(target);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(::link(QFile::encodeName(target).constData(), name.constData()), 0);
         }, false, false, "has another name (a hard link)"},
        {"another user's file", [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
         }, false, true, "belongs to user 65534"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        ::unlink(name.constData());
        QFile::remove(target);
        c.prepare();
        Probe probe("return");
        ASSERT_GT(probe.pid(), 0);
        const std::string refused
            = c.written ? "" : "Probe: its ends log is not written: " + name.toStdString() + " " + c.refusal + "\n";
        EXPECT_EQ(untimed(probe.finish()), refused + "Probe ends: it was asked to\n") << "said once, with why";
        EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
        struct stat st {};
        ASSERT_EQ(::lstat(name.constData(), &st), 0);
        if (c.written) {
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().contains(") ends: it was asked to\n"));
        } else if (S_ISREG(st.st_mode)) {
            EXPECT_EQ(st.st_size, 0) << "the other user's file is left as it was";
        }
        if (fifoReader >= 0) {
            char byte;
            EXPECT_LE(::read(fifoReader, &byte, 1), 0) << "nothing went into the FIFO";
            ::close(fifoReader);
            fifoReader = -1;
        }
        QFile link(target);
        EXPECT_TRUE(!link.exists() || link.size() == 0) << "nothing went where the link leads";
    }
}

// Losing the X display ends a Qt program through exit() from inside Qt: the ends
// log and standard error say that the connection broke, and the program's last
// work ran before the end.
TEST(DisplayLoss, TheBrokenConnectionIsTheReasonAndTheLastWorkIsDone)
{
    TemporaryRuntimeDir runtime;
    XvfbServer server(320, 240);
    ASSERT_FALSE(server.display().isEmpty()) << server.error().toStdString();
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    Probe probe("display");
    qputenv("DISPLAY", savedDisplay);
    qputenv("QT_QPA_PLATFORM", savedPlatform);
    ASSERT_EQ(probe.firstLine(), "ready");

    ASSERT_EQ(::kill(static_cast<pid_t>(server.processId()), SIGKILL), 0);
    EXPECT_EQ(probe.firstLine(), "saved");
    const std::string said = probe.finish();
    EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) != 0) << said;
    EXPECT_NE(said.find("Probe ends: The X11 connection broke"), std::string::npos) << said;
    EXPECT_EQ(said.find("exit() was called"), std::string::npos) << said;
    QFile file(runtime.filePath(QStringLiteral("Probe-ends.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    EXPECT_TRUE(kept.contains(") ends: The X11 connection broke")) << kept.toStdString();
    EXPECT_EQ(kept.count('\n'), 1) << kept.toStdString();
}

// The one who kills a program records it in the program's own file, which the
// program can no longer do.
TEST(ExitLog, AnEndRecordedForAKilledProgramGoesToItsFile)
{
    TemporaryRuntimeDir runtime;
    const TimeZone zone("<-0330>3:30");
    const QString path = runtime.filePath(QStringLiteral("Probe-ends.log"));
    const QDateTime before = QDateTime::currentDateTime();
    process::ExitLog::recordEnd(QStringLiteral("Probe"), 4321, QStringLiteral("killed (SIGKILL) by process 1"));
    process::ExitLog::recordEnd(QStringLiteral("Probe"), 4322, QStringLiteral("killed again"));
    const QDateTime after = QDateTime::currentDateTime();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string kept = file.readAll().toStdString();
    EXPECT_EQ(untimed(kept), "Probe (process 4321) ends: killed (SIGKILL) by process 1\n"
                             "Probe (process 4322) ends: killed again\n");
    expectTimedBetween(kept, before, after);
    EXPECT_EQ(file.permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther | QFile::WriteGroup), 0);
}

// A quit signal ends the program as its own quit does: said with its sender, then
// the normal end. One more while the quit is under way ends it at once, said too.
TEST(QuitSignals, AQuitSignalEndsTheProgramAsItsQuitAndASecondOneAtOnce)
{
    TemporaryRuntimeDir runtime;
    const std::string sender = ", sent by process " + std::to_string(::getpid()) + " of user "
        + std::to_string(::getuid());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string name = std::string("signal ") + std::to_string(signal) + " (SIG" + sigabbrev_np(signal) + ")";
        {
            Probe probe("quit");
            ASSERT_EQ(probe.firstLine(), "ready");
            ASSERT_EQ(::kill(probe.pid(), signal), 0);
            EXPECT_EQ(untimed(probe.finish()), "Probe ends: " + name + sender + ": it quits as its own quit does\n"
                                               "Probe ends: its event loop ended (code 0)\n");
            EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
        }
        {
            Probe probe("stay");
            ASSERT_EQ(probe.firstLine(), "ready");
            ASSERT_EQ(::kill(probe.pid(), signal), 0);
            // Its quit is under way once it has said so; then one more.
            std::string said;
            char c;
            while (said.find('\n') == std::string::npos && ::read(probe.errorDescriptor(), &c, 1) == 1)
                said += c;
            EXPECT_EQ(untimed(said), "Probe ends: " + name + sender + ": it quits as its own quit does\n");
            ASSERT_EQ(::kill(probe.pid(), signal), 0);
            EXPECT_EQ(untimed(probe.finish()), "Probe ends: " + name + sender + "\n");
            EXPECT_TRUE(WIFSIGNALED(probe.status()) && WTERMSIG(probe.status()) == signal);
        }
    }
}

// A quit signal while the start waits in a box of its own: the box ends, and so does
// the next one the start opens; the program quits as its own quit does.
TEST(QuitSignals, AQuitDuringTheStartEndsItsBoxesAndThenTheProgram)
{
    TemporaryRuntimeDir runtime;
    Probe probe("start");
    ASSERT_EQ(probe.firstLine(), "ready");
    ASSERT_EQ(::kill(probe.pid(), SIGTERM), 0);
    EXPECT_EQ(untimed(probe.finish()), endedByThisProcessSigterm());
    EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
}

// A quit signal the program was started with ignored (nohup) stays ignored; the others still quit it.
TEST(QuitSignals, ASignalIgnoredFromTheStartStaysIgnored)
{
    TemporaryRuntimeDir runtime;
    Probe probe("quit", false, SIGHUP);
    ASSERT_EQ(probe.firstLine(), "ready");
    ASSERT_EQ(::kill(probe.pid(), SIGHUP), 0);
    ASSERT_EQ(::kill(probe.pid(), SIGTERM), 0);
    EXPECT_EQ(untimed(probe.finish()), endedByThisProcessSigterm());
    EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
}

namespace {

// A quit signal held back from the program's first line, while its start waits
// serving no event loop: the wait ends, and the program quits as its own quit does.
TEST(QuitSignals, AQuitBeforeTheQuitSignalsExistWaitsForThemAndEndsTheProgramAsItsQuit)
{
    TemporaryRuntimeDir runtime;
    Probe probe("held");
    ASSERT_EQ(probe.firstLine(), "ready");
    ASSERT_EQ(::kill(probe.pid(), SIGTERM), 0);
    EXPECT_EQ(untimed(probe.finish()), endedByThisProcessSigterm());
    EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
}

// Once its loop has returned, a program that waits ten minutes for a peer to end
// and ten more after its SIGTERM is cut short by a quit signal: the peer is signalled
// and killed at once, the signal is said, and the program still ends as its quit.
// Only a cut wait lets it end before the test's own time runs out.
TEST(QuitSignals, AQuitDuringTheExitCutsItsWaitsForItsPeersShort)
{
    TemporaryRuntimeDir runtime;
    Probe probe("peer");
    ASSERT_EQ(probe.firstLine(), "waiting");
    ASSERT_EQ(::kill(probe.pid(), SIGTERM), 0);
    const std::string said = untimed(probe.finish());
    EXPECT_NE(said.find("Probe ends: signal 15 (SIGTERM), sent by process " + std::to_string(::getpid()) + " of user "
                        + std::to_string(::getuid()) + " during its exit: it waits no longer for the programs it ends\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Probe ends: its event loop ended (code 0)\n"), std::string::npos) << said;
    EXPECT_TRUE(WIFEXITED(probe.status()) && WEXITSTATUS(probe.status()) == 0);
}

} // namespace
