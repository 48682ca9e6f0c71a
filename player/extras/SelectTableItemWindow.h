#pragma once

#include "TableChoiceWindow.h"

class QLabel;
class QListView;

// The chooser of one table (or sheet) by name, with a hint on Access permissions
// that is shown only for Access sources.
class SelectTableItemWindow : public TableChoiceWindow {
public:
    SelectTableItemWindow();

    QListView* listView = nullptr;
    QLabel* label = nullptr;
};
