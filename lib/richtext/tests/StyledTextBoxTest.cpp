/*
 * Drives StyledTextBox through its window, its public methods and scripted dialogs, and checks the
 * document, the pictures on disk, the preview and the closing callback. The fixture gives each
 * test a temporary folder, an image that plays the screen and a box whose questions are answered
 * by ScriptedDialogs, so nothing waits for a user. The usual order is open(), setPreviewTarget(),
 * type() and then a save or a close. Deferred work is triggered by calling timerTick() directly,
 * and a closed window is gone only after processDeletes().
 */
#include "EditorDialogs.h"
#include "StyledTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Answers the editor's questions as the test says and records what was shown.
class ScriptedDialogs : public EditorDialogs {
public:
    Answer askYesNoCancel(QWidget*, const QString&, const QString& text) override
    {
        questions.append(text);
        return answer;
    }
    void inform(QWidget*, const QString&, const QString& text) override { messages.append(text); }
    std::optional<quint32> chooseColour(QWidget*, quint32) override { return colour; }
    QString chooseFileToOpen(QWidget*, const QString&) override { return file; }

    // With Cancel as the default, closing over changes keeps the window open unless the test has
    // chosen another answer.
    Answer answer = Answer::Cancel;
    // Without a value chooseColour() reports that no colour was chosen, as when the user cancels
    // the dialog.
    std::optional<quint32> colour;
    QString file;
    QStringList questions;
    QStringList messages;
};

// Holds the arguments of the latest closing callback and the number of callbacks so far, so that a
// test can tell a missing call from a call that reported nothing saved.
struct DoneCall {
    int calls = 0;
    bool saved = false;
    QString rtfPath;
    QStringList pageFiles;
    QStringList stripFiles;
    quint32 backColour = 0xFFFFFFFF;
};

// Makes the missing folders on the way first. A failed ASSERT in a helper leaves only the helper,
// so the calling test goes on after it.
void writeFile(const QString& path, const QByteArray& content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
    out.write(content);
}

// A closed editor is deleted by a posted event, and the tests run no event loop that would deliver
// it. The null receiver stands for all objects, so every pending deletion is carried out here.
void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the signed height at bytes 22 to 25 of the header, which is why 26 bytes are read. Files
// with rows from the top down give a negative number, so the callers negate it; a missing or
// shorter file gives 0.
int bmpHeight(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = in.read(26);
    return header.size() == 26 ? qFromLittleEndian<qint32>(header.constData() + 22) : 0;
}

// Counts the pixels whose colour differs from the background, leaving alpha out. QRect's bottom()
// and right() are the last row and column inside the area, hence the <= in the loops. The area
// must lie within the picture.
int pixelsUnlike(const QImage& picture, QRgb background, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
    return count;
}

class StyledTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is named but not written, so a window opened on it starts without text. The
        // picture folders take their name, notice, from it.
        rtfFile = folder.filePath(QStringLiteral("notice.rtf"));
        box.setDialogs(dialogs);
    }

    // Deleting the window, unlike closing it, sends no close event and so asks no question that
    // Cancel could answer. It happens while the members that the callback writes to are still
    // alive.
    void TearDown() override
    {
        if (QWidget* window = box.editorWindow())
            delete window;
    }

    QWidget* open(bool previewMode = true, quint32 backColour = 0)
    {
        QWidget* window = box.open_edit_dlg(
            rtfFile, previewMode, backColour,
            [this](bool saved, const QString& path, const QStringList& pages, const QStringList& strips, quint32 back) {
                // The old count is read before the assignment replaces the whole record, so calls
                // keeps adding up over several windows of one test.
                done = {done.calls + 1, saved, path, pages, strips, back};
            },
            nullptr);
        return window;
    }

    // Needs an open window. textCursor() returns a copy, but text inserted through it goes into
    // the editor's document. The direct call of timerTick() then does at once what the window
    // would leave to its timer.
    void type(const QString& text)
    {
        box.richEdit()->textCursor().insertText(text);
        box.timerTick();
    }

    // "Line 0", "Line 1", ... one to a paragraph.
    void typeNumberedLines(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(QStringLiteral("Line %1").arg(i));
        type(lines.join(QLatin1Char('\n')));
    }

    // Positions lie between characters, so select(0, 5) covers the characters 0 to 4. The first
    // setPosition() sets both ends, the second moves one and leaves the anchor.
    void select(int start, int end)
    {
        QTextCursor cursor(&box.document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        box.richEdit()->setTextCursor(cursor);
    }

    // The pictures go into a folder beside the RTF, named like it without its suffix: notice.rtf
    // has its pages in notice/Common and its strips in notice/MoveUpConnect.
    QString pageFolder() const { return folder.filePath(QStringLiteral("notice/Common/")); }
    QString stripFolder() const { return folder.filePath(QStringLiteral("notice/MoveUpConnect/")); }
    QString pageFile(int n) const { return QDir(pageFolder()).filePath(QString::number(n) + QStringLiteral(".bmp")); }
    QString stripFile(int n) const
    {
        return QDir(stripFolder()).filePath(QString::number(n) + QStringLiteral(".bmp"));
    }

    // Removed with everything in it when the test ends, so no test sees the files of another.
    QTemporaryDir folder;
    QString rtfFile;
    // Kept here as well as handed to the box, so that a test can change the answers and read the
    // questions while the editor is open.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    StyledTextBox box;
    DoneCall done;
    // QImage leaves new pixels unset, so a test that looks at them has to fill the picture first.
    QImage screen = QImage(800, 600, QImage::Format_RGB32);
};

