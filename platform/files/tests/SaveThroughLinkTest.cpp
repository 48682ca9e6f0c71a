#include "CheckedSaveFile.h"
#include "OwnFile.h"

#include "MessageLog.h"
#include "TestApplication.h"
#include "TestFiles.h"
#include "WaitUntil.h"
#include "WithoutCapabilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include <signal.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another local user: nobody, as far as this machine has accounts.
constexpr uid_t kOtherUser = 65534;

// A user's home and a folder every user may make names in, sticky as /tmp is.
class SaveThroughLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("home")));
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("shared")));
        ASSERT_EQ(::chmod(encoded(shared()), 01777), 0);
        ASSERT_TRUE(writeFileBytes(homeFile(), kEarlier));
    }

    QString home() const { return root_.filePath(QStringLiteral("home")); }
    QString shared() const { return root_.filePath(QStringLiteral("shared")); }
    QString homeFile() const { return home() + QStringLiteral("/budget.xlsx"); }

    static QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

    // A symbolic link at link to target, of user owner (this user when empty).
    static void plantLink(const QString& target, const QString& link, std::optional<uid_t> owner = {})
    {
        ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
        if (owner) {
            ASSERT_EQ(::lchown(encoded(link), *owner, *owner), 0) << std::strerror(errno);
        }
    }

    static bool isLink(const QString& path) { return QFileInfo(path).isSymLink(); }

    // Root's, with a group nobody has as well, that group may write into.
    QString groupFolder() const
    {
        const QString folder = root_.filePath(QStringLiteral("group"));
        EXPECT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("group")));
        EXPECT_EQ(::chown(encoded(folder), 0, kOtherUser), 0) << std::strerror(errno);
        EXPECT_EQ(::chmod(encoded(folder), 0775), 0);
        return folder;
    }

    const QByteArray kEarlier = "the user's own figures";
    const QByteArray kSaved = "what the save holds";
    // In memory where there is a tmpfs: thousands of saves sync nothing to a disk.
    QTemporaryDir root_ {QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/save-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/save-XXXXXX")};
};

TEST_F(SaveThroughLink, ALinkOrFileOfAnotherUserIsRefusedNamingItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link or file of another user";
    const QString shownOwner = QStringLiteral("uid %1").arg(kOtherUser);
    const QString inShared = shared() + QStringLiteral("/report.xlsx");
    const QString inHome = home() + QStringLiteral("/report.xlsx");
    // A link that stands for a folder of the path: exports leads to the user's home.
    const QString exportsInShared = shared() + QStringLiteral("/exports");
    const QString group = groupFolder();
    const QString exportsInGroup = group + QStringLiteral("/exports");
    const QString throughExports = QStringLiteral("/exports/budget.xlsx");

    struct Case {
        const char* what;
        QString savedTo;
        QString named; // the link or file the refusal names
        std::function<void()> plant;
        QString link; // the link that stays
    };
    const Case cases[] = {
        {"another user's link in a sticky folder", inShared, inShared,
         [&] { plantLink(homeFile(), inShared, kOtherUser); }, inShared},
        {"another user's link in this user's folder", inHome, inHome,
         [&] { plantLink(homeFile(), inHome, kOtherUser); }, inHome},
        {"this user's link in its own folder to another user's link in a sticky folder", inHome, inShared,
         [&] {
             plantLink(homeFile(), inShared, kOtherUser);
             plantLink(inShared, inHome);
         },
         inHome},
        {"another user's link as a folder of the path, in a sticky folder", exportsInShared + throughExports,
         exportsInShared, [&] { plantLink(home(), exportsInShared, kOtherUser); }, exportsInShared},
        {"another user's link as a folder of the path, in a folder of a shared group",
         exportsInGroup + throughExports, exportsInGroup, [&] { plantLink(home(), exportsInGroup, kOtherUser); },
         exportsInGroup},
    };
    for (const Case& c : cases) {
        c.plant();
        QString error;
        EXPECT_FALSE(CheckedSaveFile::write(c.savedTo, kSaved, &error)) << c.what;
        EXPECT_TRUE(error.contains(c.named) && error.contains(shownOwner)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(fileBytes(homeFile()), kEarlier) << c.what;
        EXPECT_TRUE(isLink(c.link)) << c.what << ": the link stays as it was";
        EXPECT_EQ(QDir(shared()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), isLink(inShared) ? 1 : 0)
            << c.what << ": no temporary is left";
        EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), isLink(inHome) ? 2 : 1)
            << c.what << ": no temporary is left";
        for (const QString& link : {inShared, inHome, exportsInShared, exportsInGroup})
            QFile::remove(link);
    }

    // Root could replace it: the sticky bit does not hold root back.
    const QString foreign = shared() + QStringLiteral("/notes.txt");
    ASSERT_TRUE(writeFileBytes(foreign, kEarlier));
    ASSERT_EQ(::chown(encoded(foreign), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chmod(encoded(foreign), 0666), 0);
    QString error;
    EXPECT_FALSE(CheckedSaveFile::write(foreign, kSaved, &error));
    EXPECT_TRUE(error.contains(foreign) && error.contains(shownOwner)) << error.toStdString();
    EXPECT_EQ(fileBytes(foreign), kEarlier);
    EXPECT_EQ(QFileInfo(foreign).ownerId(), kOtherUser);
}

