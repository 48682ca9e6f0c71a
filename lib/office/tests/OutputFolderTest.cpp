/*
 * Checks prepareOutputFolder, which returns the canonical path of an emptied or newly made folder,
 * or an empty string when it refuses. The fixture lays out a data folder and a sibling outside it,
 * with files whose survival or loss shows what a call touched.
 */
#include "OutputFolder.h"

#include "OfficeTestSupport.h"

namespace {

class OutputFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Making doc/sub creates doc as well, so it comes before the files written into both.
        QDir(folders_.dataFolder()).mkpath(QStringLiteral("doc/sub"));
        folders_.writeFile(QStringLiteral("Documents/KVLEDDataV5/doc/1.png"), "old");
        folders_.writeFile(QStringLiteral("Documents/KVLEDDataV5/doc/.hidden"), "old");
        folders_.writeFile(QStringLiteral("Documents/KVLEDDataV5/doc/sub/keep.png"), "old");
        folders_.writeFile(QStringLiteral("Documents/KVLEDDataV5/kept.png"), "user's");
        QDir(folders_.path(QStringLiteral("Documents"))).mkpath(QStringLiteral("x"));
        folders_.writeFile(QStringLiteral("Documents/x/precious.txt"), "user's");
        QFile::link(folders_.path(QStringLiteral("Documents/x")), folders_.outDir(QStringLiteral("link")));
    }

    OfficeTestFolders folders_;
};

TEST_F(OutputFolderTest, ExistingFolderLosesItsFilesButNotItsSubFolders)
{
    const QString prepared = prepareOutputFolder(folders_.outDir(QStringLiteral("doc")), folders_.dataFolder());
    EXPECT_EQ(prepared, QFileInfo(folders_.outDir(QStringLiteral("doc"))).canonicalFilePath());
    // Hidden entries are listed too; otherwise a .hidden file left behind would go unnoticed.
    EXPECT_EQ(QDir(prepared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sub")});
    EXPECT_TRUE(QFile::exists(prepared + QStringLiteral("/sub/keep.png")));
}

TEST_F(OutputFolderTest, MissingFolderIsCreatedOneLevelDeep)
{
    const QString outDir = folders_.outDir(QStringLiteral("new"));
    EXPECT_FALSE(prepareOutputFolder(outDir, folders_.dataFolder()).isEmpty());
    EXPECT_TRUE(QFileInfo(outDir).isDir());
    // The parent a is missing, so a/b is refused, and the next check shows that a was not created
    // on the way.
    EXPECT_TRUE(prepareOutputFolder(folders_.outDir(QStringLiteral("a/b")), folders_.dataFolder()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folders_.outDir(QStringLiteral("a"))));
}

TEST_F(OutputFolderTest, FoldersOutsideTheDataFolderAreRefusedAndLeftAlone)
{
    const QString cases[] = {
        QStringLiteral("../x"),        // a document named "../x"
        QStringLiteral("link"),        // a link out of the data folder
        QStringLiteral("."),           // the data folder itself
        QStringLiteral("kept.png"),    // a file, not a folder
        QStringLiteral("doc/../../x"), // climbing through a real folder
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(prepareOutputFolder(folders_.outDir(name), folders_.dataFolder()).isEmpty());
    }
    // An empty result alone would not prove that nothing was deleted first. These files lie in the
    // folders the refused names lead to or pass through.
    EXPECT_TRUE(QFile::exists(folders_.path(QStringLiteral("Documents/x/precious.txt"))));
    EXPECT_TRUE(QFile::exists(folders_.outDir(QStringLiteral("kept.png"))));
    EXPECT_TRUE(QFile::exists(folders_.outDir(QStringLiteral("doc/1.png"))));
    // Without a data folder nothing is inside it.
    EXPECT_TRUE(prepareOutputFolder(folders_.outDir(QStringLiteral("doc")), folders_.path(QStringLiteral("none")))
                    .isEmpty());
}

} // namespace
