#include "MessageLog.h"
#include "ProcessFixture.h"
#include "ProcessFunctions.h"
#include "ProcessHandle.h"
#include "ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <thread>

using process::ProcessTable;

namespace {

const QString kWhy = QStringLiteral("a test ends it");
// The wait after a SIGTERM before a SIGKILL: the sleeper heeds it at once.
const int kPatienceMs = hangDeadlineMs();

bool runs(qint64 pid)
{
    return ProcessTable::entryFor(pid).has_value();
}

} // namespace

TEST_F(ProcessFixture, EndByNameEndsOnlyTheLowestPidOfTheExactProgram)
{
    // Same name, but not the player's own program: started first, so its pid is lower.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("elsewhere")));
    const QString foreignCopy = folder_.filePath(QStringLiteral("elsewhere/QuenmarV5") + tag());
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), foreignCopy));
    const qint64 elsewhere = startChild(foreignCopy);
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 first = startChild(program);
    const qint64 second = startChild(program);
    const qint64 longer = startChild(copyAs(QStringLiteral("QuenmarV5x")));
    ASSERT_TRUE(elsewhere > 0 && first > 0 && second > 0 && longer > 0);

    EXPECT_TRUE(
        process::endProgramIn(folder_.path(), QStringLiteral("QuenmarV5") + tag() + QStringLiteral(".exe"), kWhy));
    EXPECT_FALSE(runs(std::min(first, second)));
    EXPECT_TRUE(runs(std::max(first, second)));
    EXPECT_TRUE(runs(longer));
    EXPECT_TRUE(runs(elsewhere));
}

TEST_F(ProcessFixture, EndByNameWithUnknownOrEmptyNamesEndNothing)
{
    EXPECT_FALSE(process::endProgramIn(folder_.path(), QStringLiteral("NoSuchProgram") + tag(), kWhy));
    EXPECT_FALSE(process::endProgramIn(folder_.path(), QString(), kWhy));
    EXPECT_FALSE(process::endProgramIn(folder_.path(), QStringLiteral(".exe"), kWhy));
}

TEST_F(ProcessFixture, EndByNameLeavesAnotherUsersProcess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 foreign = startAsOtherUser(program);
    ASSERT_GT(foreign, 0);

    EXPECT_FALSE(process::endProgramIn(folder_.path(), QStringLiteral("QuenmarV5") + tag(), kWhy));
    EXPECT_EQ(::kill(static_cast<pid_t>(foreign), 0), 0);
}

// An update in place: the kernel then shows the running program's file as deleted.
TEST_F(ProcessFixture, EndByNameEndsAProgramWhoseFileWasReplacedWhileItRuns)
{
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 pid = startChild(program);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QFile::remove(program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), program));
    ASSERT_EQ(ProcessTable::entryFor(pid).value_or(process::ProcessEntry{}).executablePath,
              program + QStringLiteral(" (deleted)"));

    EXPECT_TRUE(process::endProgramIn(folder_.path(), QStringLiteral("QuenmarV5") + tag(), kWhy));
    EXPECT_FALSE(runs(pid));
}

