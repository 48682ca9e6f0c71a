/*
 * Runs OfficeConverter on small shell scripts written into a temporary directory and checks its
 * outcomes, the output path, the command line, the profile and the ending of hung processes. The
 * fixture makes the source document and the output directory; a test writes a script, hands it to
 * convertWith as the converter program and reads the files the script left behind. Those files are
 * the tests' view into the converter process, so a script has to write them before it exits or
 * hangs.
 */
#include "OfficeConverter.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Stand-in converters: small shell scripts that behave like soffice does in the
// cases under test, so these tests never need LibreOffice itself.
class OfficeConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("out"));
        // The name holds spaces and a command substitution: a command line put through a shell
        // would split it into several arguments and run the touch.
        source_ = dir_.filePath(QStringLiteral("my $(touch injected) doc.docx"));
        QFile(source_).open(QIODevice::WriteOnly);
    }

    // The name may hold directories, as "install/program/soffice" does, but they must exist
    // already, since opening a file creates none. The file is closed when this returns, before the
    // script is run: Linux refuses to execute a file that is still open for writing.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body);
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Blocks until the conversion has ended. The default of a minute is for scripts that end by
    // themselves; the test of the limit passes a shorter one.
    OfficeConverter::Result convertWith(const QString& program, int timeLimitMs = 60000)
    {
        OfficeConverter converter({program, timeLimitMs});
        return converter.convert(source_, QStringLiteral("pdf"), outDir());
    }

    QString outDir() const { return dir_.filePath(QStringLiteral("out")); }

    QTemporaryDir dir_;
    QString source_;
};

// A killed process dies when the scheduler next runs it, which on a loaded machine
// is a while after kill() returned: wait for its exit rather than look at once.
bool endsWithin(qint64 pid, int limitMs)
{
    // A pidfd stays with this one process even if its number is reused during the wait, and it
    // also works for a process that is not a child of the test, which waitpid() would refuse.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd < 0)
        return true; // already gone and reaped
    pollfd exited{fd, POLLIN, 0};
    // The descriptor becomes readable when the process exits. poll() gives 0 at the limit and -1
    // on an error, and both count as not ended.
    const bool ended = ::poll(&exited, 1, limitMs) == 1;
    ::close(fd);
    return ended;
}

TEST_F(OfficeConverterTest, PassesArgumentsWithoutAShellAndFindsTheOutput)
{
    const QString argsFile = dir_.filePath(QStringLiteral("args"));
    // Writes its arguments one per line, shifts until --outdir is first, so that $2 is the
    // directory, and puts the output there. "my doc.pdf" is not the source's base name with a new
    // ending, so a name derived from the source would miss it.
    const QString program = script(QStringLiteral("fake-soffice"),
                                   "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile.toUtf8() + "'\n"
                                   "while [ \"$1\" != --outdir ]; do shift; done\n"
                                   "echo pdf > \"$2/my doc.pdf\"\n");
    const auto result = convertWith(program);

    EXPECT_EQ(result.outcome, OfficeConverter::Outcome::Converted);
    EXPECT_EQ(result.outputFile, QDir(outDir()).filePath(QStringLiteral("my doc.pdf")));
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("injected"))));

    QFile file(argsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(args.contains(QStringLiteral("--headless")));
    EXPECT_EQ(args.last(), source_);
    const int target = args.indexOf(QStringLiteral("--convert-to"));
    // A missing option gives -1, and the check below would then look at argument 0.
    ASSERT_GE(target, 0);
    EXPECT_EQ(args.value(target + 1), QStringLiteral("pdf"));

    // The private profile exists while the converter lives, with macros turned off.
    const QString profile = args.filter(QStringLiteral("-env:UserInstallation=file://")).value(0);
    // Without a match value(0) is an empty string, with which the next check would pass for
    // nothing.
    ASSERT_FALSE(profile.isEmpty());
    EXPECT_FALSE(profile.contains(QDir::homePath() + QStringLiteral("/.config")));
}

