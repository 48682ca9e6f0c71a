// Editing the rows of the window's material list, and the add buttons that ask first:
// a multi-line text written in the rich-text editor and a camera.
#include "InsertionFixture.h"

#include "CameraInfoDialog.h"
#include "CaptureDeviceList.h"
#include "ClockTimer.h"
#include "EditorDialogs.h"
#include "CommonDlgAttrWidget.h"
#include "FakeVideoDevices.h"
#include "MaterialFactory.h"
#include "ModalAnswer.h"
#include "RichTextEditor.h"
#include "RowMouse.h"
#include "StyledTextBox.h"
#include "archive/DataFolder.h"
#include "records/SingleLineTxtData.h"
#include "records/TableData.h"
#include "video/VideoVlc.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The rich-text editor's questions: "save before closing?" is answered no.
class UnsavedClose : public EditorDialogs {
public:
    // No drops what was not saved. finishRichText relies on this: after a save nothing is lost,
    // and without one the typed text must vanish.
    Answer askYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    void inform(QWidget*, const QString&, const QString&) override {}
    std::optional<quint32> chooseColour(QWidget*, quint32) override { return std::nullopt; }
    QString chooseFileToOpen(QWidget*, const QString&) override { return QString(); }
};

// Drives the window editor of the shared pane through its table signals and slots, then reads the
// record behind the row. Modal editors block the call that opens them, so their answers are set up
// beforehand with typeNext, closingModal or answerNextModal.
class MaterialEditingTest : public InsertionFixture {
protected:
    MaterialEditingTest()
    {
        // Moves the window off the origin so that a preview drawn at 0,0 would be noticed. With
        // the fixture's 320 by 96 size the window covers x 40 to 359 and y 30 to 125.
        window->data().LeftBorder = 40;
        window->data().TopBorder = 30;
        // The fixture hands the recorder to the pane; the editor has a setter of its own and is
        // given the same one, so warnings() sees messages from both.
        editor->setDialogs(dialogs());
    }
    ~MaterialEditingTest() override
    {
        // A test that stops at a failed assertion can leave the rich-text window open. It is
        // removed here because the pane, and the editor with it, goes on to the next test. The box
        // is null when no text was opened, and its window is null once closed.
        if (StyledTextBox* box = editor->richTextBox(); box && box->editorWindow())
            delete box->editorWindow();
    }