TEST_F(StyledTextBoxTest, OneWindowPerObject)
{
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(StyledTextBox::getPtrClassByHWND(window), &box);
    // While the first window exists the object refuses a second one with a null pointer; once that
    // window is deleted it can open again.
    EXPECT_EQ(open(), nullptr);
    delete window;
    EXPECT_EQ(StyledTextBox::getPtrClassByHWND(window), nullptr);
    EXPECT_EQ(box.editorWindow(), nullptr);
    EXPECT_NE(open(), nullptr);
}

TEST_F(StyledTextBoxTest, AtMostAHundredEditorsAtOnce)
{
    std::vector<std::unique_ptr<StyledTextBox>> others;
    for (int i = 0; i < StyledTextBox::kMaxEditors; ++i) {
        others.push_back(std::make_unique<StyledTextBox>());
        ASSERT_NE(others.back()->open_edit_dlg(rtfFile, false, 0, nullptr, nullptr), nullptr) << i;
    }
    // The others already hold all kMaxEditors places, so one more is refused. Destroying one of
    // them, with its window still open, has to give its place back.
    EXPECT_EQ(open(), nullptr);
    others.pop_back();
    EXPECT_NE(open(), nullptr);
}

TEST_F(StyledTextBoxTest, SavedTextGivesPagesAndStripsOfTheArea)
{
    ASSERT_NE(open(true, 0x000000), nullptr);
    box.setPreviewTarget(QRect(100, 50, 400, 300), &screen);
    type(QStringLiteral("A first line of rich text that is long enough to wrap at the area's width."));
    QFile old(QDir(pageFolder()).filePath(QStringLiteral("old.bmp")));
    // Left in the page folder as if from an earlier save; the save must empty the folder before it
    // writes its own pages.
    writeFile(old.fileName());

    // Clicking the tool bar's save button, found by its object name, also covers the way from the
    // window to the box.
    box.editorWindow()->findChild<QAbstractButton*>(QStringLiteral("button1000"))->click();

    EXPECT_TRUE(QFile::exists(rtfFile));
    EXPECT_FALSE(old.exists());
    EXPECT_EQ(box.pageFiles(), QStringList({pageFile(0)}));
    const QImage page(pageFile(0));
    ASSERT_EQ(page.size(), QSize(400, 300));
    EXPECT_GT(pixelsUnlike(page, 0, QRect(0, 0, 400, 40)), 50) << "the first lines carry text";
    EXPECT_EQ(pixelsUnlike(page, 0, QRect(0, 200, 400, 100)), 0) << "below the text: background";

    // The document is shorter than the area: one strip of the document's height.
    ASSERT_EQ(box.stripFiles(), QStringList({stripFile(0)}));
    // The strip's height is negative in the file, as its rows run from the top down, so it is
    // negated to compare with the document's height.
    EXPECT_EQ(-bmpHeight(stripFile(0)), box.get_rtf_height());
    EXPECT_LT(box.get_rtf_height(), 300);

    // Saving again replaces the pictures; closing hands them to the callback.
    box.editorWindow()->close();
    processDeletes();
    EXPECT_TRUE(dialogs->questions.isEmpty()) << "nothing changed since the save";
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.saved);
    EXPECT_EQ(done.rtfPath, rtfFile);
    EXPECT_EQ(done.pageFiles, box.pageFiles());
    EXPECT_EQ(done.stripFiles, box.stripFiles());
}

