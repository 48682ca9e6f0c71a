/*
 * Drives a TableEdit through its named widgets and slots and checks the table, the order of the
 * recorded file steps and the dialog result. The fixture gives every test a new editor, but the
 * recorders are its own members, so a test that calls SetUp() again gets a new editor with the old
 * records and switches, and resets those it depends on. A modal chooser blocks the call that opens
 * it, so its answer is set up first. A table marked as modified makes Generate save before it
 * renders, and many expected call lists start from that.
 */
#include "LineWidget.h"
#include "TableEditFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace {

// Searches the application's top-level windows, hidden ones included, instead of the editor's
// widgets. Null therefore means that the window is gone and not merely closed, which the progress
// test relies on after closeProgress().
QProgressBar* progressBar()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* bar = top->findChild<QProgressBar*>(QStringLiteral("UpdateProgressBar")))
            return bar;
    return nullptr;
}

// A new editor must have a real item in each cell, since other tests here use item(0, 0) without
// creating it.
TEST_F(TableEditTest, NewEditorShowsEightByEightDefaultCells)
{
    ASSERT_EQ(table()->rowCount(), 8);
    ASSERT_EQ(table()->columnCount(), 8);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(table()->horizontalHeaderItem(column)->text(), QString::number(column));
        EXPECT_EQ(table()->columnWidth(column), 60);
    }
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(table()->rowHeight(row), 25);
        for (int column = 0; column < 8; ++column) {
            const QTableWidgetItem* cell = table()->item(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->text().isEmpty());
            EXPECT_EQ(cell->font().family(), QStringLiteral("Arial"));
            EXPECT_EQ(cell->font().pointSize(), 10);
            // 50 is the normal weight on Qt 5's font scale, where bold is 75.
            EXPECT_EQ(cell->font().weight(), 50);
            EXPECT_EQ(cell->foreground().color().name(), QStringLiteral("#ff0000"));
            EXPECT_EQ(cell->background().color().name(), QStringLiteral("#000000"));
            // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128), so the text is centred both
            // ways.
            EXPECT_EQ(cell->textAlignment(), 132);
        }
    }
    EXPECT_FALSE(widget<QCheckBox>("checkShowHeader")->isChecked());
    EXPECT_FALSE(widget<QComboBox>("comBox_headerRow")->isEnabled());
    EXPECT_EQ(widget<QComboBox>("comTabTextSize")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(widget<QComboBox>("comLineWidth")->currentText(), QStringLiteral("1"));
    // The editor's line width is a value apart from the combo box, which shows 1 at this point.
    EXPECT_EQ(editor->lineWidth(), 2);
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("Table1"));
    EXPECT_FALSE(widget<QGroupBox>("groupBox_ItemSetting")->isEnabled());
    // The object names run against the captions: btnTabUnmerge is the button that combines and
    // btnTabMerge the one that splits. The tests below click them by object name.
    EXPECT_EQ(widget<QPushButton>("btnTabUnmerge")->text(), QStringLiteral("Combine"));
    EXPECT_EQ(widget<QPushButton>("btnTabMerge")->text(), QStringLiteral("Split"));
    EXPECT_FALSE(editor->modified());
}

// The span runs from the top left of the first range to the bottom right of the last. Rows 0 to 5
// make 6 and columns 0 to 4 make 5, so rows 2 and 3 are swallowed although nobody selected them.
TEST_F(TableEditTest, CombineSpansFromFirstRangeToLastCoveringUnselectedCells)
{
    select(0, 0, 1, 1);
    select(4, 3, 5, 4);
    widget<QPushButton>("btnTabUnmerge")->click();
    EXPECT_EQ(table()->rowSpan(0, 0), 6);
    EXPECT_EQ(table()->columnSpan(0, 0), 5);
    EXPECT_TRUE(editor->modified());
}

// The first half has a 2 x 2 span in the corner of the selection, which blocks the merge and
// leaves the table unmarked. In the second half the span is only one row high, so it gives way to
// the full selection: rows 4 to 5 and columns 0 to 3, a 2 x 4 span.
TEST_F(TableEditTest, CombineLeavesAnAreaAlreadyMergedBothWaysAndReplacesAOneRowSpan)
{
    table()->setSpan(0, 0, 2, 2);
    select(0, 0, 3, 3);
    editor->slotMergeTable();
    EXPECT_EQ(table()->rowSpan(0, 0), 2);
    EXPECT_EQ(table()->columnSpan(0, 0), 2);
    EXPECT_FALSE(editor->modified());

    // select() adds to what is already selected, so without this the range at (0, 0) would still
    // take part in the second merge.
    table()->clearSelection();
    table()->setSpan(4, 0, 1, 3);
    select(4, 0, 5, 3);
    editor->slotMergeTable();
    EXPECT_EQ(table()->rowSpan(4, 0), 2);
    EXPECT_EQ(table()->columnSpan(4, 0), 4);
    EXPECT_TRUE(editor->modified());
}

