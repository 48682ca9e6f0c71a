/*
 * Runs real processes from copied programs and checks how they are found, started, ended and
 * waited for. The usual path is a copy made in the fixture's folder, a child started from it, a
 * search by its name, and an end request built on the entry found. An entry is a snapshot of pid,
 * path and arguments, so several tests pass one that is stale or made by hand to see what is
 * checked again at the time of ending. ProcessTable::entryFor then tells by pid whether the
 * process still counts as running.
 */
#include "MessageLog.h"
#include "ProcessFixture.h"
#include "ProcessFunctions.h"
#include "ProcessHandle.h"
#include "ProcessTable.h"
#include "SystemProcessControl.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using process::ProcessEntry;
using process::ProcessHandle;
using process::ProcessTable;
using process::SystemProcessControl;

namespace {

// Order and duplicates are kept, so comparing the result with a one-element vector proves both
// that the expected pid was found and that nothing else was.
QVector<qint64> pidsOf(const QVector<ProcessEntry>& entries)
{
    QVector<qint64> pids;
    for (const ProcessEntry& entry : entries)
        pids.append(entry.pid);
    return pids;
}

} // namespace

// Near misses run beside the real name: one has a letter more, one differs in case alone. A prefix
// or case-blind match would return more than the one pid.
TEST_F(ProcessFixture, FindsOnlyTheExactExecutableName)
{
    const qint64 player = startChild(copyAs(QStringLiteral("Orvexa")));
    startChild(copyAs(QStringLiteral("OrvexaX")));
    startChild(copyAs(QStringLiteral("orvexa")));
    SystemProcessControl processes;

    EXPECT_EQ(pidsOf(processes.find(named("Orvexa"))), QVector<qint64>{player});
    EXPECT_TRUE(processes.find(named("Orvexa") + ".exe").isEmpty());
    EXPECT_TRUE(processes.find(named("Orvexa") + " ").isEmpty());
    EXPECT_TRUE(processes.find(QString()).isEmpty());
    // value(0) yields a default entry when the search comes back empty, so a miss fails the
    // comparison instead of indexing out of range.
    EXPECT_EQ(processes.find(named("Orvexa")).value(0).executablePath, folder_.filePath(named("Orvexa")));
}

TEST_F(ProcessFixture, AnExitedButUnreapedProcessDoesNotCount)
{
    // The path is encoded before the fork, which leaves the child nothing to do but exec, or _exit
    // with 127 if that fails.
    const QByteArray program = QFile::encodeName(copyAs(QStringLiteral("Zombie")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the exec the child still runs the test's own program. Seeing it under the new name
    // first shows that its later absence comes from its death.
    ASSERT_TRUE(waitUntil([] { return !ProcessTable::findByName(named("Zombie")).isEmpty(); }));

    ::kill(child, SIGKILL);
    siginfo_t info{};
    // WNOWAIT keeps the zombie in the process table. A plain wait would remove it, and the checks
    // below would pass without having met a zombie.
    ASSERT_EQ(::waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0) << "waits for the exit, leaves it unreaped";
    QFile status(QStringLiteral("/proc/%1/status").arg(child));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    EXPECT_TRUE(status.readAll().contains("State:\tZ")) << "still listed, as a zombie";
    EXPECT_TRUE(ProcessTable::findByName(named("Zombie")).isEmpty());
    EXPECT_FALSE(ProcessTable::entryFor(child));
    ::waitpid(child, nullptr, 0);
}

TEST_F(ProcessFixture, EndKillsTheProcessAndWaitsUntilItIsGone)
{
    const qint64 pid = startChild(copyAs(QStringLiteral("QuenmarV5")));
    SystemProcessControl processes;
    const QVector<ProcessEntry> found = processes.find(named("QuenmarV5"));
    ASSERT_EQ(pidsOf(found), QVector<qint64>{pid});

    EXPECT_TRUE(processes.end(found.front(), 10000, QStringLiteral("the test is done with it")));
    // The child belongs to this test and may still be unreaped here, so the check asks whether it
    // counts as running, not whether its pid is free.
    EXPECT_FALSE(ProcessTable::entryFor(pid)) << "gone or a zombie when end returns";
    EXPECT_TRUE(processes.find(named("QuenmarV5")).isEmpty());
    // The entry from before the kill is used again: its process is gone, so end reports false even
    // with no time to wait.
    EXPECT_FALSE(processes.end(found.front(), 0, QStringLiteral("again"))) << "nothing left to end";
}

// The pid is alive but the entry names a different path, as a stale entry would after its pid was
// reused. The path decides, so the process must survive.
TEST_F(ProcessFixture, EndLeavesAPidThatNowRunsAnotherProgram)
{
    const qint64 pid = startChild(copyAs(QStringLiteral("Other")));
    SystemProcessControl processes;
    EXPECT_FALSE(
        processes.end(ProcessEntry{pid, folder_.filePath(named("Orvexa")), {}}, 0, QStringLiteral("replaced")));
    EXPECT_TRUE(ProcessTable::entryFor(pid));
}

TEST_F(ProcessFixture, StartsDetachedOnlyByAbsolutePath)
{
    const QString program = copyAs(QStringLiteral("Detached"));
    const QString pidFile = folder_.filePath(QStringLiteral("detached.pid"));
    SystemProcessControl processes;

    const QString previous = QDir::currentPath();
    // From inside the program's folder both relative forms would lead to an existing file, so the
    // refusals are due to the form of the path and not to a missing program.
    QDir::setCurrent(folder_.path());
    EXPECT_FALSE(processes.startDetached(named("Detached"), {pidFile}));
    EXPECT_FALSE(processes.startDetached(QStringLiteral("./") + named("Detached"), {pidFile}));
    QDir::setCurrent(previous);
    EXPECT_FALSE(processes.startDetached(folder_.filePath(named("Missing")), {pidFile}));
    EXPECT_FALSE(processes.startDetached(folder_.path(), {pidFile})) << "a folder is no program";
    // No refused start may have left a pid file. The wait further down also needs it absent, since
    // a leftover would satisfy it at once.
    EXPECT_FALSE(QFile::exists(pidFile));

    ASSERT_TRUE(processes.startDetached(program, {pidFile}));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(pidFile); }));
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().toLongLong();
    const QVector<ProcessEntry> found = processes.find(named("Detached"));
    ASSERT_EQ(pidsOf(found), QVector<qint64>{pid});
    EXPECT_TRUE(processes.end(found.front(), 10000, QStringLiteral("the test is done with it")));
}

