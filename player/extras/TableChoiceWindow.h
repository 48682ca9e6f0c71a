#pragma once

#include <QDialog>

class QPushButton;

// The table editor's small choice windows (insert, delete, table and source
// choosers): parentless, with the player's icon, OK as focused default button
// accepting and Cancel closing.
class TableChoiceWindow : public QDialog {
public:
    TableChoiceWindow();

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // Makes the two buttons with their texts in the window's translation context.
    void makeButtons(const char* context);
};
