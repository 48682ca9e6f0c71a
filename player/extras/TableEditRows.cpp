// The table editor's row and column operations: inserting next to the selection,
// making a new table when none is left, deleting the selected rows or columns.
#include "TableEdit.h"

#include "DeleteColumnWindow.h"
#include "IDialogs.h"
#include "InsertRowWindow.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <set>

// Inserts next to the selection, or builds a new table when no rows are left; that second case
// needs no selection, as there is nothing to select.
void TableEdit::slotNewItem()
{
    QTableWidget* table = ui_.tableWidget;
    const bool hasRows = table->rowCount() > 0;
    if (table->selectedRanges().isEmpty() && hasRows) {
        dialogs_.information(nullptr, QObject::tr("WARNING"),
                             QObject::tr("Please select the row or column you want to insert first!"));
        return;
    }
    prepareInsertDialog(hasRows);
    if (insertWindow_->exec() != QDialog::Accepted)
        return;
    if (table->rowCount() == 0)
        newTableFromDialog();
    else
        insertFromDialog();
    modified_ = true;
}

void TableEdit::prepareInsertDialog(bool tableHasRows)
{
    // The window is created at first use and kept, so it still holds the last choices when it is
    // opened again.
    if (!insertWindow_)
        insertWindow_ = std::make_unique<InsertRowWindow>();
    insertWindow_->showInsertLayout(tableHasRows);
    const QList<QTableWidgetSelectionRange> ranges = ui_.tableWidget->selectedRanges();
    if (ranges.isEmpty())
        return;
    // A single cell is one row and one column, and the row test comes first, so it preselects
    // rows. A block of 2 by 3 cells matches neither test and leaves the previous choice.
    if (ranges.first().rowCount() == 1)
        insertWindow_->radioRow->setChecked(true);
    else if (ranges.first().columnCount() == 1)
        insertWindow_->radioColumn->setChecked(true);
}

void TableEdit::newTableFromDialog()
{
    QTableWidget* table = ui_.tableWidget;
    table->setRowCount(insertWindow_->spinBox_row->value());
    table->setColumnCount(insertWindow_->spinBox_column->value());
    for (int row = 0; row < table->rowCount(); ++row)
        fillRow(row, defaultCellFont());
    numberColumnHeads(ui_.tableWidget);
    updatePageGuide();
}

void TableEdit::insertFromDialog()
{
    QTableWidget* table = ui_.tableWidget;
    // Only the first selected range decides the place and the font. It is a copy, so it keeps its
    // numbers while the table grows.
    const QTableWidgetSelectionRange first = table->selectedRanges().first();
    // A loaded file may leave a cell without an item: new cells then take the editor's font.
    const QTableWidgetItem* corner = table->item(first.topRow(), first.leftColumn());
    const QFont font = corner ? corner->font() : defaultCellFont();
    const int count = std::max(1, insertWindow_->spinNum->value());
    const bool before = insertWindow_->radioCurrent->isChecked();
    if (insertWindow_->radioRow->isChecked()) {
        const int height = ui_.spinBox_rowHeight->value();
        // With rows 2 to 4 selected, "before" inserts at 2 and "after" at 5.
        const int at = before ? first.topRow() : first.bottomRow() + 1;
        for (int n = 0; n < count; ++n) {
            // The index stays the same for each pass: a new row pushes the one inserted before it
            // down, and the result is one block of count rows.
            table->insertRow(at);
            table->setRowHeight(at, height);
            fillRow(at, font);
        }
    } else {
        const int width = ui_.spinBox_columnWidth->value();
        const int at = before ? first.leftColumn() : first.rightColumn() + 1;
        for (int n = 0; n < count; ++n) {
            table->insertColumn(at);
            table->setColumnWidth(at, width);
            fillColumn(at, font);
        }
        // The new columns move the ones behind them, so the heads are numbered again.
        numberColumnHeads(ui_.tableWidget);
    }
    finishReshape();
}

void TableEdit::slotDeleteItem()
{
    QTableWidget* table = ui_.tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty()) {
        dialogs_.information(nullptr, QObject::tr("WARNING"),
                             QObject::tr("Please select the row or column you want to delete first!"));
        return;
    }
    if (!deleteWindow_)
        deleteWindow_ = std::make_unique<DeleteColumnWindow>();
    // The range refers into the local list, which does not change when rows or columns are removed
    // from the table.
    const QTableWidgetSelectionRange& first = ranges.first();
    // A selection across the full width suggests deleting rows, one over the full height deleting
    // columns. With the whole table selected rows win, and otherwise the window keeps its last
    // choice.
    if (first.columnCount() == table->columnCount())
        deleteWindow_->radioRow->setChecked(true);
    else if (first.rowCount() == table->rowCount())
        deleteWindow_->radioColumn->setChecked(true);

    if (deleteWindow_->exec() == QDialog::Accepted) {
        // The sets drop duplicates and run from the highest index down, so a removal never shifts
        // an index still to come. Ranges over rows 1 to 2 and 2 to 3 give 3, 2, 1.
        std::set<int, std::greater<int>> rows;
        std::set<int, std::greater<int>> columns;
        for (const QTableWidgetSelectionRange& range : ranges) {
            for (int row = range.topRow(); row <= range.bottomRow(); ++row)
                rows.insert(row);
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column)
                columns.insert(column);
        }
        if (deleteWindow_->radioRow->isChecked()) {
            for (int row : rows)
                table->removeRow(row);
        } else {
            for (int column : columns)
                table->removeColumn(column);
            numberColumnHeads(ui_.tableWidget);
        }
        modified_ = true;
    }
    // Reached after a cancelled dialog as well, so the table scrolls to its top either way.
    table->scrollToTop();
    updatePageGuide();
}
