/*
 * Holds pointers to the widgets of the table editor's window, which setupUi creates and arranges.
 * The pointers are null until setupUi has run, and TableEdit then reads and sets the widgets
 * through them. The widgets belong to the window by Qt's parent chain, so the struct deletes
 * nothing and its pointers must not be used once the window is gone.
 */
#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

// The widgets of the table editor's window: the table above, the table settings,
// the table options and the cell settings below. Every widget carries its name
// as object name.
struct TableEditForm {
    // The smallest column width and row height the size boxes offer.
    static constexpr int kSmallestSize = 5;

    // Call it once, on a window that has no layout yet: it installs one and overwrites the
    // pointers below.
    void setupUi(QDialog* window);

    QWidget* widget = nullptr;
    QTableWidget* tableWidget = nullptr;
    QWidget* widget_setting = nullptr;

    QGroupBox* groupBox_tableSetting = nullptr;
    QCheckBox* checkShowHeader = nullptr;
    QComboBox* comBox_headerRow = nullptr;
    QLabel* label_3 = nullptr;
    // The two size boxes serve two purposes: they show the size of the clicked cell's column and
    // row, and they give inserted columns and rows their size.
    QSpinBox* spinBox_columnWidth = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* spinBox_rowHeight = nullptr;
    QLabel* labelTableName = nullptr;
    QLineEdit* editTableName = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* pBtn_gridColor = nullptr;
    QComboBox* comLineWidth = nullptr;
    QLabel* label_7 = nullptr;
    QPushButton* pBtn_tableColor = nullptr;
    QLabel* label_8 = nullptr;
    QPushButton* pBtn_tableBackColor = nullptr;

    QGroupBox* groupBox = nullptr;
    QPushButton* btnLoadTBS = nullptr;
    QPushButton* btnLoadExcel = nullptr;
    QPushButton* btnLoadAccess = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnGenerateProgram = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnTabInsert = nullptr;
    QPushButton* btnTabDelete = nullptr;
    QPushButton* btnTabUnmerge = nullptr;
    QPushButton* btnTabMerge = nullptr;
    QPushButton* btnTabAutoSize = nullptr;

    QGroupBox* groupBox_ItemSetting = nullptr;
    QLabel* fontLabel = nullptr;
    QFontComboBox* comboBox_font_Table = nullptr;
    QComboBox* comTabTextSize = nullptr;
    QPushButton* btnTabBold = nullptr;
    QPushButton* btnTabItalic = nullptr;
    QPushButton* btnTabBaseLine = nullptr;
    // TableEdit::alignSelected leaves at most one of these three checked; they are separate
    // buttons without a group that would enforce it.
    QPushButton* btnTabLeft = nullptr;
    QPushButton* btnTabCenter = nullptr;
    QPushButton* btnTabRight = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* pBtn_itemColor = nullptr;
    QLabel* label_6 = nullptr;
    QPushButton* pBtn_itemBackColor = nullptr;

private:
    // Each helper creates one group box with its contents as children of parent and stores it in
    // the matching pointer; setupUi puts it into the grid afterwards.
    void setupTableSetting(QWidget* parent);
    void setupOptions(QWidget* parent);
    void setupItemSetting(QWidget* parent);
};
