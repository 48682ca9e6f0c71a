#pragma once

#include "TableChoiceWindow.h"

class QRadioButton;

// The table editor's "Delete" window: delete the selected rows or the selected columns.
class DeleteColumnWindow : public TableChoiceWindow {
public:
    DeleteColumnWindow();

    QRadioButton* radioRow = nullptr;
    QRadioButton* radioColumn = nullptr;
};
