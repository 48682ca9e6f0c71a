#pragma once

#include <QJsonObject>

class TableEdit;

// Tables of more cells than this are refused: a small file could otherwise claim billions.
constexpr qint64 kMaxTableCells = 10000000;

// Empties the editor's table, then rebuilds it and its settings from a table file's
// JSON object. Members of the wrong type, and cells or merges lacking members or
// lying outside the table, are skipped. A table of too many cells is refused: the
// table stays empty, the settings keep their values and the result is false.
bool tableFromJson(TableEdit& editor, const QJsonObject& json);

// Removes every cell, head, column and row of the editor's table.
void emptyTable(TableEdit& editor);