// With no selection, Split keeps the spans but still scrolls to the top and marks the table. With
// the span's first cell selected, the span falls back to 1 x 1.
TEST_F(TableEditTest, SplitUndoesTheFirstRangesSpanAndWithNothingSelectedStillScrollsAndMarks)
{
    // Eighty rows do not fit the window, which gives the scroll bar a range. The editor must also
    // be shown and its events processed, or the layout that sets this range has not happened yet.
    table()->setRowCount(80);
    editor->show();
    table()->setSpan(0, 0, 2, 3);
    table()->scrollToBottom();
    QApplication::processEvents();
    // Guards the check after the call: a bar that never left 0 would pass it without any
    // scrolling.
    ASSERT_GT(table()->verticalScrollBar()->value(), 0);

    editor->slotUnmergeTable();
    EXPECT_EQ(table()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(table()->rowSpan(0, 0), 2);
    EXPECT_TRUE(editor->modified());

    select(0, 0, 0, 0);
    widget<QPushButton>("btnTabMerge")->click();
    EXPECT_EQ(table()->rowSpan(0, 0), 1);
    EXPECT_EQ(table()->columnSpan(0, 0), 1);
}

// Only row heights adapt. The 40 point text makes row 0 taller than 40 pixels, while the column
// stays at 60 even though its text grew too.
TEST_F(TableEditTest, AutoSizeFitsRowsAndShowsTheFirstWithoutResizingTheOthers)
{
    table()->item(0, 0)->setFont(QFont(QStringLiteral("Arial"), 40));
    table()->item(0, 0)->setText(QStringLiteral("Big"));
    widget<QPushButton>("btnTabAutoSize")->click();
    EXPECT_GT(table()->rowHeight(0), 40);
    EXPECT_EQ(widget<QSpinBox>("spinBox_rowHeight")->value(), table()->rowHeight(0));
    EXPECT_LT(table()->rowHeight(1), table()->rowHeight(0));
    EXPECT_EQ(table()->columnWidth(0), 60);
    EXPECT_TRUE(editor->modified());
}

// The sum takes the line width from the combo box text and adds the heights of as many top rows as
// the header combo box says: 3 + 30 + 40 = 73.
TEST_F(TableEditTest, HeaderHeightReadsTheTwoComboBoxes)
{
    table()->setRowHeight(0, 30);
    table()->setRowHeight(1, 40);
    widget<QCheckBox>("checkShowHeader")->setChecked(true);
    EXPECT_TRUE(editor->isHeaderShown());
    EXPECT_TRUE(widget<QComboBox>("comBox_headerRow")->isEnabled());
    // Showing the header moved the combo box from 1 to 2.
    EXPECT_EQ(widget<QComboBox>("comLineWidth")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(editor->lineWidth(), 2);

    widget<QComboBox>("comBox_headerRow")->setCurrentText(QStringLiteral("2"));
    widget<QComboBox>("comLineWidth")->setCurrentText(QStringLiteral("3"));
    EXPECT_EQ(editor->headerHeight(), 3 + 30 + 40);
    // Picking 3 in the combo box changes headerHeight() but not lineWidth(), which stays at 2.
    EXPECT_EQ(editor->lineWidth(), 2);
}

// savePath is empty, so the recorded save returns false and Generate ends there. By then it has
// already cleared the selection and set the border style, and both stay.
TEST_F(TableEditTest, GenerateWithTheSaveChooserCancelledStaysOpenAndKeepsTheBorder)
{
    editor->setModified(true);
    editor->show();
    select(1, 1, 1, 1);
    widget<QPushButton>("btnGenerateProgram")->click();
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save")});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(table()->selectedRanges().isEmpty());
    EXPECT_EQ(table()->styleSheet(), QStringLiteral("border: 2px solid #ff0000; gridline-color: #ff0000;"));
}

// A failed cut changes the outcome only by a warning: the exception from the recorded step is
// caught, and the dialog still closes as accepted.
TEST_F(TableEditTest, GenerateSavesThenRendersInOrderAndAccepts)
{
    struct Case {
        bool head;
        bool failCut;
        QStringList calls;
    };
    const Case cases[] = {
        {false, false, {"save", "clear", "scroll", "pages"}},
        {true, false, {"save", "clear", "scroll", "pages with head"}},
        {false, true, {"save", "clear", "scroll", "pages"}},
    };
    for (const Case& c : cases) {
        // Replaces the editor, because the one from the previous case has already been accepted
        // and closed.
        SetUp();
        // The recorders outlive SetUp(), so the calls and dialogs of the previous case would
        // otherwise be counted again.
        steps.calls.clear();
        steps.savePath = QStringLiteral("/tmp/t.kvtbs");
        steps.failCut = c.failCut;
        dialogs.shown.clear();
        editor->setModified(true);
        widget<QCheckBox>("checkShowHeader")->setChecked(c.head);
        editor->show();
        widget<QPushButton>("btnGenerateProgram")->click();
        EXPECT_EQ(steps.calls, c.calls);
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->tablePath(), steps.savePath);
        // Has to be an ASSERT, as shown[0] is read next and the list may be empty.
        ASSERT_EQ(dialogs.shown.size(), c.failCut ? 1 : 0);
        if (c.failCut) {
            EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Warning);
            EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("warning"));
            EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Create failed!"));
        }
    }
}