TEST_F(SaveThroughLink, ThisUsersLinkIsFollowedOnlyInAFolderOfItsOwn)
{
    const QString inShared = shared() + QStringLiteral("/report.xlsx");
    plantLink(homeFile(), inShared);
    QString error;
    EXPECT_FALSE(CheckedSaveFile::write(inShared, kSaved, &error));
    EXPECT_TRUE(error.contains(inShared) && error.contains(shared())) << error.toStdString();
    EXPECT_EQ(fileBytes(homeFile()), kEarlier);

    const QString inHome = home() + QStringLiteral("/report.xlsx");
    plantLink(homeFile(), inHome);
    EXPECT_TRUE(CheckedSaveFile::write(inHome, kSaved, &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(homeFile()), kSaved);
    EXPECT_TRUE(isLink(inHome)) << "the link stays, leading to the saved file";
}

// A folder its group may write into is this user's own only where the group is
// this user's alone: nogroup is also the primary group of nobody.
TEST_F(SaveThroughLink, ALinkInAFolderOfASharedGroupIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to take another group as its own";
    constexpr gid_t kSharedGroup = 65534;
    const struct {
        const char* what;
        gid_t folderGroup; // and this process's effective group
        bool followed;
    } cases[] = {
        {"root's own group", 0, true},
        {"a group nobody has too", kSharedGroup, false},
    };
    const QString inHome = home() + QStringLiteral("/report.xlsx");
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFileBytes(homeFile(), kEarlier));
        plantLink(homeFile(), inHome);
        ASSERT_EQ(::chown(encoded(home()), 0, c.folderGroup), 0) << std::strerror(errno);
        ASSERT_EQ(::chmod(encoded(home()), 0770), 0);
        ASSERT_EQ(::setegid(c.folderGroup), 0) << std::strerror(errno);
        QString error;
        const bool written = CheckedSaveFile::write(inHome, kSaved, &error);
        ASSERT_EQ(::setegid(0), 0);
        EXPECT_EQ(written, c.followed) << c.what << ": " << error.toStdString();
        EXPECT_EQ(fileBytes(homeFile()), c.followed ? kSaved : kEarlier) << c.what;
        if (!c.followed) {
            EXPECT_TRUE(error.contains(inHome) && error.contains(home())) << c.what << ": " << error.toStdString();
        }
        QFile::remove(inHome);
    }
}

