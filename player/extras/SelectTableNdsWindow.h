#pragma once

#include "TableChoiceWindow.h"

class QRadioButton;

// The chooser of a database source: an Access file, an ODBC source or an SQL Server.
class SelectTableNdsWindow : public TableChoiceWindow {
public:
    SelectTableNdsWindow();

    QRadioButton* radioAccess = nullptr;
    QRadioButton* radioODBC = nullptr;
    QRadioButton* radioSql = nullptr;
};