// A program given a capability (setcap) has its /proc entries closed to its own
// user: neither its program nor its session can be checked. Ending by name leaves
// it and says so; the one who knows it by its link ends it all the same, after
// asking about its arguments, which stay readable.
TEST_F(ProcessFixture, AProgramClosedToItsUserIsSaidUncheckedByNameAndEndedByItsLink)
{
    const WithoutTracingRight asAUser;
    const QString name = QStringLiteral("QuenmarV5") + tag();
    const qint64 pid = startChild(copyAs(QStringLiteral("QuenmarV5")), {QStringLiteral("--undumpable")});
    ASSERT_GT(pid, 0);
    const process::ProcessHandle peer(pid);
    ASSERT_TRUE(peer.isValid());
    EXPECT_FALSE(ProcessTable::entryFor(pid));
    EXPECT_TRUE(ProcessTable::findByName(name).isEmpty());
    EXPECT_EQ(ProcessTable::uncheckedByName(name), QVector<qint64>{pid});
    EXPECT_TRUE(ProcessTable::uncheckedByName(QStringLiteral("QuenmarV6") + tag()).isEmpty());

    MessageLog log;
    EXPECT_FALSE(process::endProgramIn(folder_.path(), name, kWhy));
    EXPECT_TRUE(
        log.mentions(QStringLiteral("process %1 of this user, named %2, could not be checked").arg(pid).arg(name)))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(peer.hasEnded());

    const QStringList undumpable{QStringLiteral("--undumpable")};
    const auto isService = [](const process::ProcessEntry& entry) { return entry.arguments.value(0) == "start"; };
    EXPECT_FALSE(process::endLinkedProgram(peer, name, kWhy, isService)) << "not the service: left to its work";
    EXPECT_FALSE(peer.hasEnded());
    const auto asStarted = [&](const process::ProcessEntry& entry) { return entry.arguments == undumpable; };
    EXPECT_TRUE(process::endLinkedProgram(peer, name, kWhy, asStarted));
    EXPECT_TRUE(peer.hasEnded());
    EXPECT_TRUE(log.mentions(QStringLiteral("ending process %1 %2 (the peer of its link) (SIGTERM): %3")
                                 .arg(pid)
                                 .arg(name)
                                 .arg(kWhy)))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(process::endLinkedProgram(peer, name, kWhy)) << "nothing left to end";
}

// A peer on the link that runs another program is left alone: the kernel's name
// tells it where its /proc entries are closed, its file where the kernel's name,
// cut to 15 bytes, is the same.
TEST_F(ProcessFixture, ALinkedPeerRunningAnotherProgramIsLeftAlone)
{
    const QString expected = named("QuenmarV5") + QStringLiteral("_service");
    const QString other = copyAs(QStringLiteral("QuenmarV6"));
    const QString sameStart = folder_.filePath(expected + QStringLiteral("X"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), sameStart));
    const struct {
        const char* what;
        QString program;
        bool closed; // its /proc entries closed to its user, as the capture right does
        QString read; // what the log says was read of it
    } cases[] = {
        {"another name", other, false,
         QStringLiteral("its file is \"%1\", the kernel names it \"%2\"").arg(other, QFileInfo(other).fileName().left(15))},
        {"another name, its entries closed", other, true,
         QStringLiteral("its file is closed to this user, the kernel names it \"%1\"").arg(QFileInfo(other).fileName().left(15))},
        {"the same first 15 bytes", sameStart, false,
         QStringLiteral("its file is \"%1\", the kernel names it \"%2\"").arg(sameStart, expected.left(15))},
    };
    for (const auto& c : cases) {
        std::optional<WithoutTracingRight> asAUser;
        if (c.closed)
            asAUser.emplace();
        const qint64 pid = startChild(c.program, c.closed ? QStringList{QStringLiteral("--undumpable")} : QStringList{});
        ASSERT_GT(pid, 0) << c.what;
        const process::ProcessHandle peer(pid);
        ASSERT_TRUE(peer.isValid()) << c.what;
        EXPECT_EQ(process::ProcessTable::describe(pid).executablePath.isEmpty(), c.closed) << c.what;
        MessageLog log;
        EXPECT_FALSE(process::endLinkedProgram(peer, expected, kWhy)) << c.what;
        EXPECT_FALSE(peer.hasEnded()) << c.what;
        EXPECT_TRUE(log.mentions(QStringLiteral("process %1 on the link is not %2, left alone: %3")
                                     .arg(pid)
                                     .arg(expected, c.read)))
            << c.what << ": " << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

// The program's own service, however it was built or started: the file beside the
// program, a link to it, a copy, one replaced since it started.
TEST_F(ProcessFixture, ALinkedPeerOfTheProgramIsKnownHoweverItWasBuiltOrStarted)
{
    int argc = 1;
    char program[] = "process_tests";
    char* argv[] = {program, nullptr};
    const QCoreApplication application(argc, argv);
    const QString name = named("QuenmarV5");
    // Beside this program, under the name: a link to a build's file of another name.
    const QString besideProgram = process::programPath(name);
    const QString built = copyAs(QStringLiteral("quenmar-build"));
    ASSERT_TRUE(QFile::link(built, besideProgram));
    const auto removeLink = qScopeGuard([&] { QFile::remove(besideProgram); });
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("bin")));
    const QString copy = copyAs(QStringLiteral("QuenmarV5"));
    const QString userLink = folder_.filePath(QStringLiteral("bin/quenmar"));
    ASSERT_TRUE(QFile::link(copy, userLink));
    const QString rebuilt = folder_.filePath(QStringLiteral("bin/") + name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), rebuilt));

    const struct {
        const char* what;
        QString started; // the path it was started by
        bool rebuild;    // its file replaced once it runs
    } cases[] = {
        {"the program's file, a link to a build of another name", besideProgram, false},
        {"a copy under the name, started by a link of another name", userLink, false},
        {"a copy under the name, replaced since it started", rebuilt, true},
    };
    for (const auto& c : cases) {
        const qint64 pid = startChild(c.started);
        ASSERT_GT(pid, 0) << c.what;
        if (c.rebuild) {
            ASSERT_TRUE(QFile::remove(c.started)) << c.what;
            ASSERT_TRUE(QFile::copy(QStringLiteral(PROCESS_SLEEPER_PATH), c.started)) << c.what;
        }
        const process::ProcessHandle peer(pid);
        MessageLog log;
        EXPECT_TRUE(process::linkedProgram(peer, name + QStringLiteral(".exe"), {}, QStringLiteral("left alone")))
            << c.what << ": " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(process::endLinkedProgram(peer, name, kWhy)) << c.what;
        EXPECT_TRUE(peer.hasEnded()) << c.what;
    }
}

