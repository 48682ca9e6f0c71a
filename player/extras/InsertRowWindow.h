#pragma once

#include "TableChoiceWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The table editor's "Insert" window: rows or columns, how many, before or after
// the selection; or, for a table without rows, the size of a new table.
class InsertRowWindow : public TableChoiceWindow {
public:
    InsertRowWindow();

    // The insert layout (type, count, place) or the new-table layout (rows, columns).
    void showInsertLayout(bool insert);

    QLabel* label_type = nullptr;
    QGroupBox* groupBox_type = nullptr;
    QRadioButton* radioRow = nullptr;
    QRadioButton* radioColumn = nullptr;
    QLabel* label_num = nullptr;
    QSpinBox* spinNum = nullptr;
    QWidget* widget_newTable = nullptr;
    QSpinBox* spinBox_row = nullptr;
    QSpinBox* spinBox_column = nullptr;
    QLabel* label_space = nullptr;
    QGroupBox* groupBox_space = nullptr;
    QRadioButton* radioCurrent = nullptr;
    QRadioButton* radioLast = nullptr;
};
