/*
 * Works the insert dialog through its own buttons and table, with recorded choosers in place of
 * real file dialogs. Answers are queued before the button that asks for them is clicked, and the
 * resulting file list, screen choice or signal is then compared. Setting the screen list doubles
 * as reopening the dialog: it refills the choice and empties the file list.
 */
#include "InsertFileDialog.h"

#include "ModalAnswer.h"
#include "RecordingDialogs.h"
#include "archive/DataFolder.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class InsertFileDialogTest : public ::testing::Test {
protected:
    // The choosers are declared before the dialog that uses them, so they also outlive it.
    InsertFileDialogTest() { dialog.setDialogs(dialogs); }

    void addImages(const QStringList& files)
    {
        dialogs.filesAnswers.enqueue(files);
        dialog.addImageButton()->click();
    }
    // Answers the delete question with OK (1) or Cancel (0) and presses "Delete".
    void deleteAnswering(int answer)
    {
        // The question blocks inside click() in an event loop of its own, so its answer must be
        // arranged beforehand.
        answerNextModal<QDialog>([answer](QDialog* question) { question->done(answer); });
        dialog.deleteButton()->click();
    }

    dialogs::RecordingDialogs dialogs;
    InsertFileDialog dialog;
};

TEST_F(InsertFileDialogTest, TheScreenChoiceOffersAllScreensOnlyForSeveral)
{
    // Two screens get a leading entry of -1 for all of them; a single one stands alone. With no
    // screens the box is empty, yet the current index is -1 as well, so that value alone does not
    // tell the two cases apart.
    const struct {
        QStringList screens;
        QList<int> values;
        int current;
    } cases[] = {
        {{"1"}, {1}, 1},
        {{"1", "2"}, {-1, 1, 2}, -1},
        {{}, {}, -1},
    };
    // All cases share one dialog, so each also shows that a new list replaces the former entries.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screens.join(',').toStdString());
        dialog.setScreenList(c.screens);
        QList<int> values;
        for (int i = 0; i < dialog.screenBox()->count(); ++i)
            values << dialog.screenBox()->itemData(i).toInt();
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(dialog.currentScreenIndex(), c.current);
    }
    dialog.setScreenList({"1", "2"});
    EXPECT_EQ(dialog.screenBox()->itemText(0), QStringLiteral("All Screens"));
}

TEST_F(InsertFileDialogTest, FilesAreListedInOrderTwiceIfAddedTwiceAndGoneOnReopening)
{
    addImages({"/media/a.png", "/media/b.jpg"});
    dialogs.filesAnswers.enqueue({"/media/clip.mp4"});
    dialog.addVideoButton()->click();
    addImages({"/media/a.png"});
    addImages({}); // cancelled
    EXPECT_EQ(dialog.fileList(),
              (QStringList{"/media/a.png", "/media/b.jpg", "/media/clip.mp4", "/media/a.png"}));
    // The cancelled chooser counts as shown, though it added no file.
    ASSERT_EQ(dialogs.shown.size(), 4);
    EXPECT_EQ(dialogs.shown[0].text, getPicturesPath());
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Image Files(*.jpeg *.jpg *.bmp *.png)"));
    EXPECT_EQ(dialogs.shown[1].text, getMoviesPath());
    EXPECT_TRUE(dialogs.shown[1].filter.startsWith(QStringLiteral("Video Files(*.rm ")));

    dialog.setScreenList({"1"});
    EXPECT_TRUE(dialog.fileList().isEmpty());
}

TEST_F(InsertFileDialogTest, AClickOnEitherColumnPlaysThatRowsPath)
{
    addImages({"/media/a.png", "/media/b.png"});
    QSignalSpy single(&dialog, &InsertFileDialog::signalInsertSingleFile);
    // The signal is emitted directly, with a different column each time: the path depends on the
    // row alone.
    emit dialog.table()->itemClicked(dialog.table()->item(1, 0));
    emit dialog.table()->itemClicked(dialog.table()->item(0, 1));
    ASSERT_EQ(single.count(), 2);
    EXPECT_EQ(single[0][0].toString(), QStringLiteral("/media/b.png"));
    EXPECT_EQ(single[1][0].toString(), QStringLiteral("/media/a.png"));
}

TEST_F(InsertFileDialogTest, DeleteAsksAndRemovesTheSelectedRowOnOkOnly)
{
    addImages({"/media/a.png", "/media/b.png", "/media/c.png"});
    deleteAnswering(1); // nothing selected: asked all the same
    EXPECT_EQ(dialog.fileList().size(), 3);

    dialog.table()->selectRow(1);
    deleteAnswering(0);
    EXPECT_EQ(dialog.fileList().size(), 3);
    // The row is not selected again: Cancel has to leave the selection in place for this to remove
    // b.png.
    deleteAnswering(1);
    EXPECT_EQ(dialog.fileList(), (QStringList{"/media/a.png", "/media/c.png"}));
}

TEST_F(InsertFileDialogTest, InsertAndStopAreForwarded)
{
    QSignalSpy insert(&dialog, &InsertFileDialog::signalInsertPlayFile);
    QSignalSpy stop(&dialog, &InsertFileDialog::signalStopPlayFile);
    dialog.insertButton()->click();
    dialog.stopButton()->click();
    EXPECT_EQ(insert.count(), 1);
    EXPECT_EQ(stop.count(), 1);
}

} // namespace
