/*
 * Gives a table widget the editor's common look and empties it row by row.
 */
#include "EditorTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// The selected rule stands after the hover rule: of two equally specific rules the later wins, so
// a selected row stays blue under the pointer.
const char* const kEditorTableStyle =
    "QHeaderView::section{background-color:#d8d8d8;padding-left:5px;border:none;"
    "border-right:1px solid #b6b6b6;border-bottom:1px solid #b6b6b6;}"
    "QTableWidget{background-color:#d8d8d8;color:#3b3b3b;}"
    "QTableWidget::item{background-color:transparent;border:none;border-bottom:1px solid #b6b6b6;}"
    "QTableWidget::item:hover{background-color:#b3b3b3;}"
    "QTableWidget::item:selected{background-color:#4b91d5;color:white;}";

} // namespace

void applyEditorTableLook(QTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setStyleSheet(QLatin1String(kEditorTableStyle));
}

void removeAllRows(QTableWidget* table)
{
    // Counting down keeps the remaining indexes valid, because removing a row moves those below it
    // up. An empty table starts at -1 and skips the loop.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}
