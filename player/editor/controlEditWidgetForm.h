#pragma once

#include <QList>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The form of the program tree pane: the row of eight tool buttons, the screen
// combo above the tree, and the attribute area in which the two panels sit.
struct controlEditWidgetForm {
    QGridLayout* gridLayout_3 = nullptr;
    QWidget* widget_editPanel = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QToolButton* toolButton_addWidget = nullptr;
    QToolButton* toolButton_addItem = nullptr;
    QToolButton* toolButton_moveUp = nullptr;
    QToolButton* toolButton_moveDown = nullptr;
    QToolButton* toolButton_delete = nullptr;
    QToolButton* toolButton_preview = nullptr;
    QToolButton* pBtn_pausePreview = nullptr;
    QToolButton* toolButton_endPreview = nullptr;
    QGroupBox* groupBox_tree = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QComboBox* ledSelectComboBox = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QWidget* widget_AttributeSetting = nullptr;
    QGridLayout* attribute_layout = nullptr;

    void setupUi(QWidget* pane);
    void retranslateUi(QWidget* pane);
    // The eight tool buttons, left to right.
    QList<QToolButton*> toolButtons() const;
};