TEST_F(StyledTextBoxTest, ADocument1000PixelsHighGivesFourStripsOfA300PixelArea)
{
    box.setPreviewTarget(QRect(0, 0, 400, 300), &screen);
    box.create_Compatible_MEMDC(QRect(0, 0, 400, 1000));
    QDir().mkpath(stripFolder());
    // Only the cutting step runs here, without a window or any text: the memory picture is 1000
    // rows high and the target area 300, which makes three full strips and one of 100 rows.
    box.save_rtf_to_split_image(stripFolder());
    ASSERT_EQ(box.stripFiles(), QStringList({stripFile(0), stripFile(1), stripFile(2), stripFile(3)}));
    const int rows[] = {300, 300, 300, 100};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(-bmpHeight(stripFile(n)), rows[n]) << n;
}

TEST_F(StyledTextBoxTest, LongTextGivesNumberedPagesThatContinueEachOther)
{
    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(0, 0, 300, 100), &screen);
    typeNumberedLines(60);
    const int pages = box.getRichEditPageCount();
    // With at least 11 pages the names reach 10.bmp. The list must follow the page numbers; sorted
    // as text, 10.bmp would come before 2.bmp.
    ASSERT_GE(pages, 11);

    box.save_rtf_to_image(rtfFile);
    ASSERT_EQ(box.pageFiles().size(), pages);
    for (int n = 0; n < pages; ++n)
        EXPECT_EQ(box.pageFiles().at(n), pageFile(n));
    EXPECT_TRUE(QFile::exists(pageFile(10)));
    for (int n = 0; n < pages - 1; ++n)
        EXPECT_GT(pixelsUnlike(QImage(pageFile(n)), 0, QRect(0, 0, 300, 100)), 0) << "page " << n << " holds text";

    // The strips cover the whole document, cut every area height.
    const int height = box.get_rtf_height();
    // Adding 99 before the division rounds up: a height of 1234 would make 13 strips of an area
    // 100 high, the last with 1234 - 1200 = 34 rows.
    EXPECT_EQ(box.stripFiles().size(), (height + 99) / 100);
    EXPECT_EQ(-bmpHeight(box.stripFiles().last()), height - (box.stripFiles().size() - 1) * 100);
}

// A document far taller than the 32,767 pixels a painter reaches: every strip down to
// the end still holds its lines.
TEST_F(StyledTextBoxTest, StripsFarDownALongDocumentHoldTheirText)
{
    ASSERT_NE(open(true, 0x000000), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 300), &screen);
    typeNumberedLines(2500);
    const int height = box.get_rtf_height();
    ASSERT_GT(height, 40000);

    box.save_rtf_to_image(rtfFile);
    const QStringList strips = box.stripFiles();
    ASSERT_EQ(strips.size(), (height + 299) / 300);
    // The last strip may hold no more than the spacing under the last line.
    for (int n = 32767 / 300 - 1; n < strips.size() - 1; n += 7) {
        const QImage strip(strips.at(n));
        EXPECT_GT(pixelsUnlike(strip, box.backColour(), strip.rect()), 50) << "strip " << n;
    }
    // Steps of seven can pass over the last full strip, so it is checked on its own.
    const QImage lastFull(strips.at(strips.size() - 2));
    EXPECT_GT(pixelsUnlike(lastFull, box.backColour(), lastFull.rect()), 50);
}

TEST_F(StyledTextBoxTest, AnEmptyDocumentGivesOneBackgroundPage)
{
    ASSERT_NE(open(true, 0x336699), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 100), &screen);
    EXPECT_EQ(box.getRichEditPageCount(), 1);
    box.save_rtf_to_image(rtfFile);
    ASSERT_EQ(box.pageFiles().size(), 1);
    // An empty file keeps the default background: only text brings its colour.
    EXPECT_EQ(pixelsUnlike(QImage(box.pageFiles().first()), box.backColour(), QRect(0, 0, 200, 100)), 0);
}

