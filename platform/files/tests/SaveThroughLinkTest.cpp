#include "CheckedSaveFile.h"

#include "MessageLog.h"
#include "TestApplication.h"
#include "TestFiles.h"
#include "WithoutCapabilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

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

    const QByteArray kEarlier = "the user's own figures";
    const QByteArray kSaved = "what the save holds";
    QTemporaryDir root_;
};

TEST_F(SaveThroughLink, ALinkOrFileOfAnotherUserIsRefusedNamingItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link or file of another user";
    const QString shownOwner = QStringLiteral("uid %1").arg(kOtherUser);
    const QString inShared = shared() + QStringLiteral("/report.xlsx");
    const QString inHome = home() + QStringLiteral("/report.xlsx");

    struct Case {
        const char* what;
        QString savedTo;
        QString named; // the link or file the refusal names
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"another user's link in a sticky folder", inShared, inShared,
         [&] { plantLink(homeFile(), inShared, kOtherUser); }},
        {"another user's link in this user's folder", inHome, inHome,
         [&] { plantLink(homeFile(), inHome, kOtherUser); }},
        {"this user's link in its own folder to another user's link in a sticky folder", inHome, inShared,
         [&] {
             plantLink(homeFile(), inShared, kOtherUser);
             plantLink(inShared, inHome);
         }},
    };
    for (const Case& c : cases) {
        c.plant();
        QString error;
        EXPECT_FALSE(CheckedSaveFile::write(c.savedTo, kSaved, &error)) << c.what;
        EXPECT_TRUE(error.contains(c.named) && error.contains(shownOwner)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(fileBytes(homeFile()), kEarlier) << c.what;
        EXPECT_TRUE(isLink(c.savedTo)) << c.what << ": the link stays as it was";
        EXPECT_EQ(QDir(shared()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), isLink(inShared) ? 1 : 0)
            << c.what << ": no temporary is left";
        QFile::remove(inShared);
        QFile::remove(inHome);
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
