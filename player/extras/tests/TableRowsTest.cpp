/*
 * Drives a table editor's insert and delete of rows and columns through its buttons and slots,
 * then checks the table that results. A dialog's answer is set up first: answerWith names the
 * button that closes it and can take a function that fills in or examines the dialog. Only then
 * comes the click or slot call that opens it. The expected counts start from the fixture's table
 * of 8 rows and 8 columns.
 */
#include "InsertRowWindow.h"
#include "TableEditFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

namespace {

// Needs a header item in every column, as horizontalHeaderItem gives null for a column without
// one.
QStringList heads(const QTableWidget* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

void check(QWidget* dialog, const char* name)
{
    dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))->setChecked(true);
}

void setSpin(QWidget* dialog, const char* name, int value)
{
    dialog->findChild<QSpinBox*>(QString::fromLatin1(name))->setValue(value);
}

TEST_F(TableEditTest, InsertAfterAllRowsAreGoneMakesANewTable)
{
    // Only the rows go and the 8 columns stay, so the 2 columns expected below show a table laid
    // out anew.
    table()->setRowCount(0);
    bool newTableLayout = false;
    answerWith("btnOK", [&newTableLayout](QWidget* dialog) {
        auto* window = static_cast<InsertRowWindow*>(dialog);
        newTableLayout = !window->widget_newTable->isHidden() && window->spinNum->isHidden();
        setSpin(dialog, "spinBox_row", 3);
        setSpin(dialog, "spinBox_column", 2);
    });
    widget<QPushButton>("btnTabInsert")->click();
    EXPECT_TRUE(newTableLayout);
    ASSERT_EQ(table()->rowCount(), 3);
    ASSERT_EQ(table()->columnCount(), 2);
    EXPECT_EQ(heads(table()), (QStringList{"0", "1"}));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            ASSERT_NE(table()->item(row, column), nullptr);
            // 132 is Qt::AlignCenter: 0x80 for vertical plus 0x04 for horizontal centring.
            EXPECT_EQ(table()->item(row, column)->textAlignment(), 132);
        }
    EXPECT_TRUE(editor->modified());
}

TEST_F(TableEditTest, InsertedRowsTakeTheRowHeightBoxAndTheTopLeftFontWithTheTablesColours)
{
    table()->item(2, 0)->setText(QStringLiteral("old 2"));
    QFont font(QStringLiteral("Courier"), 14);
    table()->item(2, 1)->setFont(font);
    table()->item(2, 1)->setForeground(QColor("#00ff00"));
    widget<QSpinBox>("spinBox_rowHeight")->setValue(33);
    table()->setRowHeight(2, 50);
    table()->setRowHeight(3, 50);
    select(2, 1, 3, 2);
    answerWith("btnOK", [](QWidget* dialog) {
        check(dialog, "radioRow");
        check(dialog, "radioCurrent");
        setSpin(dialog, "spinNum", 2);
    });
    editor->slotNewItem();
    // The 8 rows become 10: the new ones stand at 2 and 3, and the old row 2 moves to 4 with its
    // text and its height of 50.
    ASSERT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(table()->item(4, 0)->text(), QStringLiteral("old 2"));
    for (int row : {2, 3}) {
        EXPECT_EQ(table()->rowHeight(row), 33);
        // The font was set on cell (2, 1), the selection's top left, but is looked for in column
        // 0, so it must reach cells outside the selected columns. The green of that cell must not.
        EXPECT_EQ(table()->item(row, 0)->font().family(), QStringLiteral("Courier"));
        EXPECT_EQ(table()->item(row, 0)->font().pointSize(), 14);
        EXPECT_EQ(table()->item(row, 0)->foreground().color().name(), QStringLiteral("#ff0000"));
        EXPECT_EQ(table()->item(row, 0)->background().color().name(), QStringLiteral("#000000"));
    }
    EXPECT_EQ(table()->rowHeight(4), 50);
}

TEST_F(TableEditTest, ColumnAfterTheLastRenumbersAllHeads)
{
    // The arguments are top, left, bottom and right, so this is the whole of column 7, for which
    // the dialog opens with radioColumn checked.
    select(0, 7, 7, 7);
    answerWith("btnOK", [](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("radioColumn"))->isChecked());
        check(dialog, "radioLast");
        setSpin(dialog, "spinNum", 1);
    });
    editor->slotNewItem();
    ASSERT_EQ(table()->columnCount(), 9);
    EXPECT_EQ(heads(table()), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(table()->columnWidth(8), 60);
    // Raising the column count alone would leave the new cells without items.
    EXPECT_NE(table()->item(7, 8), nullptr);
}

TEST_F(TableEditTest, InsertWithNothingSelectedOnlyTellsAndACancelChangesNothing)
{
    editor->slotNewItem();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::RecordingDialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("WARNING"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Please select the row or column you want to insert first!"));

    select(0, 0, 0, 0);
    answerWith("btnCancel");
    editor->slotNewItem();
    EXPECT_EQ(table()->rowCount(), 8);
    EXPECT_EQ(table()->columnCount(), 8);
    EXPECT_FALSE(editor->modified());
}

TEST_F(TableEditTest, DeleteRemovesTheRowsOfAllRanges)
{
    for (int row = 0; row < 8; ++row)
        table()->item(row, 0)->setText(QString::number(row));
    select(1, 0, 2, 0);
    select(5, 1, 5, 1);
    answerWith("btnOK", [](QWidget* dialog) { check(dialog, "radioRow"); });
    widget<QPushButton>("btnTabDelete")->click();
    QStringList left;
    for (int row = 0; row < table()->rowCount(); ++row)
        left << table()->item(row, 0)->text();
    // Rows 1, 2 and 5 must go by their old numbers. Were 1 and 2 removed first and index 5 after
    // them, the row reading 7 would go and 5 would stay.
    EXPECT_EQ(left, (QStringList{"0", "3", "4", "6", "7"}));
    EXPECT_TRUE(editor->modified());
}

TEST_F(TableEditTest, DeletePreselectsFromTheFirstRangeAndRenumbersColumns)
{
    select(0, 2, 7, 2);
    answerWith("btnOK", [](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("radioColumn"))->isChecked());
    });
    editor->slotDeleteItem();
    EXPECT_EQ(table()->columnCount(), 7);
    EXPECT_EQ(heads(table()), (QStringList{"0", "1", "2", "3", "4", "5", "6"}));

    // Selections add up, so the old one is cleared to make row 3, across the 7 columns left, the
    // first range.
    table()->clearSelection();
    select(3, 0, 3, 6);
    answerWith("btnCancel", [](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("radioRow"))->isChecked());
    });
    editor->slotDeleteItem();
    EXPECT_EQ(table()->rowCount(), 8);
}

TEST_F(TableEditTest, DeleteScrollsToTheTopUnlessNothingWasSelected)
{
    table()->setRowCount(80);
    editor->show();
    table()->scrollToBottom();
    // The scroll bar gets its range and position only once the shown table has been laid out.
    QApplication::processEvents();
    const int bottom = table()->verticalScrollBar()->value();
    // At 0 the two scroll checks below could not be told apart.
    ASSERT_GT(bottom, 0);

    editor->slotDeleteItem();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Please select the row or column you want to delete first!"));
    EXPECT_EQ(table()->verticalScrollBar()->value(), bottom);

    select(79, 0, 79, 0);
    answerWith("btnCancel");
    editor->slotDeleteItem();
    // Even a cancelled dialog scrolls to the top, once something was selected.
    EXPECT_EQ(table()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(table()->rowCount(), 80);
    EXPECT_FALSE(editor->modified());
}

} // namespace
