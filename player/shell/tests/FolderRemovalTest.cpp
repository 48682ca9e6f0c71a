/*
 * Checks, on real files and links in a temporary folder, that a folder tree is removed while files
 * with .kvattr in their names are first copied to another folder, and which paths are refused. The
 * fixture makes "tree" as the folder to remove and "keep" as the one that receives the copies. The
 * tests lay out files, call the removal through the fixture or directly, then judge it by the
 * returned flag together with what is left on disk. The last test covers the separate check that a
 * folder holds no links.
 */
#include "FolderRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FolderRemovalFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(path("keep")));
        ASSERT_TRUE(QDir().mkpath(path("tree")));
    }

    QString path(const QString& relative) const { return base.filePath(relative); }

    // Makes the parent folders first, so a test can name a deep file straight away. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it. The content is on disk on
    // return because the QFile closes when it goes out of scope.
    void writeFile(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The "(missing)" text keeps an absent file apart from an empty one, so a comparison fails
    // with a readable reason.
    QByteArray bytes(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    bool remove(const QString& relative) const { return removeDirKeepingAttrFiles(path(relative), path("keep")); }

    QTemporaryDir base;
};

TEST_F(FolderRemovalFixture, AttributeFilesAreKeptAndTheWholeTreeGoes)
{
    writeFile("tree/plain.txt", "plain");
    writeFile("tree/.hidden", "hidden");
    writeFile("tree/a/b/screen.kvattr", "deep");
    writeFile("tree/a/window.kvattr.bak", "named with it inside");
    writeFile("tree/a/known.kvattr", "new copy");
    // The same name as tree/a/known.kvattr with other content, so the check on "keep" shows which
    // of the two copies won.
    writeFile("keep/known.kvattr", "kept");
    writeFile("tree/UPPER.KVATTR", "other case");
    ASSERT_TRUE(QDir().mkpath(path("tree/empty/deeper")));

    EXPECT_TRUE(remove("tree"));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    // Copies land flat in "keep": tree/a/b/screen.kvattr becomes keep/screen.kvattr, without its
    // a/b folders.
    EXPECT_EQ(bytes("keep/screen.kvattr"), "deep");
    EXPECT_EQ(bytes("keep/window.kvattr.bak"), "named with it inside");
    EXPECT_EQ(bytes("keep/known.kvattr"), "kept") << "an existing copy stays";
    // The name match is case-sensitive, so UPPER.KVATTR goes with the tree like a plain file.
    EXPECT_FALSE(QFileInfo::exists(path("keep/UPPER.KVATTR")));
    EXPECT_FALSE(QFileInfo::exists(path("keep/plain.txt")));
}

TEST_F(FolderRemovalFixture, LinksAreRemovedThemselvesAndWhatTheyPointAtSurvives)
{
    writeFile("outside/data.txt", "outside");
    writeFile("outside/sub/deep.txt", "outside too");
    writeFile("outside/far.kvattr", "not taken");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/folder-link")));
    QDir().mkpath(path("tree/a"));
    ASSERT_TRUE(QFile::link(path("outside/far.kvattr"), path("tree/a/file-link.kvattr")));
    // QFileInfo::exists() follows links and is false for this one, yet the entry still has to go
    // or its folder would not be empty.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("tree/dangling")));

    EXPECT_TRUE(remove("tree"));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    EXPECT_EQ(bytes("outside/data.txt"), "outside");
    EXPECT_EQ(bytes("outside/sub/deep.txt"), "outside too");
    EXPECT_EQ(bytes("outside/far.kvattr"), "not taken");
    EXPECT_FALSE(QFileInfo::exists(path("keep/file-link.kvattr"))) << "a link is not followed";
}

TEST_F(FolderRemovalFixture, RefusesWhatIsNoFolderOfItsOwn)
{
    writeFile("outside/data.txt", "outside");
    writeFile("file.txt", "a file");
    ASSERT_TRUE(QFile::link(path("outside"), path("link-to-outside")));
    const QString workingFolder = QDir::currentPath();
    // QDir takes an empty path as the working folder, so that is moved to "outside", where
    // data.txt would show a wrong removal. It belongs to the whole process and is set back below;
    // the checks in between are EXPECTs, so a failure still reaches that line.
    ASSERT_TRUE(QDir::setCurrent(path("outside")));

    EXPECT_FALSE(removeDirKeepingAttrFiles(QString(), path("keep"))) << "never the working folder";
    EXPECT_FALSE(remove("link-to-outside"));
    EXPECT_FALSE(remove("link-to-outside/")) << "a trailing separator does not make the link its target";
    EXPECT_FALSE(remove("link-to-outside/."));
    EXPECT_FALSE(removeDirTree(path("link-to-outside/")));
    EXPECT_FALSE(remove("file.txt"));
    EXPECT_FALSE(remove("missing"));
    QDir::setCurrent(workingFolder);

    EXPECT_EQ(bytes("outside/data.txt"), "outside");
    EXPECT_EQ(bytes("file.txt"), "a file");
    EXPECT_TRUE(QFileInfo(path("link-to-outside")).isSymLink());
}

TEST_F(FolderRemovalFixture, AGivenPathWithATrailingSeparatorIsRemoved)
{
    writeFile("tree/a/b.txt", "b");
    EXPECT_TRUE(remove("tree/"));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
}

TEST_F(FolderRemovalFixture, AttributeFileThatCannotBeKeptIsNotDeleted)
{
    writeFile("tree/a/screen.kvattr", "only copy");
    // "keep/missing" was never made, so the copy has nowhere to go.
    EXPECT_FALSE(removeDirKeepingAttrFiles(path("tree"), path("keep/missing")));
    EXPECT_EQ(bytes("tree/a/screen.kvattr"), "only copy");
}

TEST_F(FolderRemovalFixture, OnlyARealFolderWithoutLinksAtAnyDepthIsLinkFree)
{
    writeFile("outside/data.txt", "outside");
    writeFile("clean/a/b.txt", "b");
    writeFile("deep-link/a/b.txt", "b");
    ASSERT_TRUE(QFile::link(path("outside"), path("deep-link/a/Program")));
    writeFile("file-link/x.txt", "x");
    ASSERT_TRUE(QFile::link(path("outside/data.txt"), path("file-link/list")));
    QDir().mkpath(path("dangling"));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling/Resource")));
    // A link to a folder that is itself link-free: "linked" must fail as a link, while "linked/a"
    // passes because the link lies above the folder asked about.
    ASSERT_TRUE(QFile::link(path("clean"), path("linked")));
    writeFile("file.txt", "a file");

    // The path up to the folder is the caller's: only the folder and what it holds count.
    const struct {
        const char* folder;
        bool linkFree;
    } cases[] = {
        {"clean", true},      {"clean/", true},     {"tree", true},   {"linked/a", true},
        {"deep-link", false}, {"file-link", false}, {"dangling", false}, {"linked", false},
        {"linked/", false},   {"file.txt", false},  {"missing", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLinkFreeFolder(path(c.folder)), c.linkFree) << c.folder;
}

} // namespace
