// Word and PowerPoint pages and tables as paged materials of the edited window.
#include "InsertionFixture.h"

#include "CommonDlgAttrWidget.h"
#include "IOfficePages.h"
#include "TableEdit.h"
#include "archive/DataFolder.h"
#include "records/TableData.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Makes one page picture per call in the folder it is given, as the office library does.
class FakeOfficePages : public IOfficePages {
public:
    // Keeps the arguments of one conversion, so that tests can check which file was converted,
    // where its pages went and at what size.
    struct Call {
        QString file;
        QString folder;
        QSize size;
    };

    QStringList wordPages(const QString& file, const QString& folder, int width, int height) override
    {
        return pages(file, folder, width, height);
    }
    QStringList presentationPages(const QString& file, const QString& folder, int width, int height) override
    {
        return pages(file, folder, width, height);
    }

    // The log belongs to the fixture, because the fake is handed to the pane in a unique_ptr and
    // the tests hold no pointer to it.
    std::vector<Call>& calls;
    explicit FakeOfficePages(std::vector<Call>& log) : calls(log) {}

private:
    // Returns two paths but creates just the first file, so each conversion also tests that a page
    // without a file is left out. Opening the temporary QFile for writing is enough to create an
    // empty page.
    QStringList pages(const QString& file, const QString& folder, int width, int height)
    {
        calls.push_back({file, folder, QSize(width, height)});
        QDir().mkpath(folder);
        const QString page = folder + QStringLiteral("/page1.png");
        QFile(page).open(QIODevice::WriteOnly);
        return {page, folder + QStringLiteral("/missing.png")};
    }
};

class OfficeInsertionTest : public InsertionFixture {
protected:
    OfficeInsertionTest()
    {
        // Must be read before setOfficeInstalled() replaces PATH. The variable belongs to the
        // whole process, so the destructor puts it back for the tests that follow.
        savedPath = qgetenv("PATH");
        pane->setOfficePages(std::make_unique<FakeOfficePages>(calls));
        setOfficeInstalled(true);
    }

    ~OfficeInsertionTest() override { qputenv("PATH", savedPath); }

    // The office check looks for the converter on the search path.
    void setOfficeInstalled(bool installed)
    {
        if (installed) {
            QFile stub(bin.filePath(QStringLiteral("soffice")));
            stub.open(QIODevice::WriteOnly);
            stub.write("#!/bin/sh\n");
            // A search of the path accepts executable files, so the stub needs this permission to
            // be found.
            stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
        }
        // PATH is replaced as a whole and not extended, so an office suite on the machine running
        // the tests cannot change the result in either direction.
        qputenv("PATH", (installed ? bin.path() : empty.path()).toUtf8());
    }

    TableData& pagesAt(size_t index) { return static_cast<TableData&>(materialsOf(window).at(index)->data()); }

    // Separate subfolders allow two documents of the same file name in one test.
    QString inFolder(const QString& folder, const QString& name, const QByteArray& content = "office")
    {
        QDir(media.path()).mkpath(folder);
        return file(folder + QLatin1Char('/') + name, content);
    }

    std::vector<FakeOfficePages::Call> calls;
    QByteArray savedPath;
    QTemporaryDir bin;
    QTemporaryDir empty;
};

// The page folder is named after the document without its extension and lies directly in the
// document folder. The fake returned two pages, but just the one that exists is kept, in both
// picture lists.
TEST_F(OfficeInsertionTest, WordDocumentBecomesPagesOfKind16)
{
    const QString document = inFolder(QStringLiteral("one"), QStringLiteral("report.docx"));
    dialogs().fileAnswers.enqueue(document);
    pane->slotInsertDocument();
    ASSERT_EQ(materialsOf(window).size(), 1u);
    const TableData& pages = pagesAt(0);
    EXPECT_EQ(pages.itemtype, 16);
    EXPECT_EQ(pages.tab_json_path, QDir::toNativeSeparators(document).toStdString());
    ASSERT_EQ(pages.imgList.size(), 1u) << "the missing page is skipped";
    EXPECT_EQ(pages.stripImgList, pages.imgList);
    EXPECT_EQ(pages.imageFitMode, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].size, QSize(320, 96));
    EXPECT_EQ(QFileInfo(calls[0].folder).fileName(), QStringLiteral("report"));
    EXPECT_EQ(QFileInfo(calls[0].folder).absolutePath(), QDir(getTempDocDirPath()).canonicalPath());
    EXPECT_EQ(window->mode(), 1);
}