// Another user puts a file at the name while the save is open, in a sticky folder
// of theirs: the rename is refused, and the reason names that file and its owner.
TEST_F(SaveThroughLink, AFilePlantedBeforeTheCommitIsNamedWithItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    // Root renames over anyone's file in a sticky folder: this thread gives that up.
    constexpr __u32 kPastTheStickyBit = 1u << CAP_FOWNER;
    ASSERT_EQ(::chown(encoded(shared()), kOtherUser, kOtherUser), 0);
    const QString planted = shared() + QStringLiteral("/report.xlsx");
    const WithoutCapabilities asAUser(kPastTheStickyBit);
    CheckedSaveFile file(planted);
    ASSERT_TRUE(file.open()) << file.errorString().toStdString();
    file.device().write(kSaved);
    ASSERT_TRUE(writeFileBytes(planted, kEarlier));
    ASSERT_EQ(::chown(encoded(planted), kOtherUser, kOtherUser), 0);

    EXPECT_FALSE(file.commit());
    const QString error = file.errorString();
    EXPECT_TRUE(error.contains(planted) && error.contains(QStringLiteral("uid %1").arg(kOtherUser)))
        << error.toStdString();
    EXPECT_EQ(fileBytes(planted), kEarlier);
}

// Another user swaps a link to the user's file and nothing at the name of a save,
// in a sticky folder, as fast as it can: no save writes through the link, each
// refusal names the link or the folder met, and each saved file is readable.
TEST_F(SaveThroughLink, ALinkSwappedAtTheNameIsNeverWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    constexpr int kSaves = 20000;
    // Root renames over anyone's link in a sticky folder: this thread gives that up.
    constexpr __u32 kPastTheStickyBit = 1u << CAP_FOWNER;
    const QString name = shared() + QStringLiteral("/report.xlsx");
    const QByteArray link = encoded(name);
    const QByteArray victim = encoded(homeFile());
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0) << std::strerror(errno);
    if (swapper == 0) {
        if (::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0 || ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
            ::_exit(1);
        for (;;) {
            ::symlink(victim.constData(), link.constData());
            ::unlink(link.constData());
        }
    }

    int written = 0;
    int throughTheLink = 0;
    QStringList unnamed;
    {
        const WithoutCapabilities asAUser(kPastTheStickyBit);
        for (int save = 0; save < kSaves; ++save) {
            QString error;
            if (CheckedSaveFile::write(name, kSaved, &error)) {
                ++written;
                const QFileInfo saved(name);
                EXPECT_FALSE(saved.isSymLink());
                EXPECT_TRUE(saved.permissions() & QFileDevice::ReadOwner) << "mode " << saved.permissions();
                // Nothing at the name again, for the next save to race with.
                ::unlink(link.constData());
            } else if (!error.contains(shared() + QLatin1Char(' ')) && !error.contains(name)) {
                unnamed.append(error);
            }
            throughTheLink += fileBytes(homeFile()) != kEarlier;
            ASSERT_TRUE(writeFileBytes(homeFile(), kEarlier));
        }
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    EXPECT_EQ(throughTheLink, 0);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.first().toStdString();
    EXPECT_GT(written, 0) << "some saves found nothing at the name";
    EXPECT_TRUE(QDir(shared()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".report")).isEmpty())
        << "no temporary is left";
}

