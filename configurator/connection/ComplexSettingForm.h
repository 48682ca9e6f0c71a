#pragma once

class QPushButton;
class QTableWidget;
class QWidget;

// The form "ComplexSetting" of the complex connection editor: the table of
// receiving cards over its seven columns and a row of buttons under it.
struct ComplexSettingForm {
    QTableWidget* tableWidget = nullptr;
    QPushButton* btnLoadAgain = nullptr;
    QPushButton* btnApplyComplex = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelate = nullptr;
    QPushButton* btnClear = nullptr;

    void setupUi(QWidget* editor);
    void retranslateUi(QWidget* editor);
};