// The folder name "report" is already taken by the first document, so the second gets "report_2".
// Sharing one folder would let the second conversion overwrite the pages the first material still
// refers to.
TEST_F(OfficeInsertionTest, DocumentsOfTheSameNameKeepTheirOwnPages)
{
    dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("one"), QStringLiteral("report.docx")));
    pane->slotInsertDocument();
    dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("two"), QStringLiteral("report.docx")));
    pane->slotInsertDocument();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(QFileInfo(calls[1].folder).fileName(), QStringLiteral("report_2"));
    EXPECT_NE(pagesAt(0).imgList, pagesAt(1).imgList);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pagesAt(0).imgList[0])));
}

TEST_F(OfficeInsertionTest, ANameWithoutTextGetsAStandInFolderInsideTheDocumentFolder)
{
    for (const QString& name : {QStringLiteral("..docx"), QStringLiteral(".docx")}) {
        dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("odd"), name));
        pane->slotInsertDocument();
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(QFileInfo(calls[0].folder).fileName(), QStringLiteral("document"));
    EXPECT_EQ(QFileInfo(calls[1].folder).fileName(), QStringLiteral("document_2"));
    for (const auto& call : calls)
        EXPECT_EQ(QFileInfo(call.folder).absolutePath(), QDir(getTempDocDirPath()).canonicalPath());
}

TEST_F(OfficeInsertionTest, WithoutADocumentFolderNothingIsConverted)
{
    // A file where the data folder belongs: no folder for pages can be made.
    const QString data = QDir(home.path()).filePath(QStringLiteral("Documents/KVLEDDataV5"));
    // The real folder has to go first, or the file of the same name could not be created. The
    // parent is made again in case it is not there.
    QDir(data).removeRecursively();
    QDir().mkpath(QFileInfo(data).absolutePath());
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // canonicalPath() is empty for a path that does not exist, which confirms the precondition
    // before the inserts are tried.
    ASSERT_EQ(QDir(getTempDocDirPath()).canonicalPath(), QString());
    dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("one"), QStringLiteral("report.docx")));
    pane->slotInsertDocument();
    dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("decks"), QStringLiteral("deck.pptx"), "slides"));
    pane->slotInsertPPt();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(materialsOf(window).empty());
}

// The dots are dropped from the base name, "a.b" to "ab", for both the page folder and the copy
// beside the original. The conversion still reads the file the user chose.
TEST_F(OfficeInsertionTest, PresentationWithDotsGetsADotFreeFolderAndCopy)
{
    const QString deck = inFolder(QStringLiteral("decks"), QStringLiteral("a.b.pptx"), "slides");
    dialogs().fileAnswers.enqueue(deck);
    pane->slotInsertPPt();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, QDir::toNativeSeparators(deck)) << "the pages come from the file chosen";
    EXPECT_EQ(QFileInfo(calls[0].folder).fileName(), QStringLiteral("ab"));
    EXPECT_TRUE(QFileInfo::exists(media.filePath(QStringLiteral("decks/ab.pptx"))));
    ASSERT_EQ(materialsOf(window).size(), 1u);
    EXPECT_EQ(pagesAt(0).itemtype, 18);
}

// The refusal comes before any work: no conversion is logged and the table editor has not even
// been created. The order of the four calls matches the order of the texts below.
TEST_F(OfficeInsertionTest, ATextWindowOnlyRefuses)
{
    window->data().type = 35;
    pane->slotInsertDocument();
    pane->slotInsertPPt();
    pane->slotAddTable();
    pane->slotInsertExcel();
    ASSERT_EQ(dialogs().shown.size(), 4);
    const char* const texts[] = {"SimpleText window and ColoredText Window can't insert document file!",
                                 "SimpleText window and ColoredText Window can't insert ppt file!",
                                 "SimpleText window and ColoredText Window can't insert table file!",
                                 "SimpleText window and ColoredText Window can't insert excel file!"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialogs().shown[i].kind, dialogs::RecordingDialogs::Kind::Warning);
        EXPECT_EQ(dialogs().shown[i].text, QLatin1String(texts[i]));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(pane->tableEditor(), nullptr);
}