    Material* add(int kind) { return addMaterial(*window, kind); }
    QTableWidget* table() { return editor->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    ClockTimer* clickTimer() { return editor->findChild<ClockTimer*>(QStringLiteral("clickTimer")); }
    // Loads the window and double-clicks its last row.
    QTableWidgetItem* doubleClickLastRow()
    {
        // Loading the window again fills the table with materials added since, so the last row is
        // the newest one. Item pointers taken before this call should not be used after it.
        editor->setActContent(window);
        const int row = table()->rowCount() - 1;
        // Signals emitted by hand do not move the selection as a mouse would, so the current cell
        // is set first.
        table()->setCurrentCell(row, 1);
        QTableWidgetItem* item = table()->item(row, 1);
        // Qt reports the first press of a double click as a click, so both signals are sent in
        // that order. The second one returns after a modal editor has closed, which is why
        // typeNext has to be called earlier.
        emit table()->itemClicked(item);
        emit table()->itemDoubleClicked(item);
        return item;
    }
    // The text editor that the next action opens: what it shows is kept, then it
    // gets typed, accepted unless typed is null.
    void typeNext(const char* typed)
    {
        // The zero timer fires inside the event loop of the modal editor, at a time when the test
        // itself is blocked in the call that opened it. The pointer is captured, not the
        // characters, so typed must still exist then; the tests pass literals.
        QTimer::singleShot(0, [this, typed] {
            auto* typing = qobject_cast<RichTextEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(typing, nullptr);
            offered = typing->findChild<QTextEdit*>()->toPlainText();
            if (!typed)
                return typing->slotCancelBtnClicked();
            typing->setTextList({QString::fromUtf8(typed)});
            typing->slotOkBtnClicked();
        });
    }
    // Objects released with deleteLater go away in the event loop, to which the test does not
    // return. This carries out those deletions and leaves other posted events alone.
    static void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The rich-text editor saves (when asked) and is closed.
    void finishRichText(bool save)
    {
        StyledTextBox* box = editor->richTextBox();
        ASSERT_NE(box, nullptr);
        // Must come before close(), which may ask about unsaved text and would otherwise wait for
        // a person.
        box->setDialogs(std::make_shared<UnsavedClose>());
        if (save)
            box->saveTextAndPictures();
        box->editorWindow()->close();
        processDeletes();
    }

    // Initialised after the base class has set up pane and before the constructor's body, which
    // already uses editor.
    CommonDlgAttrWidget* editor = pane->commonDlgAttrWidget();
    QString offered;
};

// Runs one edit for each origin of a text. The record takes the new text in all four cases; the
// file on disk changes for the plain .txt file alone.
TEST_F(MaterialEditingTest, AnEditedTextGoesBackOnlyIntoAPlainTextFileOfItsOwn)
{
    const QString txt = file(QStringLiteral("notes.txt"), "line one\nline two\n");
    const QString target = file(QStringLiteral("target.txt"), "target text");
    const QString link = media.filePath(QStringLiteral("link.txt"));
    // The link ends in .txt as well, so the suffix cannot tell it from a plain file; the link
    // itself has to be noticed.
    ASSERT_TRUE(QFile::link(target, link));
    const QString other = file(QStringLiteral("notes.cfg"), "key=value");
    struct Case {
        const char* name;
        bool fromFile;
        QString path;
        QString offered;  // what the editor shows first
        bool written;
    };
    // The two lines of notes.txt are offered as "line oneline two": the line breaks are dropped
    // when the file is read into the editor.
    const Case cases[] = {
        {"typed text", false, QStringLiteral("old"), QStringLiteral("old"), false},
        {"plain text file", true, txt, QStringLiteral("line oneline two"), true},
        {"link to a text file", true, link, QStringLiteral("target text"), false},
        {"file of another kind", true, other, QStringLiteral("key=value"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds a row of its own, and doubleClickLastRow picks the newest, so earlier
        // cases do not disturb it.
        Material* text = add(12);
        auto& record = static_cast<SingleLineTxtData&>(text->data());
        record.simpletext = "old";
        record.FromFile = c.fromFile;
        record.FilePath = c.path.toStdString();
        // Read before the edit for the comparison below. For the typed text the path is just the
        // label "old", and the bytes are not compared.
        const QByteArray before = fileBytes(c.path);
        typeNext("Twelve chars");
        QTableWidgetItem* row = doubleClickLastRow();

        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(record.simpletext, "Twelve chars");
        EXPECT_EQ(record.name, "Twelve chars");
        // A text that went back to its file keeps the path as its label. Otherwise the label is
        // the first ten characters and three dots: "Twelve chars" has twelve, so it becomes
        // "Twelve cha...", while the name above stays whole.
        const QString shown = c.written ? c.path : QStringLiteral("Twelve cha...");
        EXPECT_EQ(QString::fromStdString(record.FilePath), shown);
        EXPECT_EQ(row->text(), shown);
        if (c.written) {
            EXPECT_EQ(fileBytes(c.path), QByteArray("Twelve chars"));
        } else if (c.fromFile) {
            EXPECT_EQ(fileBytes(c.path), before);
        }
    }
    // Both ends are checked: replacing the link with a regular file would leave the target intact
    // and still lose the link.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(target), QByteArray("target text"));
}

// Uses a coloured text, kind 33, where the test above used kind 12; both open the same text
// editor.
TEST_F(MaterialEditingTest, ACancelledEditKeepsTheTextAndTheNextClickPlaysAgain)
{
    Material* text = add(33);
    auto& record = static_cast<SingleLineTxtData&>(text->data());
    record.simpletext = "kept";
    record.FilePath = "kept";
    QSignalSpy changed(editor, SIGNAL(changeSaveFlag()));
    // A null text makes the timer press Cancel after noting what was offered.
    typeNext(nullptr);
    QTableWidgetItem* item = doubleClickLastRow();
    EXPECT_EQ(offered, QStringLiteral("kept"));
    EXPECT_EQ(record.simpletext, "kept");
    EXPECT_EQ(item->text(), QStringLiteral("kept"));
    EXPECT_GE(changed.count(), 1) << "the material is played again all the same";

    // The next click counts again.
    emit table()->itemClicked(item);
    // A click on a row is taken up through this timer. If the state left by the double click were
    // not reset, the click would be swallowed and the timer would stay idle.
    ASSERT_NE(clickTimer(), nullptr);
    EXPECT_TRUE(clickTimer()->isActive());
}

// Follows a new text through its whole life: file name chosen, drawn as a preview, saved, and
// turned into one material with its page pictures.
TEST_F(MaterialEditingTest, ANewMultiLineTextIsDrawnOverItsWindowAndJoinsItOnceSaved)
{
    editor->setActContent(window);
    DisplayScreenWidget* view = mainWindow->currentScreenWidget();
    ASSERT_NE(view, nullptr);
    editor->slotNewMultiTextItem();
    StyledTextBox* box = editor->richTextBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->editorWindow(), nullptr);
    // The path is fixed as soon as the editor opens, before anything is saved.
    const QFileInfo rtf(box->rtfPath());
    EXPECT_EQ(rtf.absolutePath(), QDir(getMultiLineTextDirPath()).absolutePath());
    // Eight digits, an underscore and nine digits, as in 20260101_120000000.rtf, the form the
    // tests below use for files of the editor's own.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{9}\\.rtf$")).match(rtf.fileName()).hasMatch())
        << rtf.fileName().toStdString();

    // What is typed shows in the window's place on the view, and nowhere else.
    ASSERT_TRUE(view->hasEditPreview());
    box->richEdit()->textCursor().insertText(QStringLiteral("Hello"));
    // Called by hand so that the typed text is drawn now, without waiting for a real timer.
    box->timerTick();
    const std::shared_ptr<QImage> surface = view->editPreviewSurface();
    // The first two pixels are opposite corners of the window, 40,30 and 359,125, and must be
    // opaque even where no letter is. The next two lie one pixel to the left and one below, at
    // 39,30 and 40,126, and must stay transparent.
    EXPECT_EQ(qAlpha(surface->pixel(40, 30)), 255);
    EXPECT_EQ(qAlpha(surface->pixel(40 + 319, 30 + 95)), 255);
    EXPECT_EQ(qAlpha(surface->pixel(39, 30)), 0);
    EXPECT_EQ(qAlpha(surface->pixel(40, 30 + 96)), 0);
    EXPECT_TRUE(materialsOf(window).empty()) << "nothing joins the window before it is saved";

    finishRichText(true);
    EXPECT_FALSE(view->hasEditPreview());
    const std::vector<Material*> materials = materialsOf(window);
    ASSERT_EQ(materials.size(), 1u);
    // Multi-line texts keep their data in a TableData record, which the cast depends on; the kind
    // is checked right after it.
    const auto& record = static_cast<const TableData&>(materials[0]->data());
    EXPECT_EQ(record.itemtype, 13);
    // The box outlives its editor window, so its path can still be read after the close.
    EXPECT_EQ(QString::fromStdString(record.RTFpath), box->rtfPath());
    // The window plays pictures of the text, so a save has to leave at least one page, and each
    // listed page must be a file on disk.
    ASSERT_FALSE(record.imgList.empty());
    for (const std::string& page : record.imgList)
        EXPECT_TRUE(QFileInfo(QString::fromStdString(page)).isFile()) << page;
    EXPECT_EQ(table()->rowCount(), 1);
}

TEST_F(MaterialEditingTest, WithoutAWindowTheTextGetsANewOne)
{
    // Takes the window away from the editor while the act stays chosen in the pane, so there is an
    // act to receive a new window.
    editor->clearActContent();
    editor->slotNewMultiTextItem();
    ASSERT_NE(editor->richTextBox(), nullptr);
    ASSERT_NE(editor->richTextBox()->editorWindow(), nullptr);
    finishRichText(true);
    std::vector<ActContent*> windows;
    for (ActContent* each : childrenOf<ActContent>(*act))
        windows.push_back(each);
    // One window is the fixture's and comes first; the new one is appended, hence windows[1]
    // below.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(materialsOf(window).empty());
    const std::vector<Material*> materials = materialsOf(windows[1]);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0]->data().itemtype, 13);
}

