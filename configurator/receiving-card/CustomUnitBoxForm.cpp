/*
 * Builds the widgets of the unit-box tracing dialog by hand and lays them out in nested box
 * layouts. setupUi creates everything first and calls retranslateUi last, since that sets texts
 * through the member pointers and needs them all filled. Everything between the check box and the
 * OK/Cancel row sits in one container widget, so a single setEnabled call can lock it. No signals
 * are connected and the scan-mode list is left empty; both are up to the dialog.
 */
#include "CustomUnitBoxForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kTraceButtonHeight = 30;
// Both sides at this limit make 256 x 256 = 65536 cells.
constexpr int kMaxGridSide = 256;

// The context string has to equal the one the translations are filed under; a text with no
// translation comes back unchanged.
QString customUnitBoxText(const char* text)
{
    return QCoreApplication::translate("CustomUnitBox", text);
}

QSpinBox* gridSideBox(QWidget* parent, const char* name)
{
    auto* box = FormParts::named<QSpinBox>(parent, QLatin1String(name));
    // The lower bound of 1 keeps the grid from losing all its rows or columns, and it lifts a new
    // box from its initial 0 to 1.
    box->setRange(1, kMaxGridSide);
    return box;
}

// A label and its control side by side, 1 : 5.
QHBoxLayout* labelledRow(QLabel* label, QWidget* control, int spacing)
{
    // Made without a parent; the layout it is added to takes ownership.
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(label, 1);
    row->addWidget(control, 5);
    return row;
}

QHBoxLayout* buttonsOnTheRight(QPushButton* first, QPushButton* second)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes both buttons to the right
    // edge.
    row->addStretch();
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

void CustomUnitBoxForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CustomUnitBox"));
    dialog->resize(835, 674);
    auto* verticalLayout_3 = new QVBoxLayout(dialog);

    checkBox = FormParts::named<QCheckBox>(dialog, QStringLiteral("checkBox"));
    QFont bold = checkBox->font();
    bold.setPointSize(12);
    bold.setBold(true);
    checkBox->setFont(bold);
    verticalLayout_3->addWidget(checkBox);

    // The check box and OK/Cancel belong to the dialog instead, so they stay usable while this
    // container is disabled.
    widget = FormParts::named<QWidget>(dialog, QStringLiteral("widget"));
    auto* verticalLayout_4 = new QVBoxLayout(widget);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    groupBox = FormParts::named<QGroupBox>(widget, QStringLiteral("groupBox"));
    auto* verticalLayout = new QVBoxLayout(groupBox);
    QMargins margins = verticalLayout->contentsMargins();
    // Keeps the style's side margins and cuts only the top and bottom to 1 pixel, which leaves
    // more height for the grid.
    verticalLayout->setContentsMargins(margins.left(), 1, margins.right(), 1);
    label = FormParts::named<QLabel>(groupBox, QStringLiteral("label"));
    spinBoxRow = gridSideBox(groupBox, "spinBoxRow");
    label_3 = FormParts::named<QLabel>(groupBox, QStringLiteral("label_3"));
    spinBoxColumn = gridSideBox(groupBox, "spinBoxColumn");
    label_2 = FormParts::named<QLabel>(groupBox, QStringLiteral("label_2"));
    comboBoxScanMode = FormParts::named<QComboBox>(groupBox, QStringLiteral("comboBoxScanMode"));
    auto* horizontalLayout_7 = new QHBoxLayout;
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    // Row and Column get equal stretch inside their pair.
    horizontalLayout_7->addLayout(labelledRow(label, spinBoxRow, 0), 1);
    horizontalLayout_7->addLayout(labelledRow(label_3, spinBoxColumn, 0), 1);
    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setSpacing(40);
    horizontalLayout_4->setContentsMargins(0, 0, 150, 0);
    // The pair takes 3 parts and the scan mode 2, so by stretch Row, Column and Scan mode share
    // the width as 3 : 3 : 4.
    horizontalLayout_4->addLayout(horizontalLayout_7, 3);
    // A spacing of -1 leaves the gap to the style, unlike the 0 used for the two number boxes.
    horizontalLayout_4->addLayout(labelledRow(label_2, comboBoxScanMode, -1), 2);
    verticalLayout->addLayout(horizontalLayout_4);
    verticalLayout_4->addWidget(groupBox);

    btnBack = FormParts::button(widget, QStringLiteral("btnBack"), kTraceButtonHeight);
    btnReset = FormParts::button(widget, QStringLiteral("btnReset"), kTraceButtonHeight);
    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->addLayout(buttonsOnTheRight(btnBack, btnReset));
    tableView = FormParts::named<QTableView>(widget, QStringLiteral("tableView"));
    // The table stands below the Back and Reset row and takes the height the fixed rows leave
    // over.
    verticalLayout_2->addWidget(tableView);
    verticalLayout_4->addLayout(verticalLayout_2);
    verticalLayout_3->addWidget(widget);

    btnOK = FormParts::button(dialog, QStringLiteral("btnOK"), kTraceButtonHeight);
    btnCancel = FormParts::button(dialog, QStringLiteral("btnCancel"), kTraceButtonHeight);
    verticalLayout_3->addLayout(buttonsOnTheRight(btnOK, btnCancel));

    retranslateUi(dialog);
}

// Can be called again after a language change: it only replaces texts and leaves the grid size,
// the check state and the scan-mode entries alone.
void CustomUnitBoxForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(customUnitBoxText("Custom unitBox"));
    checkBox->setText(customUnitBoxText("Enable custom unitBox"));
    groupBox->setTitle(customUnitBoxText("Please enter the information of the unitBox"));
    label->setText(customUnitBoxText("Row:"));
    label_3->setText(customUnitBoxText("Column:"));
    label_2->setText(customUnitBoxText("Scan mode:"));
    btnBack->setText(customUnitBoxText("Back"));
    btnReset->setText(customUnitBoxText("Reset"));
    btnOK->setText(customUnitBoxText("OK"));
    btnCancel->setText(customUnitBoxText("Cancel"));
}