TEST_F(OfficeInsertionTest, WithoutOfficeTheUserIsAskedToInstallIt)
{
    setOfficeInstalled(false);
    EXPECT_FALSE(pane->checkOfficeInstalled());
    pane->slotInsertPPt();
    // The first dialog comes from the direct check and the second from the insert, which makes the
    // same check itself. The texts are read from the second.
    ASSERT_EQ(dialogs().shown.size(), 2);
    EXPECT_EQ(dialogs().shown[1].title, QStringLiteral("Zerur"));
    EXPECT_EQ(dialogs().shown[1].text, QStringLiteral("Please install Microsoft Office first!"));
    EXPECT_TRUE(calls.empty());
    // The answer for 4 does not depend on the search path: it is true even though PATH now leads
    // to an empty folder.
    EXPECT_TRUE(controlEditWidget::isOfficeAppInstalled(4));
}

// The editor object outlives the cancelled dialog and still counts as modified, so a cancel does
// not throw away what was entered.
TEST_F(OfficeInsertionTest, CancelledTableInsertsNothingAndKeepsTheEditor)
{
    closingModal([this] { pane->slotAddTable(); }, QDialog::Rejected);
    EXPECT_TRUE(materialsOf(window).empty());
    ASSERT_NE(pane->tableEditor(), nullptr);
    EXPECT_TRUE(pane->tableEditor()->modified());
}

TEST_F(OfficeInsertionTest, AcceptedTableWithoutFileIsNamedTable)
{
    const QString page = picture("page.png");
    // slotAddTable() blocks until the dialog closes, so the answer is scheduled beforehand and
    // runs inside the dialog's event loop. The editor is fetched there because it need not exist
    // before.
    QTimer::singleShot(0, [this, page] {
        TableEdit* editor = pane->tableEditor();
        editor->setPagePictures({page});
        // gone.png is not created, so the scroll list ends with one picture, like the page list.
        editor->setScrollPictures({page, media.filePath(QStringLiteral("gone.png"))});
        editor->done(QDialog::Accepted);
    });
    pane->slotAddTable();
    ASSERT_EQ(materialsOf(window).size(), 1u);
    const TableData& table = pagesAt(0);
    EXPECT_EQ(table.itemtype, 23);
    EXPECT_EQ(table.name, "Table.kvtbs");
    // No table file was saved, so the path stays empty and the material gets the default name.
    EXPECT_EQ(table.tab_json_path, "");
    EXPECT_EQ(table.parentUid, "w1");
    EXPECT_EQ(table.imgList.size(), 1u);
    EXPECT_EQ(table.stripImgList.size(), 1u);
    EXPECT_EQ(pane->currentMaterial(), nullptr) << "paged materials leave the current material";
}

// A new table and an edited one are cut into pages of the window they are for,
// from before the table editor comes up.
TEST_F(OfficeInsertionTest, ATablesPagesAreTheSizeOfItsWindow)
{
    // Each opening adds two sizes, the page size and the window size. Two openings give the four
    // equal entries expected at the end.
    std::vector<QSize> seen;
    const auto noteAndClose = [&] {
        TableEdit* editor = pane->tableEditor();
        seen.emplace_back(editor->pageWidth(), editor->pageHeight());
        seen.push_back(editor->currentWindowSize());
        editor->done(QDialog::Rejected);
    };
    QTimer::singleShot(0, noteAndClose);
    pane->slotAddTable();
    QTimer::singleShot(0, noteAndClose);
    pane->slotEditTableByPath(media.filePath(QStringLiteral("table.kvtbs")));
    EXPECT_EQ(seen, std::vector<QSize>(4, QSize(320, 96)));
}

// The inserted pages are there to be overwritten by mistake: with the current material cleared, an
// accepted edit has no target and must not fall on the window's first material.
TEST_F(OfficeInsertionTest, EditingATableWithoutCurrentMaterialChangesNothing)
{
    dialogs().fileAnswers.enqueue(inFolder(QStringLiteral("one"), QStringLiteral("report.docx")));
    pane->slotInsertDocument();
    // A copy and not a reference, so that the last comparison is against the pages from before the
    // edit.
    const std::vector<std::string> pages = pagesAt(0).imgList;
    pane->commonDlgAttrWidget()->setCurrentMaterial(nullptr);
    const QString page = picture("other.png");
    QTimer::singleShot(0, [this, page] {
        pane->tableEditor()->setPagePictures({page});
        pane->tableEditor()->done(QDialog::Accepted);
    });
    pane->slotEditTableByPath(media.filePath(QStringLiteral("table.kvtbs")));
    EXPECT_EQ(pagesAt(0).imgList, pages);
}

} // namespace