TEST_F(ProcessFixture, ProcessesOfAnotherUserAreNeitherFoundNorEnded)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    const QString program = copyAs(QStringLiteral("Orvexa"));
    const qint64 foreign = startAsOtherUser(program);
    ASSERT_GT(foreign, 0);
    // Both users run the same file, so name and path are equal and the user alone tells the two
    // processes apart.
    const qint64 own = startChild(program);
    SystemProcessControl processes;

    EXPECT_EQ(pidsOf(processes.find(named("Orvexa"))), QVector<qint64>{own});
    EXPECT_FALSE(processes.end(ProcessEntry{foreign, program, {}}, 0, QStringLiteral("foreign")));
    // Signal 0 delivers nothing; kill just reports whether the pid exists and may be signalled,
    // which root is allowed to do.
    EXPECT_EQ(::kill(static_cast<pid_t>(foreign), 0), 0) << "the other user's process lives on";
}

// Another desktop session of the same user has a runtime folder of its own: its
// copy of a program is none of ours, even from the same file.
TEST_F(ProcessFixture, AProgramOfAnotherSessionIsNeitherFoundNorEnded)
{
    QTemporaryDir otherSession;
    ASSERT_TRUE(otherSession.isValid());
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 theirs = startChild(program, {}, otherSession.path());
    const qint64 ours = startChild(program);
    ASSERT_TRUE(theirs > 0 && ours > 0);
    SystemProcessControl processes;

    EXPECT_EQ(pidsOf(processes.find(named("QuenmarV5"))), QVector<qint64>{ours});
    EXPECT_TRUE(process::endProgramIn(folder_.path(), named("QuenmarV5"), QStringLiteral("a test ends it")));
    EXPECT_FALSE(ProcessTable::entryFor(ours));
    // The second call finds nothing of this session left and returns false, although the other
    // session's copy still runs from the same path.
    EXPECT_FALSE(process::endProgramIn(folder_.path(), named("QuenmarV5"), QStringLiteral("a test ends it")));
    EXPECT_TRUE(ProcessTable::entryFor(theirs)) << "the other session's copy lives on";
}

// The session is checked with the user and the program, on the process the
// signal then goes to: the same program of another session is never ended, even
// by an entry that names it.
TEST_F(ProcessFixture, EndLeavesTheSameProgramOfAnotherSession)
{
    QTemporaryDir otherSession;
    ASSERT_TRUE(otherSession.isValid());
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 theirs = startChild(program, {}, otherSession.path());
    ASSERT_GT(theirs, 0);
    // entryFor does return a process of another session, which find leaves out. The entry is
    // therefore accurate in pid and path, and the refusal below cannot come from a mismatch there.
    const std::optional<ProcessEntry> entry = ProcessTable::entryFor(theirs);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->executablePath, program);
    SystemProcessControl processes;

    EXPECT_FALSE(processes.end(*entry, 0, QStringLiteral("not ours")));
    EXPECT_TRUE(ProcessTable::entryFor(theirs)) << "the other session's copy lives on";
}