// The saved file keeps the mode of the file it replaces, through this user's own
// link too; a mode asked for on the device is the saved file's.
TEST_F(SaveThroughLink, TheSavedFileKeepsTheModeOfTheFileItReplaces)
{
    const QString inHome = home() + QStringLiteral("/report.xlsx");
    plantLink(homeFile(), inHome);
    for (const mode_t mode : {0600, 0640, 0444}) {
        ASSERT_EQ(::chmod(encoded(homeFile()), mode), 0);
        QString error;
        EXPECT_TRUE(CheckedSaveFile::write(inHome, kSaved, &error)) << error.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(encoded(homeFile()), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_TRUE(isLink(inHome));
    }
    CheckedSaveFile file(homeFile());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(file.commit());
    struct stat st {};
    ASSERT_EQ(::stat(encoded(homeFile()), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A file read as the user's own: another user's file or link, as the file or as a
// folder of its path, in a folder others write into, is not read, and the reason
// names it and its owner; the user's own, and its link in a folder of its own, are.
TEST_F(SaveThroughLink, AFileOrLinkOfAnotherUserIsNotReadAsTheUsersOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link or file of another user";
    const QString shownOwner = QStringLiteral("uid %1").arg(kOtherUser);
    const QString inShared = shared() + QStringLiteral("/settings.xml");
    const QString inHome = home() + QStringLiteral("/settings.xml");
    const QString exports = shared() + QStringLiteral("/exports");
    const struct {
        const char* what;
        QString read;
        std::function<void()> plant;
        QString named; // empty: read
    } cases[] = {
        {"another user's file", inShared,
         [&] {
             writeFileBytes(inShared, kEarlier);
             ASSERT_EQ(::chown(encoded(inShared), kOtherUser, kOtherUser), 0);
         },
         inShared},
        {"another user's link", inShared, [&] { plantLink(homeFile(), inShared, kOtherUser); }, inShared},
        {"another user's link as a folder of the path", exports + QStringLiteral("/budget.xlsx"),
         [&] { plantLink(home(), exports, kOtherUser); }, exports},
        {"the user's own file in the shared folder", inShared, [&] { writeFileBytes(inShared, kEarlier); }, {}},
        {"the user's own link in its own folder", inHome, [&] { plantLink(homeFile(), inHome); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        QFile file;
        QString why;
        const bool read = OwnFile::open(file, c.read, QIODevice::ReadOnly, &why);
        EXPECT_EQ(read, c.named.isEmpty()) << why.toStdString();
        if (read) {
            EXPECT_EQ(file.readAll(), kEarlier);
        } else {
            EXPECT_TRUE(why.contains(c.named) && why.contains(shownOwner)) << why.toStdString();
        }
        for (const QString& planted : {inShared, inHome, exports})
            QFile::remove(planted);
    }
    QFile folder;
    QString why;
    EXPECT_FALSE(OwnFile::open(folder, home(), QIODevice::ReadOnly, &why)) << "a folder is no file";
    EXPECT_TRUE(why.contains(home())) << why.toStdString();
}

// What is no file at the name (a pipe, a device) is refused at once, named: a
// pipe with no writer would hold the load, at start-up as well, for ever.
TEST_F(SaveThroughLink, WhatIsNoRegularFileIsRefusedAtOnceNamed)
{
    const QString pipe = home() + QStringLiteral("/settings.xml");
    ASSERT_EQ(::mkfifo(encoded(pipe), 0600), 0) << std::strerror(errno);
    for (const QString& path : {pipe, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        auto opened = std::async(std::launch::async, [path] {
            QFile file;
            QString why;
            const bool read = OwnFile::open(file, path, QIODevice::ReadOnly, &why);
            return std::make_pair(read, why);
        });
        const bool ended =
            opened.wait_for(std::chrono::milliseconds(hangDeadlineMs())) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the open waits on the pipe";
        if (!ended) {
            // A writer lets the open held on the pipe end, so that the test does.
            const int writer = ::open(encoded(pipe), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            opened.wait();
            ::close(writer);
        }
        const auto [read, why] = opened.get();
        EXPECT_FALSE(read);
        EXPECT_TRUE(why.contains(path)) << why.toStdString();
    }
}

// A folder this user may write into but not list is saved into all the same.
TEST_F(SaveThroughLink, AFolderThatCannotBeListedIsSavedInto)
{
    // Root reads and lists past permissions: this thread gives that up while it saves.
    constexpr __u32 kPastPermissions = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    ASSERT_EQ(::chmod(encoded(home()), 0300), 0);
    QString error;
    bool written = false;
    {
        const WithoutCapabilities asAUser(kPastPermissions);
        written = CheckedSaveFile::write(homeFile(), kSaved, &error);
    }
    ASSERT_EQ(::chmod(encoded(home()), 0700), 0);
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(fileBytes(homeFile()), kSaved);
}

// A folder at the name is no file to replace: the reason names it.
TEST_F(SaveThroughLink, AFolderAtTheNameIsRefusedNamingIt)
{
    QString error;
    EXPECT_FALSE(CheckedSaveFile::write(home(), kSaved, &error));
    EXPECT_EQ(error, QStringLiteral("%1: %2").arg(home(), QString::fromLocal8Bit(std::strerror(EISDIR))));
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList())
        << "no temporary is left";
}

// The reason a save fails where the folder refuses it: its name and the permission,
// when the save begins and when it ends.
TEST_F(SaveThroughLink, AFolderThatRefusesTheSaveIsNamedWithThePermission)
{
    // Root writes past permissions: this thread gives that up while it saves.
    constexpr __u32 kWritePastPermissions = 1u << CAP_DAC_OVERRIDE;
    const QString expected = QStringLiteral("the folder %1 cannot be written into: %2")
                                 .arg(home(), QString::fromLocal8Bit(std::strerror(EACCES)));
    for (const bool atOpen : {true, false}) {
        const WithoutCapabilities asAUser(kWritePastPermissions);
        CheckedSaveFile file(homeFile());
        if (!atOpen) {
            ASSERT_TRUE(file.open()) << file.errorString().toStdString();
            file.device().write(kSaved);
        }
        ASSERT_EQ(::chmod(encoded(home()), 0500), 0);
        if (::faccessat(AT_FDCWD, encoded(home()), W_OK, AT_EACCESS) == 0) {
            ::chmod(encoded(home()), 0700);
            GTEST_SKIP() << "this thread writes past permissions";
        }
        EXPECT_FALSE(atOpen ? file.open() : file.commit()) << atOpen;
        ASSERT_EQ(::chmod(encoded(home()), 0700), 0);
        EXPECT_EQ(file.errorString(), expected) << atOpen;
        EXPECT_EQ(fileBytes(homeFile()), kEarlier) << atOpen;
    }
}

// Marks each reason of a save it translates.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "SaveTarget") == 0 ? QStringLiteral("~") + QString::fromLatin1(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

// With the program in another language the user reads the reason in it, while the
// log keeps the English one.
TEST_F(SaveThroughLink, TheReasonIsShownInTheProgramsLanguageAndLoggedInEnglish)
{
    constexpr __u32 kWritePastPermissions = 1u << CAP_DAC_OVERRIDE;
    ensureApplication();
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const QString reason = QStringLiteral("the folder %1 cannot be written into: %2")
                               .arg(home(), QString::fromLocal8Bit(std::strerror(EACCES)));
    MessageLog log;
    {
        const WithoutCapabilities asAUser(kWritePastPermissions);
        ASSERT_EQ(::chmod(encoded(home()), 0500), 0);
        CheckedSaveFile file(homeFile());
        const bool refused = ::faccessat(AT_FDCWD, encoded(home()), W_OK, AT_EACCESS) != 0;
        const bool opened = refused && file.open();
        ASSERT_EQ(::chmod(encoded(home()), 0700), 0);
        QCoreApplication::removeTranslator(&marking);
        if (!refused)
            GTEST_SKIP() << "this thread writes past permissions";
        EXPECT_FALSE(opened);
        EXPECT_EQ(file.errorString(), QStringLiteral("~") + reason);
    }
    EXPECT_TRUE(log.mentions(QStringLiteral("Cannot write %1: %2").arg(homeFile(), reason)))
        << log.lines().join('\n').toStdString();
}

} // namespace