// Covers two ways to end with no material: the text is dropped on closing, or the window's kind
// refuses it before an editor opens.
TEST_F(MaterialEditingTest, AMultiLineTextClosedUnsavedAddsNothingAndTextWindowsTakeNone)
{
    editor->setActContent(window);
    editor->slotNewMultiTextItem();
    finishRichText(false);
    EXPECT_TRUE(materialsOf(window).empty());
    EXPECT_FALSE(mainWindow->currentScreenWidget()->hasEditPreview());

    // Kind 34 is a simple text window, which takes no multi-line text.
    ActContent* simple = addWindow(*act, "w2", "Simple", 34);
    editor->setActContent(simple);
    StyledTextBox* before = editor->richTextBox();
    editor->slotNewMultiTextItem();
    EXPECT_EQ(warnings(QStringLiteral("warning")), 1);
    EXPECT_EQ(dialogs().shown.last().text,
              QStringLiteral("SimpleText window and ColoredText Window can't insert multiple line text!"));
    // The same pointer as before shows that the refusal came before another box was made.
    EXPECT_EQ(editor->richTextBox(), before);
}

// Row 0 holds a text whose file lies outside the editor's folder, row 1 one from inside it. The
// first may not be opened, the second is edited in place.
TEST_F(MaterialEditingTest, EditingAMultiLineTextOpensOnlyItsOwnFileAndReplacesItsPages)
{
    const QString own = QDir(getMultiLineTextDirPath()).filePath(QStringLiteral("20260101_120000000.rtf"));
    // Creates an empty file; the temporary QFile closes it again at the end of the statement.
    QFile(own).open(QIODevice::WriteOnly);
    const QString foreign = file(QStringLiteral("letter.rtf"));
    Material* outside = add(13);
    static_cast<TableData&>(outside->data()).RTFpath = foreign.toStdString();
    Material* text = add(13);
    auto& record = static_cast<TableData&>(text->data());
    record.RTFpath = own.toStdString();
    // A page path that no save would produce, so it is clear afterwards whether the list was
    // replaced.
    record.imgList = {"/old/0.bmp"};
    record.BackGroundColor = 0x102030;

    // A double click opens the editor and starts no click timer.
    editor->setActContent(window);
    RowMouse mouse(*table(), 1);
    mouse.doubleClick();
    EXPECT_FALSE(clickTimer()->isActive());
    StyledTextBox* box = editor->richTextBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->editorWindow(), nullptr);
    EXPECT_EQ(box->rtfPath(), own);
    box->richEdit()->textCursor().insertText(QStringLiteral("Edited"));
    finishRichText(true);
    const std::vector<Material*> materials = materialsOf(window);
    // Two were added above, so a count of three would mean that the edit was inserted as a new
    // text.
    EXPECT_EQ(materials.size(), 2u) << "an edit adds no material";
    ASSERT_FALSE(record.imgList.empty());
    // record still refers to the same material's data, so a changed list here proves the edit went
    // into the existing record.
    EXPECT_NE(record.imgList[0], "/old/0.bmp");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(record.imgList[0])).isFile());
    // The next click is a click again.
    mouse.click();
    EXPECT_TRUE(clickTimer()->isActive());

    // A program file's path outside the editor's folder is neither opened nor rewritten.
    dialogs().shown.clear();
    // Row 0 is the text with the outside path.
    table()->setCurrentCell(0, 1);
    emit table()->itemDoubleClicked(table()->item(0, 1));
    EXPECT_EQ(box->editorWindow(), nullptr);
    EXPECT_EQ(warnings(QStringLiteral("hint")), 1);
    // "data" is what file() writes by default, so the outside file is untouched.
    EXPECT_TRUE(fileBytes(foreign) == QByteArray("data"));
}