TEST_F(StyledTextBoxTest, WithoutATargetTheFoldersAreMadeAndEmptiedButNothingIsRendered)
{
    ASSERT_NE(open(), nullptr);
    type(QStringLiteral("text"));
    QFile stale(QDir(stripFolder()).filePath(QStringLiteral("0.bmp")));
    writeFile(stale.fileName());

    // No preview target was set, so there is no area to give the pictures their size. The folders
    // are still emptied, and pictures of an earlier save can't be taken for those of the present
    // text.
    box.save_rtf_to_image(rtfFile);
    EXPECT_TRUE(QFileInfo(pageFolder()).isDir());
    EXPECT_TRUE(QFileInfo(stripFolder()).isDir());
    EXPECT_FALSE(stale.exists());
    EXPECT_TRUE(box.pageFiles().isEmpty());
    EXPECT_TRUE(box.stripFiles().isEmpty());
}

TEST_F(StyledTextBoxTest, AnAreaOfNoWidthCutsNoStripsOfAnEarlierSave)
{
    ASSERT_NE(open(false), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 100), &screen);
    type(QStringLiteral("first"));
    box.save_rtf_to_image(rtfFile);
    ASSERT_EQ(box.stripFiles(), QStringList({stripFile(0)}));

    // An area without width yields no new strips, and the one strip of the first save has to leave
    // both the list and the folder.
    box.setPreviewTarget(QRect(0, 0, 0, 100), &screen);
    type(QStringLiteral(" second"));
    box.save_rtf_to_image(rtfFile);
    EXPECT_TRUE(box.stripFiles().isEmpty());
    EXPECT_TRUE(QDir(stripFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(StyledTextBoxTest, ARtfNamedOnlyByDotsGivesNoPicturesOutsideItsFolder)
{
    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 100), &screen);
    QFile keep(folder.filePath(QStringLiteral("Common/keep.txt")));
    writeFile(keep.fileName());
    // Without its suffix this name is "..", so a page folder built from it would be sub/../Common,
    // which is the Common folder that holds keep.txt. Emptying that folder would delete the file.
    box.save_rtf_to_image(folder.filePath(QStringLiteral("sub/...rtf")));
    EXPECT_TRUE(keep.exists());
    EXPECT_TRUE(box.pageFiles().isEmpty());
}

TEST_F(StyledTextBoxTest, TheTargetSetsTheWrapWidthAndWidensTheEditor)
{
    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(10, 10, 400, 200), &screen);
    EXPECT_EQ(box.richEdit()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // The text wraps 2 pixels short of the area's width: at 398 for 400 here, and at 998 for 1000
    // below.
    EXPECT_EQ(box.richEdit()->lineWrapColumnOrWidth(), 398);
    EXPECT_GE(box.editorWindow()->width(), 500);

    // Wider than the desktop (800 pixels offscreen): the editor takes the desktop's
    // width, stays within it, and the text scrolls sideways.
    box.setPreviewTarget(QRect(0, 0, 1000, 200), &screen);
    QWidget* editor = box.editorWindow();
    const QRect area = editor->screen()->availableGeometry();
    // The checks that follow need a desktop too narrow for the widened editor; on a wider one the
    // window would not be held to the desktop's width.
    ASSERT_LT(area.width(), 1100);
    EXPECT_EQ(editor->frameGeometry().width(), area.width());
    EXPECT_TRUE(area.contains(editor->frameGeometry())) << editor->frameGeometry().x();
    EXPECT_EQ(box.richEdit()->width(), editor->width());
    EXPECT_EQ(box.richEdit()->lineWrapColumnOrWidth(), 998);
    type(QStringLiteral("wide"));
    // The layout and the range of the scroll bar are brought up to date by events, so these must
    // run before the range is read.
    QApplication::processEvents();
    EXPECT_GT(box.richEdit()->horizontalScrollBar()->maximum(), 0);
}

