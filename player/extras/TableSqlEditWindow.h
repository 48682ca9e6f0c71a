#pragma once

#include "TableChoiceWindow.h"

class QLabel;
class QLineEdit;

// The SQL Server login of the database import: host, database, user and password.
// The editor keeps it, so its entries stay filled for the next import.
class TableSqlEditWindow : public TableChoiceWindow {
public:
    TableSqlEditWindow();

    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* editIp = nullptr;
    QLineEdit* editServer = nullptr;
    QLineEdit* editUser = nullptr;
    QLineEdit* editPassword = nullptr;
};
