/*
 * Checks how a notice's text comes either from a chosen file or from the input box, and what
 * reaches the record handed to the window. Tests write real files into a temporary folder, work
 * the window's controls by object name, then compare the record, the path field and the bytes on
 * disk. Answers have to be prepared first: a path is queued before the chooser opens, and a
 * callback is registered before the click that opens the modal editor.
 */
#include "NoticeFixture.h"

#include "ModalAnswer.h"
#include "RichTextEditor.h"
#include "TestFiles.h"
#include "archive/DocumentsFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

namespace {

class NoticeTextSourceTest : public NoticeFixture {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFileBytes(path, bytes));
        return path;
    }
    // The radio button goes first because the open button is disabled in input mode, and a click
    // on a disabled button does nothing.
    void chooseFile(const QString& path)
    {
        child<QRadioButton>("pBtn_FromFile")->click();
        dialogs.fileAnswers.enqueue(path);
        child<QToolButton>("pBtn_openFile")->click();
    }
    void typeText(const QString& text) { child<QTextEdit>("textEdit")->setPlainText(text); }
    // Presses "Edit"; the editor, if it opens, gets text and is accepted.
    bool editFile(const QString& text)
    {
        // Captured by reference, so it stays false when the click opens no editor; the callback
        // has to run before this method returns.
        bool opened = false;
        answerNextModal<RichTextEditor>([&opened, text](RichTextEditor* editor) {
            opened = true;
            editor->findChild<QTextEdit*>()->setPlainText(text);
            editor->slotOkBtnClicked();
        });
        child<QToolButton>("pBtn_editFile")->click();
        return opened;
    }

    QTemporaryDir folder;
};

TEST_F(NoticeTextSourceTest, AChosenFileShowsFromTheNextEditOn)
{
    record.simpletext = "before";
    window->setNotifyData(&record);
    const QString path = writeFile(QStringLiteral("notice.txt"), "Hello\r\nWorld\t");
    chooseFile(path);
    EXPECT_TRUE(record.FromFile);
    EXPECT_EQ(QString::fromStdString(record.FilePath), path);
    EXPECT_EQ(child<QLineEdit>("edit_filePath")->text(), path);
    // Choosing stores the path alone; the text already in the record stays until the next edit.
    EXPECT_EQ(record.simpletext, "before");

    child<QSpinBox>("spinBox_wordSpeed")->setValue(8);
    // The carriage return, line feed and tab are all dropped, so "Hello\r\nWorld\t" arrives as one
    // word.
    EXPECT_EQ(record.simpletext, "HelloWorld");
    // The file changes without being chosen again, so the next check passes only if playing reads
    // it afresh.
    writeFile(QStringLiteral("notice.txt"), "Changed");
    child<QPushButton>("pBtn_playNotice")->click();
    EXPECT_EQ(record.simpletext, "Changed");
}

TEST_F(NoticeTextSourceTest, TypedTextKeepsItsLineBreakAndWinsOverTheFileInInputMode)
{
    chooseFile(writeFile(QStringLiteral("notice.txt"), "From the file"));
    child<QRadioButton>("pBtn_FromInput")->click();
    EXPECT_TRUE(child<QTextEdit>("textEdit")->isEnabled());
    EXPECT_FALSE(child<QToolButton>("pBtn_openFile")->isEnabled());
    typeText(QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(record.text().name, "Line one\nLine two");
    child<QPushButton>("pBtn_playNotice")->click();
    EXPECT_EQ(record.simpletext, "Line one\nLine two");

    // Setting the same record again brings back file mode and its path, although the input button
    // was the last one clicked.
    window->setNotifyData(&record);
    EXPECT_TRUE(child<QRadioButton>("pBtn_FromFile")->isChecked());
    EXPECT_EQ(child<QLineEdit>("edit_filePath")->text(), QString::fromStdString(record.FilePath));
}

TEST_F(NoticeTextSourceTest, EditWritesTheJoinedLineBackToFileAndRecord)
{
    const QString path = writeFile(QStringLiteral("three.txt"), "one\r\ntwo\r\nthree\r\n");
    chooseFile(path);
    QString shown;
    answerNextModal<RichTextEditor>([&shown](RichTextEditor* editor) {
        shown = editor->text();
        editor->slotOkBtnClicked();
    });
    child<QToolButton>("pBtn_editFile")->click();
    EXPECT_EQ(shown, QStringLiteral("onetwothree"));
    // Accepting without a change still rewrites the file: 17 bytes with three line ends become the
    // 11 letters the editor showed.
    EXPECT_EQ(fileBytes(path), QByteArray("onetwothree"));
    EXPECT_EQ(record.simpletext, "onetwothree");
}

TEST_F(NoticeTextSourceTest, AnEmptyEditOrADeletedFileChangesNothing)
{
    const QString path = writeFile(QStringLiteral("notice.txt"), "keep me");
    chooseFile(path);
    // Differs from the file's content, so an unwanted reload would show up in the checks below.
    record.simpletext = "shown";
    EXPECT_TRUE(editFile(QString()));
    EXPECT_EQ(fileBytes(path), QByteArray("keep me"));
    EXPECT_EQ(record.simpletext, "shown");

    QFile::remove(path);
    // The path is still set but the file is gone: no editor opens, and the text offered here must
    // not create the file anew.
    EXPECT_FALSE(editFile(QStringLiteral("new text")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(record.simpletext, "shown");
}

TEST_F(NoticeTextSourceTest, TheChooserStartsInDocumentsThenInTheLastFolder)
{
    chooseFile(writeFile(QStringLiteral("first.txt"), "x"));
    dialogs.fileAnswers.enqueue(QString()); // cancelled
    child<QToolButton>("pBtn_openFile")->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, getDocumentsPath());
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Txt File(*.txt)"));
    EXPECT_EQ(dialogs.shown[1].text, QFileInfo(folder.path()).absoluteFilePath());
    // The cancelled second chooser leaves the earlier path in place.
    EXPECT_TRUE(child<QLineEdit>("edit_filePath")->text().endsWith(QStringLiteral("first.txt")));
}

} // namespace