// Unlike a cancelled chooser, a path is set here, yet the recorded save returns before it clears
// the modified mark. Generate must go by the result and not by the path.
TEST_F(TableEditTest, GenerateOfATableWhoseFileWasNotWrittenStaysOpen)
{
    steps.savePath = QStringLiteral("/tmp/t.kvtbs");
    steps.writable = false;
    editor->setModified(true);
    editor->show();
    widget<QPushButton>("btnGenerateProgram")->click();
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save")});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->modified());
}

// Eight rows without columns count as empty. The check comes after the save, so "save" is recorded
// but "clear" is not.
TEST_F(TableEditTest, GenerateOfAnEmptyTableStopsWithoutRendering)
{
    steps.savePath = QStringLiteral("/tmp/t.kvtbs");
    editor->setModified(true);
    table()->setColumnCount(0);
    editor->show();
    editor->slotGenerateProgram();
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save")});
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(TableEditTest, EnterInTheTableNameRunsGenerate)
{
    editor->show();
    QLineEdit* name = widget<QLineEdit>("editTableName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    QTest::keyClick(name, Qt::Key_Return);
    // Editing the name marked the table, so Generate asks to save it first.
    EXPECT_EQ(editor->tableName(), QStringLiteral("Table1x"));
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("save")});
    // The border style comes from Generate itself, so it shows that the whole slot ran and not
    // just a save.
    EXPECT_TRUE(table()->styleSheet().startsWith(QStringLiteral("border: 2px solid")));
}

// An opened table is written back to its own path on closing, without a chooser and even when
// unmodified. This way skips "clear" and ends as Rejected, whereas closing a changed new table
// goes through Generate and ends as Accepted.
TEST_F(TableEditTest, ClosingAnOpenedTableWritesItBackRendersAndEndsRejected)
{
    editor->openTableFile(QStringLiteral("/data/t.kvtbs"));
    EXPECT_FALSE(editor->modified());
    EXPECT_TRUE(editor->openedForEdit());
    EXPECT_EQ(editor->tablePath(), QStringLiteral("/data/t.kvtbs"));
    editor->show();
    editor->close();
    EXPECT_EQ(steps.calls, (QStringList{"load /data/t.kvtbs", "write /data/t.kvtbs", "scroll", "pages"}));
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->isVisible());
}

// The two halves break the chain at different links. A failed load leaves the editor without an
// opened table, so closing has nothing to write; a failed write stops before "scroll" and "pages".
TEST_F(TableEditTest, ClosingWritesNothingBackForAnUnreadableFileAndRendersNothingAfterAFailedWrite)
{
    steps.readable = false;
    editor->openTableFile(QStringLiteral("/data/t.kvtbs"));
    EXPECT_FALSE(editor->openedForEdit());
    editor->show();
    editor->close();
    EXPECT_EQ(steps.calls, QStringList{QStringLiteral("load /data/t.kvtbs")});

    SetUp();
    steps.calls.clear();
    steps.readable = true;
    steps.writable = false;
    editor->openTableFile(QStringLiteral("/data/t.kvtbs"));
    editor->show();
    editor->close();
    EXPECT_EQ(steps.calls, (QStringList{"load /data/t.kvtbs", "write /data/t.kvtbs"}));
}

TEST_F(TableEditTest, LoadAndSaveAsButtonsRunTheirChoosers)
{
    widget<QPushButton>("btnLoadTBS")->click();
    widget<QPushButton>("btnSaveAs")->click();
    EXPECT_EQ(steps.calls, (QStringList{"choose", "save as"}));
}

