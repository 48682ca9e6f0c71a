/*
 * Checks how a copied rich text gets its own file and folders, first on path strings alone and
 * then on real files in a temporary folder. The fixture builds one RTF file with a page folder and
 * a strip folder, inside a parent of the same name. A test makes a source material, copies it
 * through TablePicture::copyTo while the standard output is caught, and compares the copy's
 * record, the files on disk and the printed lines.
 */
#include "table/RichTextCopy.h"
#include "table/TablePicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(RichTextCopy, RenamesOnlyTheLastFolderOfTheName)
{
    struct Case {
        const char* path;
        const char* renamed;
    };
    // The cases cover a parent of the same name, a file of that name, both kinds of separator, a
    // relative path, and two paths that stay as they are because no folder in them is named
    // exactly "a".
    const Case cases[] = {
        {"/d/a/p1.png", "/d/acpyd/p1.png"},
        {"/d/a/a/Common/0.bmp", "/d/a/acpyd/Common/0.bmp"},
        {"/data/a/MoveUpConnect/a", "/data/acpyd/MoveUpConnect/a"},
        {"D:\\show\\a\\Common\\0.bmp", "D:\\show\\acpyd\\Common\\0.bmp"},
        {"a/p.png", "acpyd/p.png"},
        {"/d/ab/p.png", "/d/ab/p.png"},
        {"/d/x/a", "/d/x/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextCopy::renameFolder(c.path, "a", "acpyd"), c.renamed) << c.path;
}

class RichTextCopyFolders : public ::testing::Test {
protected:
    // A rich text "a.rtf" in a folder that is itself named "a".
    RichTextCopyFolders() : folder(dir.path() + "/a")
    {
        // mkpath also makes the missing parents, so a/a.rtf ends up beside the folder a/a with its
        // two sub-folders.
        for (const QString& sub : {"/a/Common", "/a/MoveUpConnect"})
            QDir().mkpath(folder + sub);
        write(folder + "/a.rtf", "{\\rtf1 a}");
        write(folder + "/a/Common/0.bmp", "page 0");
        write(folder + "/a/MoveUpConnect/0.bmp", "strip 0");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const std::string& path)
    {
        QFile f(QString::fromStdString(path));
        // A file that cannot be opened reads as empty, which differs from the contents the tests
        // expect.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TablePicture* richText()
    {
        auto* source = new TablePicture();
        // The destructor of TablePicture is private, so a test cannot delete the material; it
        // gives this reference back with release at its end.
        source->addRef();
        TableData& d = source->data();
        d.itemtype = 13;
        d.RTFpath = (folder + "/a.rtf").toStdString();
        d.imgList = {(folder + "/a/Common/0.bmp").toStdString()};
        d.stripImgList = {(folder + "/a/MoveUpConnect/0.bmp").toStdString()};
        return source;
    }
    // A copy made as pasting makes it, with its printed lines.
    TablePicture* copyOf(TablePicture* source, std::string& printed)
    {
        auto* copy = new TablePicture();
        copy->addRef();
        // Output is caught around the copy alone, so printed holds the lines of this copy and
        // replaces those of the one before.
        testing::internal::CaptureStdout();
        source->copyTo(copy);
        printed = testing::internal::GetCapturedStdout();
        return copy;
    }

    // Declared before folder, whose initial value uses its path.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(RichTextCopyFolders, TheCopyGetsItsOwnFileAndPictureFolders)
{
    TablePicture* source = richText();
    std::string printed;
    TablePicture* copy = copyOf(source, printed);
    const TableData& d = copy->data();
    const std::string copied = (folder + "/acpyd").toStdString();
    EXPECT_EQ(d.RTFpath, copied + ".rtf");
    ASSERT_EQ(d.imgList.size(), 1u);
    EXPECT_EQ(d.imgList[0], copied + "/Common/0.bmp") << "only the page folder is renamed, not its parent";
    EXPECT_EQ(d.stripImgList[0], copied + "/MoveUpConnect/0.bmp");
    EXPECT_EQ(read(d.RTFpath), "{\\rtf1 a}");
    EXPECT_EQ(read(d.imgList[0]), "page 0");
    EXPECT_EQ(read(d.stripImgList[0]), "strip 0");
    EXPECT_EQ(source->data().imgList[0], (folder + "/a/Common/0.bmp").toStdString()) << "the source is untouched";
    // The sub-folders of the picture folder are not files: they are reported and passed over.
    EXPECT_NE(printed.find("open src file : " + (folder + "/a/Common").toStdString() + " failed"), std::string::npos)
        << printed;

    // A second copy finds the folders there: nothing is copied again, the paths
    // still lead into them, and the first copy's file stays as it is.
    write(QString::fromStdString(d.RTFpath), "{\\rtf1 edited}");
    // The suffix is fixed, so this copy gets the same paths as the first. The RTF already there is
    // passed over, which the edited text proves.
    TablePicture* again = copyOf(source, printed);
    EXPECT_NE(printed.find("create path error"), std::string::npos) << printed;
    EXPECT_EQ(again->data().RTFpath, d.RTFpath);
    EXPECT_EQ(again->data().imgList, d.imgList);
    EXPECT_EQ(read(d.RTFpath), "{\\rtf1 edited}");
    for (TablePicture* m : {source, copy, again})
        m->release();
}

TEST_F(RichTextCopyFolders, AFailedCopyIsOnlyPrintedAndTheCopyKeepsItsNewPaths)
{
    TablePicture* source = richText();
    // The folder "gone" does not exist, so mkdir has no parent for the new folder and the source
    // file cannot be opened; the record is rewritten all the same.
    source->data().RTFpath = (dir.path() + "/gone/b.rtf").toStdString();
    source->data().imgList = {(dir.path() + "/gone/b/Common/0.bmp").toStdString()};
    std::string printed;
    TablePicture* copy = copyOf(source, printed);
    EXPECT_EQ(copy->data().RTFpath, (dir.path() + "/gone/bcpyd.rtf").toStdString());
    EXPECT_EQ(copy->data().imgList[0], (dir.path() + "/gone/bcpyd/Common/0.bmp").toStdString());
    EXPECT_NE(printed.find("create path error"), std::string::npos) << printed;
    EXPECT_NE(printed.find("open src file : "), std::string::npos) << printed;

    // Other kinds and a rich text without an RTF path copy the record only.
    source->data().RTFpath = "no-extension";
    // Without ".rtf" in the path duplicate returns before its first copy, so nothing is printed.
    TablePicture* plain = copyOf(source, printed);
    EXPECT_EQ(plain->data().RTFpath, "no-extension");
    EXPECT_TRUE(printed.empty()) << printed;
    for (TablePicture* m : {source, copy, plain})
        m->release();
}

} // namespace
