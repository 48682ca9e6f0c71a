/*
 * Runs the folder helpers on real files in temporary directories: emptying, removing and making
 * folders, then naming a table's picture folder and clearing its contents. The fixture builds its
 * tree again before each test and the QTemporaryDir takes it away afterwards, so a test may delete
 * freely. The picture folder tests use no fixture; the naming test compares paths only, while the
 * clearing test builds its own tree.
 */
#include "TableFolders.h"
#include "TablePictureFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed open ends only this helper, not the calling test, which runs on without the file.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A folder with a plain file, a hidden file and a sub-folder holding a file.
class TableFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("pages/sub")));
        touch(file("page0.png"));
        touch(file(".hidden"));
        touch(file("sub/inner.png"));
    }
    QString folder() const { return temp.path() + QStringLiteral("/pages"); }
    QString file(const char* name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir temp;
};

TEST_F(TableFoldersTest, DeleteFolderFilesKeepsHiddenFilesAndSubFolders)
{
    EXPECT_TRUE(deleteFolderFiles(folder()));
    EXPECT_FALSE(QFile::exists(file("page0.png")));
    EXPECT_TRUE(QFile::exists(file(".hidden")));
    EXPECT_TRUE(QFile::exists(file("sub/inner.png")));
    EXPECT_FALSE(deleteFolderFiles(temp.path() + QStringLiteral("/missing")));
}

TEST_F(TableFoldersTest, RemoveFolderTakesHiddenFilesButFailsOnASubFolder)
{
    // False does not mean untouched: the hidden file is already gone when the sub-folder stops the
    // removal.
    EXPECT_FALSE(removeFolder(folder()));
    EXPECT_FALSE(QFile::exists(file(".hidden")));
    EXPECT_TRUE(QFile::exists(file("sub/inner.png")));

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    // A folder that no longer exists counts as removed.
    EXPECT_TRUE(removeFolder(folder()));
    ASSERT_TRUE(QDir().mkdir(folder()));
    touch(file("page1.png"));
    EXPECT_TRUE(removeFolder(folder()));
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(TableFoldersTest, MakeFolderMakesOneLevel)
{
    // SetUp has already made this folder, and an existing one counts as success.
    EXPECT_TRUE(makeFolder(folder()));
    EXPECT_TRUE(makeFolder(temp.path() + QStringLiteral("/scroll")));
    EXPECT_TRUE(QDir(temp.path() + QStringLiteral("/scroll")).exists());
    // The parent "a" is missing and is not made along the way.
    EXPECT_FALSE(makeFolder(temp.path() + QStringLiteral("/a/b")));
}

} // namespace

namespace {

TEST(TablePictureFolderTest, NamedAfterTheFileAndKeptApartPerFolder)
{
    const QString temp = QStringLiteral("/tmp/docs/");
    const QString a = tablePictureFolder(temp, QStringLiteral("/data/a/scores.kvtbs"));
    const QString b = tablePictureFolder(temp, QStringLiteral("/data/b/scores.kvtbs"));
    EXPECT_TRUE(a.startsWith(temp + QStringLiteral("scores_")));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, tablePictureFolder(temp, QStringLiteral("/data/a/scores.kvtbs")));
    // A file name with nothing before its extension falls back to the "table" prefix.
    EXPECT_TRUE(tablePictureFolder(temp, QStringLiteral("/data/.kvtbs")).startsWith(temp + QStringLiteral("table_")));
}

TEST(TablePictureFolderTest, ClearingLeavesSubFoldersAndLinkedFoldersAlone)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QDir root(temp.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("pictures/Common/sub")) && root.mkpath(QStringLiteral("elsewhere")));
    touch(temp.filePath(QStringLiteral("pictures/Common/0.png")));
    touch(temp.filePath(QStringLiteral("pictures/Common/sub/1.png")));
    touch(temp.filePath(QStringLiteral("pictures/keep.png")));
    touch(temp.filePath(QStringLiteral("elsewhere/2.png")));
    // The linked folder bears a picture folder's name, so clearing meets it. Following the link
    // would delete 2.png outside the pictures.
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("elsewhere")), temp.filePath(QStringLiteral("pictures/MoveUpConnect"))));

    clearPictureFolders(temp.filePath(QStringLiteral("pictures")));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("pictures/Common/0.png"))));
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("pictures/Common/sub/1.png"))));
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("pictures/keep.png"))));
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("elsewhere/2.png"))));
}

} // namespace