// The profile also says it has met the installed LibreOffice (its version as the
// configuration beside the program gives it): a profile that has not runs the
// graphics self-test of a first start at every conversion.
TEST_F(OfficeConverterTest, ProfileTurnsMacrosOffAndHasMetTheInstalledVersion)
{
    const QString xcuCopy = dir_.filePath(QStringLiteral("xcu"));
    const QByteArray copiesItsProfile = "for a in \"$@\"; do case \"$a\" in -env:UserInstallation=file://*)"
                                        " cp \"${a#-env:UserInstallation=file://}/user/registrymodifications.xcu\" '"
        + xcuCopy.toUtf8() + "';; esac; done\n";
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("install/program")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("install/share/registry")));
    QFile main(dir_.filePath(QStringLiteral("install/share/registry/main.xcd")));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    main.write("<prop oor:name=\"ooSetupVersionAboutBox\">\n <value>9.1.2.3</value>\n</prop>\n"
               "<prop oor:name=\"ooSetupVersion\">\n        <value>9.1</value>\n      </prop>\n");
    main.close();
    const struct {
        // The first program has share/registry/main.xcd in the directory above its own; the second
        // lies alone and has no version to report.
        const char* program;
        const char* version; // nullptr: none is said
    } cases[] = {{"install/program/soffice", "9.1"}, {"lone-soffice", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // Without this a script that copied nothing would be judged by the copy of the case
        // before.
        QFile::remove(xcuCopy);
        // The result is left aside: the script writes no document, and the profile alone is looked
        // at.
        convertWith(script(QString::fromLatin1(c.program), copiesItsProfile));
        QFile xcu(xcuCopy);
        ASSERT_TRUE(xcu.open(QIODevice::ReadOnly));
        const QByteArray text = xcu.readAll();
        EXPECT_TRUE(text.contains("DisableMacrosExecution\" oor:op=\"fuse\"><value>true"));
        EXPECT_TRUE(text.contains("MacroSecurityLevel\" oor:op=\"fuse\"><value>3"));
        EXPECT_EQ(text.contains("ooSetupLastVersion"), c.version != nullptr) << text.constData();
        if (c.version) {
            EXPECT_TRUE(text.contains(QByteArray("ooSetupLastVersion\" oor:op=\"fuse\"><value>") + c.version + "</value>"));
        }
        EXPECT_TRUE(text.trimmed().endsWith("</oor:items>"));
    }
}

// A non-zero exit and a death by signal both count as Failed, while a clean exit without a file is
// NoOutput. The cases share one output directory, so none of their scripts may leave a file there.
TEST_F(OfficeConverterTest, OutcomesOfFailingConverters)
{
    const struct {
        const char* name;
        QByteArray body;
        OfficeConverter::Outcome outcome;
    } cases[] = {
        {"exits-with-error", "exit 3\n", OfficeConverter::Outcome::Failed},
        {"crashes", "kill -SEGV $$\n", OfficeConverter::Outcome::Failed},
        {"writes-nothing", "exit 0\n", OfficeConverter::Outcome::NoOutput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = convertWith(script(QString::fromLatin1(c.name), c.body));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.outputFile.isEmpty());
    }
    EXPECT_EQ(convertWith(dir_.filePath(QStringLiteral("no-such-soffice"))).outcome,
              OfficeConverter::Outcome::NotStarted);
    // This file exists but lacks the execute permission, the second way a program cannot be
    // started.
    const QString notExecutable = dir_.filePath(QStringLiteral("plain-file"));
    QFile(notExecutable).open(QIODevice::WriteOnly);
    EXPECT_EQ(convertWith(notExecutable).outcome, OfficeConverter::Outcome::NotStarted);
    EXPECT_FALSE(OfficeConverter({notExecutable}).isInstalled());
    EXPECT_FALSE(OfficeConverter({dir_.filePath(QStringLiteral("no-such-soffice"))}).isInstalled());
    EXPECT_TRUE(OfficeConverter({script(QStringLiteral("runs"), "exit 0\n")}).isInstalled());
}

// $$ is the script and $! the sleep it started. Ending just the script would leave the sleep
// running for ten minutes, so both pids are checked.
TEST_F(OfficeConverterTest, HungConverterIsEndedWithEverythingItStartedAtTheLimit)
{
    const QString pidFile = dir_.filePath(QStringLiteral("pids"));
    // Like soffice's launcher: a child that does the work while the script waits for it.
    const QString program = script(QStringLiteral("hung-soffice"), "sleep 600 &\n"
                                                                   "echo $$ $! > '" + pidFile.toUtf8() + "'\n"
                                                                   "wait\n");
    // Long enough for the script to write its pids on a loaded machine.
    const auto result = convertWith(program, 2000);
    EXPECT_EQ(result.outcome, OfficeConverter::Outcome::TimedOut);

    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // simplified() drops the newline echo adds, so "812 813\n" splits into exactly two numbers.
    const QList<QByteArray> pids = file.readAll().simplified().split(' ');
    ASSERT_EQ(pids.size(), 2);
    for (const QByteArray& pid : pids)
        EXPECT_TRUE(endsWithin(pid.toLongLong(), hangDeadlineMs())) << pid.constData();
}

} // namespace
