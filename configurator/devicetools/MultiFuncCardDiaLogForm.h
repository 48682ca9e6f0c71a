#pragma once

class QDialog;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The form of the multi-function card dialog: "Add", "Rename", "Refresh" over
// the card tree on the left; the panel buttons and the panel area on the right.
struct MultiFuncCardDiaLogForm {
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* pBtnSearch = nullptr;
    QPushButton* pBtn_Rename = nullptr;
    QPushButton* pBtnRefresh = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QWidget* widget_Setting = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* pBtnPower = nullptr;
    QToolButton* pBtnMonitor = nullptr;
    QToolButton* pBtnAudio = nullptr;
    QFrame* line = nullptr;
    QWidget* widget_control = nullptr;
    QVBoxLayout* settingLayout = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, in the language now chosen.
    void retranslateUi(QDialog* dialog);

private:
    void addLeftPart(QDialog* dialog);
    void addSettingArea(QDialog* dialog);
};
