/*
 * Builds a window with two sets of inputs above one pair of buttons: one set for inserting rows or
 * columns into a table, the other for sizing a new one. The constructor creates both sets in a
 * single grid, and showInsertLayout() picks the visible one, so it has to be called before the
 * window is shown. The choices are not copied anywhere here: they stay in the public radio buttons
 * and spin boxes.
 */
#include "InsertRowWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <initializer_list>

namespace {

// Looks the text up under the context "insertrow"; without a translation the English text comes
// back.
QString insertText(const char* text)
{
    return QCoreApplication::translate("insertrow", text);
}

QLabel* rowLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(insertText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A title-less group box holding two radio buttons side by side, the first checked.
QGroupBox* radioPair(const char* name, QRadioButton*& first, const char* firstName, const char* firstText,
                     QRadioButton*& second, const char* secondName, const char* secondText, QWidget* parent)
{
    // Radio buttons exclude each other per parent, so a box for each pair keeps a click on Row or
    // Column from clearing Before or After.
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(group);
    first = new QRadioButton(insertText(firstText), group);
    first->setObjectName(QString::fromLatin1(firstName));
    first->setChecked(true);
    second = new QRadioButton(insertText(secondText), group);
    second->setObjectName(QString::fromLatin1(secondName));
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

QSpinBox* countBox(const char* name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Typed and set values are held to 1..99, so a count read from the box is never 0.
    box->setRange(1, 99);
    box->setValue(1);
    return box;
}

} // namespace

InsertRowWindow::InsertRowWindow()
{
    setObjectName(QStringLiteral("insertrow"));
    setWindowTitle(insertText("Insert the row or column"));
    resize(288, 179);
    auto* grid = new QGridLayout(this);

    label_type = rowLabel("label_type", "Type:", this);
    groupBox_type = radioPair("groupBox_type", radioRow, "radioRow", "Row", radioColumn, "radioColumn", "Column", this);
    grid->addWidget(label_type, 0, 0);
    grid->addWidget(groupBox_type, 0, 1);

    label_num = rowLabel("label_num", "Num:", this);
    spinNum = countBox("spinNum", this);
    grid->addWidget(label_num, 1, 0);
    grid->addWidget(spinNum, 1, 1);

    // With a widget of their own, the new-table inputs and their two labels, which no member
    // points to, hide in one call.
    widget_newTable = new QWidget(this);
    widget_newTable->setObjectName(QStringLiteral("widget_newTable"));
    auto* newTable = new QHBoxLayout(widget_newTable);
    spinBox_row = countBox("spinBox_row", widget_newTable);
    spinBox_row->setMinimumWidth(60);
    spinBox_column = countBox("spinBox_column", widget_newTable);
    spinBox_column->setMinimumWidth(60);
    newTable->addWidget(rowLabel("label_4", "Row:", widget_newTable));
    newTable->addWidget(spinBox_row);
    newTable->addWidget(rowLabel("label_5", "Column:", widget_newTable));
    newTable->addWidget(spinBox_column);
    grid->addWidget(widget_newTable, 2, 0, 1, 2);

    label_space = rowLabel("label_space", "Space:", this);
    groupBox_space =
        radioPair("groupBox_space", radioCurrent, "radioCurrent", "Before", radioLast, "radioLast", "After", this);
    grid->addWidget(label_space, 3, 0);
    grid->addWidget(groupBox_space, 3, 1);

    // Has to come before the button row, which adds btnOK and btnCancel.
    makeButtons("insertrow");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

void InsertRowWindow::showInsertLayout(bool insert)
{
    // Hidden widgets take no room in the grid, so the rows of the unused set collapse.
    for (QWidget* part : std::initializer_list<QWidget*>{label_type, groupBox_type, label_num, spinNum, label_space,
                                                         groupBox_space})
        part->setVisible(insert);
    widget_newTable->setVisible(!insert);
}