// The first half records nothing, so the list is still empty when the second editor starts and
// needs no clearing.
TEST_F(TableEditTest, ClosingAChangedNewTableRunsGenerateAndAnUnchangedOneNothing)
{
    editor->show();
    editor->close();
    EXPECT_TRUE(steps.calls.isEmpty());

    SetUp();
    steps.savePath = QStringLiteral("/tmp/t.kvtbs");
    editor->setModified(true);
    editor->show();
    editor->close();
    EXPECT_EQ(steps.calls, (QStringList{"save", "clear", "scroll", "pages"}));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

// Nothing is picked in the first run, so OK gives row 0 even though 2 was passed as the second
// argument. Picking row 2 gives 2, and cancelling gives -1 and leaves the sheet name from the run
// before.
TEST_F(TableEditTest, TableChooserGivesTheCurrentRowOrTheFirstAndNamesTheSheet)
{
    const QStringList names{"Sheet1", "Sheet2", "Sheet3"};
    answerWith("btnOK");
    EXPECT_EQ(editor->chooseTableItem(names, 2), 0);
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("Sheet1"));
    EXPECT_EQ(editor->tableName(), QStringLiteral("Sheet1"));

    answerWith("btnOK", [](QWidget* dialog) {
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        list->setCurrentIndex(list->model()->index(2, 0));
        // At least its own size, and as tall as its hint on Access permissions needs.
        EXPECT_GE(dialog->width(), 530);
        EXPECT_GE(dialog->height(), 330);
        auto* hint = dialog->findChild<QLabel*>(QStringLiteral("label"));
        // An ASSERT inside this lambda leaves only the lambda. The button is still clicked
        // afterwards, so a missing label cannot leave the modal dialog open.
        ASSERT_NE(hint, nullptr);
        EXPECT_GE(hint->height(), hint->sizeHint().height());
    });
    EXPECT_EQ(editor->chooseTableItem(names, 1), 2);
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("Sheet3"));

    answerWith("btnCancel");
    EXPECT_EQ(editor->chooseTableItem(names, 1), -1);
    EXPECT_EQ(widget<QLineEdit>("editTableName")->text(), QStringLiteral("Sheet3"));
}

// OK without a choice gives 1, and radioSql gives 3. A cancel returns -1 without replacing the
// kept choice, so the last OK gives 3 again.
TEST_F(TableEditTest, SourceChooserKeepsItsChoice)
{
    answerWith("btnOK");
    EXPECT_EQ(editor->chooseDatabaseSource(), 1);
    answerWith("btnOK", [](QWidget* dialog) {
        dialog->findChild<QAbstractButton*>(QStringLiteral("radioSql"))->setChecked(true);
    });
    EXPECT_EQ(editor->chooseDatabaseSource(), 3);
    answerWith("btnCancel");
    EXPECT_EQ(editor->chooseDatabaseSource(), -1);
    answerWith("btnOK");
    EXPECT_EQ(editor->chooseDatabaseSource(), 3);
}

TEST_F(TableEditTest, ProgressWindowIsMadeOnShowAndGoneAfterClose)
{
    editor->slotUpdateProgress(3); // no window yet: nothing to set
    editor->showProgress(10);
    QProgressBar* bar = progressBar();
    ASSERT_NE(bar, nullptr);
    // Ten steps count from 0, so the maximum is 9 and the last step fills the bar.
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->value(), 0);
    editor->slotUpdateProgress(4);
    EXPECT_EQ(bar->value(), 4);
    editor->closeProgress();
    // The window has been destroyed by now, so bar points to nothing and must not be used after
    // closeProgress().
    EXPECT_EQ(progressBar(), nullptr);
}

// Until the guide is updated, the page size is the one given to setTextEditSize(); afterwards it
// is the program window's.
TEST_F(TableEditTest, PageGuideTakesTheProgramWindowsSize)
{
    pageSize.size = QSize(300, 90);
    editor->setTextEditSize(QSize(100, 50));
    EXPECT_EQ(editor->pageWidth(), 100);
    editor->show();
    editor->updatePageGuide();
    EXPECT_EQ(editor->pageWidth(), 300);
    EXPECT_EQ(editor->pageHeight(), 90);
    const QWidget* guide = nullptr;
    // The guide is a child of the table's viewport, so its position is in viewport coordinates.
    for (QObject* child : table()->viewport()->children())
        if (auto* line = dynamic_cast<LineWidget*>(child))
            guide = line;
    ASSERT_NE(guide, nullptr);
    // Eight columns of 60 and eight rows of 25 (less the grid line): wider than a page, higher than one.
    EXPECT_EQ(guide->pos(), QPoint(0, -1));
    // The table, about 480 x 200, is larger than the 300 x 90 page both ways, so the guide follows
    // the table here. The bounds leave some pixels of play for grid lines.
    EXPECT_GE(guide->width(), 470);
    EXPECT_GE(guide->height(), 190);
    EXPECT_LE(guide->height(), 200);

    pageSize.size = QSize(600, 300);
    editor->updatePageGuide();
    // Now the page is larger than the table both ways, so the guide takes exactly the page size.
    // Reading through the old pointer also requires that the update resizes the existing guide and
    // does not replace it.
    EXPECT_EQ(guide->geometry(), QRect(0, -1, 600, 300));
}

} // namespace