// The preview editor opens centred in the desktop's available area, at most as large as it.
TEST_F(StyledTextBoxTest, TheEditorOpensCentredWithinTheDesktop)
{
    QWidget* editor = open();
    ASSERT_NE(editor, nullptr);
    const QRect area = editor->screen()->availableGeometry();
    const QRect frame = editor->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(editor->height(), 480);
    // What the frame adds on both sides comes off the desktop's width first. On a desktop 800 wide
    // and without a frame the editor gets 800 instead of 808.
    EXPECT_EQ(editor->width(), qMin(808, area.width() - (frame.width() - editor->width())));
    // Halving an odd remainder can put the centre one pixel off, so a difference of 1 is accepted.
    EXPECT_LE(qAbs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(qAbs(frame.center().y() - area.center().y()), 1);
}

TEST_F(StyledTextBoxTest, PreviewDrawsTheTextIntoTheTargetArea)
{
    screen.fill(Qt::white);
    ASSERT_NE(open(true, 0x000000), nullptr);
    const QRect area(100, 100, 300, 120);
    box.setPreviewTarget(area, &screen);
    type(QStringLiteral("Preview"));
    // The bottom left corner lies below the single line of text, so it shows whether the whole
    // area was filled and not just the part behind the letters.
    EXPECT_EQ(screen.pixel(area.left(), area.bottom()) & 0xFFFFFF, 0u) << "the area takes the background";
    EXPECT_GT(pixelsUnlike(screen, 0, area), 20) << "and the text";
    EXPECT_EQ(pixelsUnlike(screen, qRgb(255, 255, 255), QRect(0, 0, 800, 100)), 0) << "nothing outside it";

    // Without preview mode nothing is drawn.
    delete box.editorWindow();
    screen.fill(Qt::white);
    ASSERT_NE(open(false), nullptr);
    box.setPreviewTarget(area, &screen);
    type(QStringLiteral("More"));
    EXPECT_EQ(pixelsUnlike(screen, qRgb(255, 255, 255), screen.rect()), 0);
}

TEST_F(StyledTextBoxTest, LongTextIsWarnedAboutOnce)
{
    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(0, 0, 100, 50), &screen);
    type(QString(StyledTextBox::kLongText + 1, QLatin1Char('x')));
    // The text is still over the limit after this second change, yet no second message may follow.
    type(QStringLiteral("y"));
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST_F(StyledTextBoxTest, BlackBackgroundIsOpaqueBlackOnlyOutsideTransparentMode)
{
    ASSERT_NE(open(), nullptr);
    dialogs->colour = 0x000000;
    box.button3_click_func();
    EXPECT_EQ(box.backColour(), 0u);
    EXPECT_TRUE(box.isModified());

    // With transparent mode off, a chosen black is stored as 0x010101, which keeps it apart from
    // the plain 0 of transparent mode. Other colours pass unchanged, and setTM(1) puts the
    // background back to 0.
    box.setTM(0);
    box.button3_click_func();
    EXPECT_EQ(box.backColour(), 0x010101u);

    dialogs->colour = 0x123456;
    box.button3_click_func();
    EXPECT_EQ(box.backColour(), 0x123456u);
    box.setTM(1);
    EXPECT_EQ(box.backColour(), 0u);

    dialogs->colour.reset();
    box.button3_click_func();
    EXPECT_EQ(box.backColour(), 0u);
}

TEST_F(StyledTextBoxTest, SelectedTextTooCloseToTheBackgroundBecomesReadable)
{
    ASSERT_NE(open(), nullptr);
    dialogs->colour = 0xFFFFFF;
    box.button3_click_func();
    QTextCharFormat light;
    light.setForeground(QColor(224, 224, 224));
    QTextCharFormat grey;
    grey.setForeground(QColor(100, 100, 100));
    QTextCursor cursor(&box.document());
    cursor.insertText(QStringLiteral("light"), light);
    cursor.insertText(QStringLiteral("grey"), grey);

    // Light grey is 31 steps per channel away from the white background and turns black on the
    // tick. The darker grey, 155 steps away, has to keep its colour.
    select(0, 5);
    box.timerTick();
    QTextCursor probe(&box.document());
    // A cursor without a selection reports the format of the character before it, so position 1
    // looks at the first letter.
    probe.setPosition(1);
    EXPECT_EQ(probe.charFormat().foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(box.textColour(), 0x000000u);

    select(5, 9);
    box.timerTick();
    probe.setPosition(6);
    EXPECT_EQ(probe.charFormat().foreground().color(), QColor(100, 100, 100));
}

TEST_F(StyledTextBoxTest, PastedTextTooCloseToTheBackgroundBecomesReadable)
{
    ASSERT_NE(open(true, 0x000000), nullptr);
    type(QStringLiteral("ab"));
    // The clipboard takes ownership of the object, so the test must not delete it.
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<span style=\"color:#101010\">dark</span>"));
    QApplication::clipboard()->setMimeData(mime);
    box.richEdit()->paste();
    box.timerTick();
    QTextCursor probe(&box.document());
    probe.setPosition(4);
    EXPECT_EQ(probe.charFormat().foreground().color(), QColor(255, 255, 255));
    // Two typed and four pasted characters put the caret at 6; recolouring the pasted text must
    // not leave it selected or move the caret.
    EXPECT_EQ(box.richEdit()->textCursor().position(), 6) << "the caret ends after the pasted text";
}

