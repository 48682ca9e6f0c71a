#pragma once

#include <QStringList>

class QTableWidget;

// The read-only card tables of the multi-function card windows: whole rows
// selected, stretched columns, no row header, no grid, centred cells.
namespace CardTables {

void setUp(QTableWidget* table, const QStringList& titles);
// The column titles, in a language chosen later too; the table is at least as wide
// as its columns, which share its width evenly, need for the widest title.
void setTitles(QTableWidget* table, const QStringList& titles);
// Appends a row with one centred cell per text.
void appendRow(QTableWidget* table, const QStringList& texts);
// Removes the rows from the last to the first.
void clear(QTableWidget* table);

} // namespace CardTables