// The save has to reach the material for which the editor was opened. Following the current row
// instead would put the text's pages into the document chosen meanwhile.
TEST_F(MaterialEditingTest, AnotherRowChosenWhileATextIsEditedKeepsItsOwnPages)
{
    const QString own = QDir(getMultiLineTextDirPath()).filePath(QStringLiteral("20260101_130000000.rtf"));
    QFile(own).open(QIODevice::WriteOnly);
    Material* document = add(16);
    auto& pages = static_cast<TableData&>(document->data());
    // Marked values for row 0: pages or a colour written to the wrong record would replace them.
    pages.imgList = {"/document/0.png"};
    pages.BackGroundColor = 0x405060;
    static_cast<TableData&>(add(13)->data()).RTFpath = own.toStdString();
    doubleClickLastRow();
    StyledTextBox* box = editor->richTextBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->editorWindow(), nullptr);

    table()->setCurrentCell(0, 1);
    editor->slotMediaItemClicked(table()->item(0, 1));
    // Makes sure the other row really became the current one while the text editor was open;
    // without that the test would prove nothing.
    ASSERT_EQ(editor->currentMaterial(), &pages);
    box->richEdit()->textCursor().insertText(QStringLiteral("Edited"));
    finishRichText(true);
    EXPECT_EQ(pages.imgList, std::vector<std::string>{"/document/0.png"});
    EXPECT_EQ(pages.BackGroundColor, 0x405060);
    // The document and the text; the save added no third material.
    EXPECT_EQ(materialsOf(window).size(), 2u);
}

