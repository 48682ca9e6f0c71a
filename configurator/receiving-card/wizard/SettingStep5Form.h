#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QTableView;

// The form of the wizard's point-tracing step: the hint, Back and Reset over the
// module's table, Previous, Complete and Cancel.
struct SettingStep5Form {
    QLabel* label = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_5 = nullptr;
    QPushButton* pushButton_6 = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QPushButton* pushButton_3 = nullptr;
    QPushButton* pushButton_4 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