TEST_F(StyledTextBoxTest, FormattingReachesTheSelectionAndTheSizeBoxShowsPoints)
{
    ASSERT_NE(open(), nullptr);
    type(QStringLiteral("Format me"));
    select(0, 6);
    box.set_char_format_bold();
    box.set_char_format_I();
    box.set_char_format_U();
    box.set_char_format_size(24);
    box.set_char_format_font(QStringLiteral("DejaVu Serif"));
    box.set_align_mode(3);
    // Line spacing counts in twentieths of a line, so 30 is one and a half lines.
    box.set_line_space(30);
    QTextCursor probe(&box.document());
    probe.setPosition(3);
    const QTextCharFormat format = probe.charFormat();
    EXPECT_EQ(format.fontWeight(), int(QFont::Bold));
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.fontFamily(), QStringLiteral("DejaVu Serif"));
    const TextUnits units = TextUnits::ofScreen();
    // The size goes through whole pixels before it reaches the document. At 96 dpi, 24 points are
    // 32 pixels and 480 twips, which is 24 points again; at other resolutions the result can be
    // smaller.
    EXPECT_DOUBLE_EQ(format.fontPointSize(), units.twipsForPoints(24) / 20.0);
    EXPECT_TRUE(probe.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(box.get_line_space(), 30);
    probe.setPosition(8);
    EXPECT_NE(probe.charFormat().fontWeight(), int(QFont::Bold)) << "outside the selection";

    // Text of 240 twips shows as the points it makes on this screen (12 at 96 dpi).
    QTextCharFormat twelve;
    twelve.setFontPointSize(12);
    select(0, 6);
    box.richEdit()->mergeCurrentCharFormat(twelve);
    // The box is told of the selection by hand, and the tick then brings the size and spacing
    // boxes up to date.
    box.selectionChanged(6);
    box.timerTick();
    auto* sizeBox = box.editorWindow()->findChild<QComboBox*>(QStringLiteral("combo1007"));
    EXPECT_EQ(sizeBox->currentText(), QString::number(units.pointsForTwips(240)));
    EXPECT_EQ(box.editorWindow()->findChild<QComboBox*>(QStringLiteral("combo1011"))->currentText(),
              QStringLiteral("30"));

    box.set_char_format_bold();
    probe.setPosition(3);
    EXPECT_EQ(probe.charFormat().fontWeight(), int(QFont::Normal)) << "bold toggles off";
}

TEST_F(StyledTextBoxTest, ClosingAsksOnlyAboutChanges)
{
    ASSERT_NE(open(), nullptr);
    box.editorWindow()->close();
    processDeletes();
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_EQ(done.calls, 1);
    // The callback comes also when nothing was saved, and then says so.
    EXPECT_FALSE(done.saved);

    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 100), &screen);
    type(QStringLiteral("changed"));
    dialogs->answer = EditorDialogs::Answer::Cancel;
    box.editorWindow()->close();
    processDeletes();
    ASSERT_NE(box.editorWindow(), nullptr) << "Cancel keeps the editor open";
    EXPECT_EQ(dialogs->questions.size(), 1);

    dialogs->answer = EditorDialogs::Answer::Yes;
    box.editorWindow()->close();
    processDeletes();
    EXPECT_EQ(box.editorWindow(), nullptr);
    // Two calls in all, one for each window that really closed; the close that was cancelled did
    // not report anything.
    EXPECT_EQ(done.calls, 2);
    EXPECT_TRUE(done.saved);
    EXPECT_EQ(done.pageFiles, QStringList({pageFile(0)}));

    // The saved file opens again with its text.
    StyledTextBox again;
    ASSERT_NE(again.open_edit_dlg(rtfFile, true, 0x00FF00, nullptr, nullptr), nullptr);
    EXPECT_EQ(again.document().toPlainText(), QStringLiteral("changed"));
    EXPECT_EQ(again.backColour(), 0x00FF00u) << "a file with text takes the given background";
}