// A program that ends by itself within its time is never signalled.
TEST_F(ProcessFixture, ALinkedProgramGivenTimeToEndIsSignalledOnlyWhenItOutlastsIt)
{
    const QString name = named("QuenmarV5");
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const process::ProcessHandle peer(startChild(program));
    ASSERT_TRUE(peer.isValid());
    MessageLog log;
    // It ends by itself a moment after the wait began.
    std::thread endsByItself([&] {
        QThread::msleep(200);
        peer.signal(SIGKILL);
    });
    EXPECT_FALSE(process::endLinkedProgram(peer, name, kWhy, {}, kPatienceMs, hangDeadlineMs()));
    endsByItself.join();
    EXPECT_TRUE(peer.hasEnded());
    EXPECT_FALSE(log.mentions(QStringLiteral("ending process"))) << log.lines().join(QLatin1Char('\n')).toStdString();

    // One that outlasts it is ended, as without the wait.
    const process::ProcessHandle lasting(startChild(program));
    ASSERT_TRUE(lasting.isValid());
    EXPECT_TRUE(process::endLinkedProgram(lasting, name, kWhy, {}, kPatienceMs, 50));
    EXPECT_TRUE(lasting.hasEnded());
    EXPECT_TRUE(log.mentions(QStringLiteral("ending process %1").arg(lasting.pid())))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(ProgramPath, IsBesideTheExecutableWithoutExe)
{
    int argc = 1;
    char name[] = "process_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(process::programPath(QStringLiteral("KitInspector.exe")), folder + QStringLiteral("/KitInspector"));
    EXPECT_EQ(process::programPath(QStringLiteral("QuenmarV5")), folder + QStringLiteral("/QuenmarV5"));
}

TEST(ProgramPath, AProgramThatCannotBeStartedIsLoggedWithItsPath)
{
    int argc = 1;
    char name[] = "process_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const QString missing = QStringLiteral("NoSuchProgram%1").arg(QCoreApplication::applicationPid());
    MessageLog log;
    EXPECT_FALSE(process::startDetached(missing + QStringLiteral(".exe"), {}));
    EXPECT_TRUE(log.mentions(QCoreApplication::applicationDirPath() + QLatin1Char('/') + missing))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    // No checker is built beside the test.
    process::runCheckerAndWait();
    EXPECT_TRUE(log.mentions(QCoreApplication::applicationDirPath() + QStringLiteral("/KitInspector")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}
