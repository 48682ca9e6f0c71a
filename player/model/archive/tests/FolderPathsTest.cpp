/*
 * Checks the folder functions against the paths they must return and the folders they must leave
 * on disk. User folders are compared row by row with a table, each under a fresh temporary home;
 * program folders are compared with the location of the test executable.
 */
#include "archive/DataFolder.h"
#include "archive/ProgramFolder.h"
#include "archive/UserFolders.h"
#include "TemporaryHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// One folder function with its expected path and its effect on the disk.
struct FolderCase {
    const char* name;
    QString (*function)();
    const char* relative; // under the home folder; ends in "/" when the path has a trailing separator
    // Whether the folder exists after the call; false requires that it was not made.
    bool created;
};

// The last three rows are named only, and the two after desktop also lack the trailing separator.
// Pictures is listed twice because one function makes the folder and the other must not.
const FolderCase kUserFolders[] = {
    {"documents", getDocumentsDirPath, "Documents/", true},
    {"data", getDataDirPath, "Documents/KVLEDDataV5/", true},
    {"backup", getBackupDirPath, "Documents/KVLEDDataV5/backup/", true},
    {"unnamed", getUnnamedDirPath, "Documents/KVLEDDataV5/unnamed/", true},
    {"log", getLogDirPath, "Documents/KVLEDDataV5/Log/", true},
    {"play log", getPlayLogDirPath, "Documents/KVLEDDataV5/Log/PlayLog/", true},
    {"multi-line text", getMultiLineTextDirPath, "Documents/KVLEDDataV5/multilinetxt/", true},
    {"resource", getResourceDirPath, "Documents/KVLEDDataV5/Resource/", true},
    {"temporary documents", getTempDocDirPath, "Documents/KVLEDDataV5/tempDocFolder/", true},
    {"output", getOutputDirPath, "Documents/KVLEDDataV5/output/", true},
    {"templates", getTempletDirPath, "Documents/KVLEDDataV5/templets/", true},
    {"pictures", getPicturesDirPath, "Pictures/", true},
    {"music", getMusicDirPath, "Music/", true},
    {"desktop", getDesktopDirPath, "Desktop/", false},
    {"pictures for file dialogs", getPicturesPath, "Pictures", false},
    {"movies", getMoviesPath, "Videos", false},
};

} // namespace

// The user's folders under a temporary home, without any user-dirs settings.
TEST(UserFolders, AreNamedAndMadeAsTabled)
{
    TemporaryHome home;
    for (const FolderCase& folder : kUserFolders) {
        SCOPED_TRACE(folder.name);
        // Without a new home, the Pictures folder made by one row would still be there when a
        // later row expects none.
        home.moveToFresh(QString::fromLatin1(folder.name));

        EXPECT_EQ(folder.function(), home.path(QString::fromLatin1(folder.relative)));
        EXPECT_EQ(QFileInfo(home.path(QString::fromLatin1(folder.relative))).isDir(), folder.created);
    }
}

TEST(UserFolders, NothingIsMadeBeforeItIsAskedFor)
{
    TemporaryHome home;
    // Making the output folder also makes its parents, but neither its sibling "backup" nor the
    // unrelated "Pictures" may appear.
    getOutputDirPath();
    EXPECT_TRUE(QFileInfo(home.path("Documents/KVLEDDataV5/output")).isDir());
    EXPECT_FALSE(QFileInfo(home.path("Documents/KVLEDDataV5/backup")).exists());
    EXPECT_FALSE(QFileInfo(home.path("Pictures")).exists());
}

TEST(ProgramFolder, ResourcesLieBesideTheExecutable)
{
    // QCoreApplication keeps referring to argc and argv, so both are locals that outlive it.
    int argc = 1;
    char name[] = "model_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Left in "/" form, so the comparisons hold where "/" is the native separator.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');

    EXPECT_EQ(getAppDirPath(), folder);
    EXPECT_EQ(getDefaultBackPixPath(), folder + QStringLiteral("images/meigui.png"));
    const std::pair<QString (*)(), const char*> made[] = {
        {getGifIconDirPath, "gifIcon/"}, {getMediaLibDirPath, "DAZavuzAvi/"}};
    for (const auto& [function, relative] : made) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(function(), folder + QString::fromLatin1(relative));
        // Nothing removes these folders, so they stay beside the test executable after the run.
        EXPECT_TRUE(QFileInfo(folder + QString::fromLatin1(relative)).isDir());
    }
}