TEST_F(StyledTextBoxTest, NoAnswerSavesNothing)
{
    ASSERT_NE(open(), nullptr);
    type(QStringLiteral("changed"));
    dialogs->answer = EditorDialogs::Answer::No;
    box.editorWindow()->close();
    processDeletes();
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.saved);
    // The file never existed in this test, so its absence shows that answering No wrote nothing.
    EXPECT_FALSE(QFile::exists(rtfFile));
}

TEST_F(StyledTextBoxTest, FilesThatCannotBeReadOrWrittenLoseNothing)
{
    ASSERT_NE(open(), nullptr);
    type(QStringLiteral("kept"));
    EXPECT_EQ(box.load_rtf_file(folder.filePath(QStringLiteral("missing.rtf"))), -1);
    const QString notRtf = folder.filePath(QStringLiteral("plain.rtf"));
    writeFile(notRtf, "just text");
    dialogs->file = notRtf;
    // The chosen file has the right suffix but no RTF header. The button must refuse it and leave
    // the text in the editor as it was.
    box.button10_click_func();
    EXPECT_FALSE(box.isModified());
    EXPECT_EQ(box.document().toPlainText(), QStringLiteral("kept"));

    EXPECT_EQ(box.save_rtf_file(folder.filePath(QStringLiteral("no/such/folder/a.rtf"))), -1);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_FALSE(box.isSaved());
}

TEST_F(StyledTextBoxTest, AWindowOnAFileThatCannotBeReadStartsEmpty)
{
    ASSERT_NE(open(), nullptr);
    type(QStringLiteral("earlier"));
    dialogs->answer = EditorDialogs::Answer::No;
    box.editorWindow()->close();
    processDeletes();
    ASSERT_EQ(box.editorWindow(), nullptr);

    rtfFile = folder.filePath(QStringLiteral("missing.rtf"));
    // The object still holds the text of its earlier window. Opening on a missing file has to drop
    // that text and its undo history too, or one undo would bring it back.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(box.get_rich_txt_total_chars(), 0);
    EXPECT_FALSE(box.document().isUndoAvailable());
}

TEST_F(StyledTextBoxTest, OpeningAnotherFileMarksTheTextChanged)
{
    ASSERT_NE(open(), nullptr);
    const QString other = folder.filePath(QStringLiteral("other.rtf"));
    writeFile(other, "{\\rtf1 Other text\\par}");
    dialogs->file = other;
    box.button10_click_func();
    // The text now comes from another file than the one the window was opened on, so it counts as
    // a change although nothing was typed.
    EXPECT_TRUE(box.isModified());
    EXPECT_EQ(box.document().toPlainText(), QStringLiteral("Other text"));
}

TEST_F(StyledTextBoxTest, ACopyHasItsOwnTextAndListsAndNoWindow)
{
    ASSERT_NE(open(), nullptr);
    box.setPreviewTarget(QRect(0, 0, 200, 100), &screen);
    type(QStringLiteral("original"));
    box.save_rtf_to_image(rtfFile);
    {
        StyledTextBox copy(box);
        EXPECT_EQ(copy.editorWindow(), nullptr);
        EXPECT_EQ(copy.document().toPlainText(), QStringLiteral("original"));
        EXPECT_EQ(copy.pageFiles(), box.pageFiles());
        copy.save_rtf_to_image(folder.filePath(QStringLiteral("other.rtf")));
        EXPECT_NE(copy.pageFiles(), box.pageFiles());
    }
    // The copy has saved under another name and been destroyed by now, and neither may have
    // touched the original's list.
    EXPECT_EQ(box.pageFiles(), QStringList({pageFile(0)}));
    StyledTextBox assigned;
    assigned = box;
    EXPECT_EQ(assigned.document().toPlainText(), QStringLiteral("original"));
}

TEST_F(StyledTextBoxTest, LanguageChoosesTheTexts)
{
    box.changeEditLanguage(1);
    EXPECT_EQ(box.getCurLang(), 1);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(box.editorWindow()->windowTitle(), QString::fromUtf8("富文本编辑器"));
    delete box.editorWindow();
    // The language is changed while no window is open, and the next window takes its texts from
    // it.
    box.changeEditLanguage(0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(box.editorWindow()->windowTitle(), QStringLiteral("Rich text editor"));
}

} // namespace
