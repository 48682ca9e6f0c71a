/*
 * Builds the pane's child widgets in code and keeps pointers to them for the pane to use.
 * setupUi() runs first and once: it lays out a two-column grid with the tool buttons above the
 * screen combo and tree on the left, and an empty attribute area on the right. It ends by calling
 * retranslateUi(), which sets only the translated texts and can therefore run again when the
 * language changes. The widgets belong to their Qt parents, so they go when the pane is destroyed.
 */
#include "controlEditWidgetForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Places the button in the next free column, since the layout's item count before the insertion is
// the new column index: the first button gets 0, the second 1. The order of the calls is therefore
// the order on screen. The "..." text stays hidden while the style is icon only.
QToolButton* makeToolButton(QWidget* panel, QGridLayout* layout, const char* name, const char* icon)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/main_page/images/") + QLatin1String(icon)));
    button->setIconSize(QSize(25, 25));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setText(QStringLiteral("..."));
    layout->addWidget(button, 0, layout->count());
    return button;
}

// Uses the pane's class name as context, the same one tr() uses inside controlEditWidget, so both
// find their texts in one place of the translation file.
QString translate(const char* text)
{
    return QCoreApplication::translate("controlEditWidget", text);
}

} // namespace

void controlEditWidgetForm::setupUi(QWidget* pane)
{
    pane->resize(869, 497);
    // The rules select by object name, so renaming a widget below silently drops its look. The
    // pane's own name is not set here; its rule applies only when the pane is called
    // controlEditWidget.
    pane->setStyleSheet(QStringLiteral(
        "QWidget#controlEditWidget, QWidget#widget_editPanel{background-color: rgb(226, 241, 244);"
        " border: 1px inset #CA8D41; border-radius: 5px;}\n"
        "QWidget#widget_editPanel{padding: 2px 4px;}\n"
        "QWidget#widget_AttributeSetting{background-color: rgb(226, 241, 244); border: 1px inset #4199CA;}"));
    gridLayout_3 = new QGridLayout(pane);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setHorizontalSpacing(4);
    gridLayout_3->setVerticalSpacing(2);
    gridLayout_3->setContentsMargins(6, 6, 2, 6);

    widget_editPanel = new QWidget(pane);
    widget_editPanel->setObjectName(QStringLiteral("widget_editPanel"));
    widget_editPanel->setMinimumHeight(40);
    // The same limit as the tree's group box below, so neither widget of the left column grows
    // wider than the other may.
    widget_editPanel->setMaximumWidth(210);
    gridLayout_2 = new QGridLayout(widget_editPanel);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setHorizontalSpacing(4);
    gridLayout_2->setContentsMargins(4, 0, 4, 0);
    toolButton_addWidget = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_addWidget", "new.png");
    toolButton_addItem = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_addItem", "newmedia.png");
    toolButton_moveUp = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_moveUp", "up.png");
    toolButton_moveDown = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_moveDown", "down.png");
    toolButton_delete = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_delete", "delete.png");
    toolButton_preview = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_preview", "play.png");
    pBtn_pausePreview = makeToolButton(widget_editPanel, gridLayout_2, "pBtn_pausePreview", "pause.png");
    toolButton_endPreview = makeToolButton(widget_editPanel, gridLayout_2, "toolButton_endPreview", "stop.png");
    // A click on stop leaves the keyboard focus with the widget that has it.
    toolButton_endPreview->setFocusPolicy(Qt::NoFocus);
    gridLayout_3->addWidget(widget_editPanel, 0, 0);

    groupBox_tree = new QGroupBox(pane);
    groupBox_tree->setObjectName(QStringLiteral("groupBox_tree"));
    groupBox_tree->setMaximumWidth(210);
    verticalLayout = new QVBoxLayout(groupBox_tree);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    ledSelectComboBox = new QComboBox(groupBox_tree);
    ledSelectComboBox->setObjectName(QStringLiteral("ledSelectComboBox"));
    // Set on the box itself, so a right-to-left application layout does not mirror it.
    ledSelectComboBox->setLayoutDirection(Qt::LeftToRight);
    ledSelectComboBox->setDuplicatesEnabled(true);
    // The box is sized by its minimum contents length, not by its entries, so a long
    // screen name never widens the pane; the entries carry no icons, so no room is kept for one.
    ledSelectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ledSelectComboBox->setIconSize(QSize(0, 0));
    verticalLayout->addWidget(ledSelectComboBox);
    treeWidget = new QTreeWidget(groupBox_tree);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    verticalLayout->addWidget(treeWidget);
    gridLayout_3->addWidget(groupBox_tree, 1, 0);

    widget_AttributeSetting = new QWidget(pane);
    widget_AttributeSetting->setObjectName(QStringLiteral("widget_AttributeSetting"));
    // A style of its own that is only a comment: no frame until the pane asks for one.
    widget_AttributeSetting->setStyleSheet(QStringLiteral("/* the pane frames this area when asked */"));
    // Stays empty here, without margins or spacing, so a panel put into it fills the area to its
    // edges.
    attribute_layout = new QGridLayout(widget_AttributeSetting);
    attribute_layout->setObjectName(QStringLiteral("attribute_layout"));
    attribute_layout->setSpacing(0);
    attribute_layout->setContentsMargins(0, 0, 0, 0);
    // Row 0, column 1, two rows high and one column wide: the area stands beside both the button
    // panel and the tree.
    gridLayout_3->addWidget(widget_AttributeSetting, 0, 1, 2, 1);
    gridLayout_3->setColumnStretch(0, 1);

    // Has to come last, because it dereferences all eight buttons.
    retranslateUi(pane);
}

// Needs the widgets made by setupUi(). A new button with a tooltip needs a line here too, or it
// keeps none.
void controlEditWidgetForm::retranslateUi(QWidget* pane)
{
    pane->setWindowTitle(translate("Form"));
    toolButton_addWidget->setToolTip(translate("New Window"));
    toolButton_addItem->setToolTip(translate("New Item"));
    toolButton_moveUp->setToolTip(translate("Up"));
    toolButton_moveDown->setToolTip(translate("Down"));
    toolButton_delete->setToolTip(translate("Delete"));
    toolButton_preview->setToolTip(translate("Preview"));
    pBtn_pausePreview->setToolTip(translate("Pause"));
    toolButton_endPreview->setToolTip(translate("Stop"));
}

// Lists the buttons in their order on the panel. The list is written by hand, so a button added in
// setupUi() must be added here as well to be reached through it. The caller gets a new list of
// pointers, but the buttons still belong to the panel.
QList<QToolButton*> controlEditWidgetForm::toolButtons() const
{
    return {toolButton_addWidget, toolButton_addItem, toolButton_moveUp, toolButton_moveDown,
            toolButton_delete, toolButton_preview, pBtn_pausePreview, toolButton_endPreview};
}
