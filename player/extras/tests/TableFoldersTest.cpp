#include "TableFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(removeFolder(folder()));
    EXPECT_FALSE(QFile::exists(file(".hidden")));
    EXPECT_TRUE(QFile::exists(file("sub/inner.png")));

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    EXPECT_TRUE(removeFolder(folder()));
    ASSERT_TRUE(QDir().mkdir(folder()));
    touch(file("page1.png"));
    EXPECT_TRUE(removeFolder(folder()));
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(TableFoldersTest, MakeFolderMakesOneLevel)
{
    EXPECT_TRUE(makeFolder(folder()));
    EXPECT_TRUE(makeFolder(temp.path() + QStringLiteral("/scroll")));
    EXPECT_TRUE(QDir(temp.path() + QStringLiteral("/scroll")).exists());
    EXPECT_FALSE(makeFolder(temp.path() + QStringLiteral("/a/b")));
}

} // namespace