TEST_F(MaterialEditingTest, TablePagesOpenTheTableEditorOnTheirTableFile)
{
    Material* pages = add(23);
    QSignalSpy opened(editor, &CommonDlgAttrWidget::editTableByPath);
    // With an empty table path no dialog opens, so this call needs no closingModal around it.
    doubleClickLastRow();
    EXPECT_EQ(opened.count(), 0) << "no table file, nothing to open";

    static_cast<TableData&>(pages->data()).tab_json_path = media.filePath(QStringLiteral("table.json")).toStdString();
    // Now a modal dialog follows the signal and would block the test, so it is closed as soon as
    // it shows.
    closingModal([this] { doubleClickLastRow(); });
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), media.filePath(QStringLiteral("table.json")));
}

// Goes through no device, two devices, and a window that already has a camera. The first refusal
// uses the recorded dialogs, the last a modal dialog of its own.
TEST_F(MaterialEditingTest, ACameraIsChosenAmongTheDevicesAndASecondOneIsRefused)
{
    editor->setActContent(window);
    QTemporaryDir devices;
    // An empty folder serves as both device and class folder, so no camera is found. The list is
    // static and shared by the whole program, which is why the last line of the test puts a
    // default one back.
    VideoVlc::setCaptureDeviceList(CaptureDeviceList(devices.path(), devices.path()));
    editor->slotNewCameraItem();
    EXPECT_EQ(warnings(QStringLiteral("hint")), 1);
    EXPECT_EQ(dialogs().shown.last().text, QStringLiteral("Please check whether the video input device is normal."));
    EXPECT_TRUE(materialsOf(window).empty());

    FakeVideoDevices fake(devices.path());
    fake.add("video0", "Hall Camera");
    fake.add("video1", "Door Camera");
    VideoVlc::setCaptureDeviceList(CaptureDeviceList(fake.deviceFolder(), fake.classFolder()));
    QStringList offeredCameras;
    // Set up before the slot runs, because the slot does not return until the dialog is answered.
    answerNextModal<QDialog>([&offeredCameras](QDialog* dialog) {
        ASSERT_NE(dynamic_cast<CameraInfoDialog*>(dialog), nullptr);
        auto* names = dialog->findChild<QComboBox*>();
        for (int i = 0; names && i < names->count(); ++i)
            offeredCameras << names->itemText(i);
        // Accepted without touching the selection, so the first name offered, "Hall Camera", is
        // the one inserted.
        dialog->accept();
    });
    editor->slotNewCameraItem();
    EXPECT_EQ(offeredCameras, QStringList({"Hall Camera", "Door Camera"}));
    std::vector<Material*> materials = materialsOf(window);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0]->data().itemtype, 40);
    EXPECT_EQ(materials[0]->data().name, "Hall Camera");
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("Hall Camera"));

    closingModal([this] { editor->slotNewCameraItem(); });
    EXPECT_EQ(modalTitle, QStringLiteral("Add Camera"));
    EXPECT_EQ(modalText, QStringLiteral("The camera can not be added repeatedly in the file window."));
    EXPECT_EQ(materialsOf(window).size(), 1u);
    // Later tests in the same process would otherwise look for cameras in a folder that is deleted
    // with this test.
    VideoVlc::setCaptureDeviceList(CaptureDeviceList());
}

} // namespace
