#pragma once

class QTableWidget;

// The look the editor's tables share: no in-place editing, whole-row single
// selection, a grey header that highlights nothing and stretches its last
// section, no vertical header, grey rows with a line under each.
void applyEditorTableLook(QTableWidget* table);

// Removes every row, last first.
void removeAllRows(QTableWidget* table);
