#include "ProcessFixture.h"
#include "ProcessFunctions.h"
#include "ProcessTable.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

using process::ProcessTable;

namespace {

bool runs(qint64 pid)
{
    return ProcessTable::entryFor(pid).has_value();
}

} // namespace

TEST_F(ProcessFixture, KillByNameEndsOnlyTheLowestPidOfTheExactName)
{
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 first = startChild(program);
    const qint64 second = startChild(program);
    const qint64 longer = startChild(copyAs(QStringLiteral("QuenmarV5x")));
    ASSERT_TRUE(first > 0 && second > 0 && longer > 0);

    EXPECT_TRUE(process::killProcessByName(QStringLiteral("QuenmarV5") + tag() + QStringLiteral(".exe")));
    EXPECT_FALSE(runs(std::min(first, second)));
    EXPECT_TRUE(runs(std::max(first, second)));
    EXPECT_TRUE(runs(longer));
}

TEST_F(ProcessFixture, KillByNameWithUnknownOrEmptyNamesEndNothing)
{
    EXPECT_FALSE(process::killProcessByName(QStringLiteral("NoSuchProgram") + tag()));
    EXPECT_FALSE(process::killProcessByName(QString()));
    EXPECT_FALSE(process::killProcessByName(QStringLiteral(".exe")));
}

TEST_F(ProcessFixture, KillByNameLeavesAnotherUsersProcess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    const QString program = copyAs(QStringLiteral("QuenmarV5"));
    const qint64 foreign = startChild(QStringLiteral("setpriv"),
        {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
            QStringLiteral("--clear-groups"), program});
    ASSERT_GT(foreign, 0);

    EXPECT_FALSE(process::killProcessByName(QStringLiteral("QuenmarV5") + tag()));
    EXPECT_EQ(::kill(static_cast<pid_t>(foreign), 0), 0);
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