// Ending asks first: a program that quits on SIGTERM says so in its ends log; one
// still there after the wait is killed, which the ender records in that log for
// it. The ender logs each, with why.
TEST_F(ProcessFixture, EndAsksTheProgramToQuitAndKillsOnlyOneThatStays)
{
    const struct {
        const char* what;
        QStringList arguments;
        // For the program that quits, 10000 is just an upper limit. For the stubborn one the 100
        // ms run out in full, and the same number has to appear in its recorded text.
        int waitMs;
        QString recorded;
    } cases[] = {
        {"quits when asked", {}, 10000,
         QStringLiteral("signal 15 (SIGTERM), sent by process %1 of user %2").arg(::getpid()).arg(::getuid())},
        {"ignores the request", {QStringLiteral("--stubborn")}, 100,
         QStringLiteral("killed (SIGKILL) by process %1: it was still there 100 ms after SIGTERM; it was asked to go")
             .arg(::getpid())},
    };
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const QString endsLog = runtime_.filePath(named("QuenmarV5") + QStringLiteral("-ends.log"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one log file name, so the first case's record is removed before the
        // second can be checked against it.
        QFile::remove(endsLog);
        const qint64 pid = startChild(program, c.arguments);
        ASSERT_GT(pid, 0);
        SystemProcessControl processes;
        const QVector<ProcessEntry> found = processes.find(named("QuenmarV5"));
        ASSERT_EQ(pidsOf(found), QVector<qint64>{pid});
        MessageLog log;
        EXPECT_TRUE(processes.end(found.front(), c.waitMs, QStringLiteral("it was asked to go")));
        // The process must be gone before the file is read, because in the first case the program
        // itself writes the record.
        ASSERT_TRUE(waitUntil([&] { return !ProcessTable::entryFor(pid); }));
        EXPECT_TRUE(log.mentions(
            QStringLiteral("ending process %1 %2 (SIGTERM): it was asked to go").arg(pid).arg(program)))
            << log.lines().join(QLatin1Char('\n')).toStdString();
        QFile file(endsLog);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString kept = QString::fromLocal8Bit(file.readAll());
        EXPECT_TRUE(kept.contains(QStringLiteral("(process %1").arg(pid))) << kept.toStdString();
        EXPECT_TRUE(kept.contains(c.recorded)) << kept.toStdString();
    }
}

TEST_F(ProcessFixture, ProcessesTellWhatTheyWereStartedWith)
{
    const qint64 pid = startChild(copyAs(QStringLiteral("QuenmarV5")), {QStringLiteral("--stubborn")});
    SystemProcessControl processes;
    const QVector<ProcessEntry> found = processes.find(named("QuenmarV5"));
    ASSERT_EQ(pidsOf(found), QVector<qint64>{pid});
    EXPECT_EQ(found.front().arguments, QStringList{QStringLiteral("--stubborn")});
    EXPECT_FALSE(process::runsAsService(found.front()));
    // Pid and path are those of the live process, which was started with --stubborn; just the
    // arguments in the entry differ. The answer thus follows the entry's arguments.
    EXPECT_TRUE(process::runsAsService(ProcessEntry{pid, found.front().executablePath, {QStringLiteral("start")}}));
}

namespace {

// An empty handler is enough: SIGUSR2 would end the test program by default, and an ignored signal
// would not interrupt a wait.
void noteInterruption(int) {}

} // namespace

// Signals that keep interrupting a wait for a process that does not end (a quit
// signal's handler, a profiler's timer) do not start its time again: it ends at its
// one deadline while they still come. Under the old restart, a signal every 20 ms
// held a 300 ms wait until the sender gave up.
TEST_F(ProcessFixture, AWaitForAProcessEndsAtItsDeadlineWhileSignalsKeepInterruptingIt)
{
    const ProcessHandle sleeper(startChild(copyAs(QStringLiteral("Sleeper"))));
    ASSERT_TRUE(sleeper.isValid());
    struct sigaction action {};
    // The flags stay zero, so SA_RESTART is off and a blocking call that a signal interrupts can
    // return early with EINTR.
    action.sa_handler = &noteInterruption;
    sigemptyset(&action.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGUSR2, &action, &before), 0);

    std::atomic<bool> waitEnded{false};
    std::atomic<bool> senderGaveUp{false};
    std::atomic<int> sent{0};
    // Signals are aimed at the thread that waits. One sent to the process as a whole could be
    // handled on the sender's thread and interrupt nothing.
    const pthread_t waiter = ::pthread_self();
    std::thread sender([&] {
        // The sender has a limit of its own, so a wait that starts over at each signal still comes
        // to an end and fails the test instead of hanging it.
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangDeadlineMs());
        while (!waitEnded && std::chrono::steady_clock::now() < giveUpAt) {
            ::pthread_kill(waiter, SIGUSR2);
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        senderGaveUp = !waitEnded;
    });
    // At one signal per 20 ms, about 15 arrive within 300 ms. A wait that began again each time
    // would never get past roughly 20 ms of its span.
    constexpr int kWaitMs = 300;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(sleeper.waitForEnd(kWaitMs));
    const auto waited = std::chrono::steady_clock::now() - started;
    waitEnded = true;
    // The sender is joined before the old handler returns, since a late SIGUSR2 would then meet
    // the earlier action, which by default ends the program.
    sender.join();
    ::sigaction(SIGUSR2, &before, nullptr);
    EXPECT_FALSE(senderGaveUp) << "the wait lasted as long as the signals came";
    EXPECT_GE(waited, std::chrono::milliseconds(kWaitMs)) << "not cut short by a signal";
    // The first signal may arrive before the wait has begun, so one alone would not prove an
    // interruption; the next follows about 20 ms later, well inside the 300.
    EXPECT_GE(sent, 2) << "interrupted while it waited";
}
