/*
 * Builds the editor's controls and layouts in code and fills in their texts. setupUi creates each
 * control under its parent widget, arranges the groups in nested layouts and calls retranslateUi
 * last, because that sets text on controls and combo box items that must exist by then. Qt's
 * parent ownership deletes the controls with the editor, so the form's pointers are valid only as
 * long as the editor lives. No signals are connected here; the ranges and item orders set here are
 * relied on by the code that reads the form.
 */
#include "StandardSettingForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates the control as a child of parent, which then owns it. The object name is what findChild
// and style sheets go by, so renaming one can break a lookup by name.
template <typename Widget>
Widget* namedControl(QWidget* parent, const QString& name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

// Setting the range also moves the value into it: a new spin box stands at 0, so one ranged 32 to
// 512 starts at 32. Later setValue calls are limited in the same way.
QSpinBox* rangedSpinBox(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* box = namedControl<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    return box;
}

// The English text is the lookup key within the context "StandardSetting", so any change to a text
// or to the context loses its translation. Where none is found, the English text itself is shown.
QString formText(const char* text)
{
    return QCoreApplication::translate("StandardSetting", text);
}

} // namespace

void StandardSettingForm::setupUi(QWidget* editor)
{
    editor->setObjectName("StandardSetting");
    auto* top = new QGridLayout(editor);

    groupBox = namedControl<QGroupBox>(editor, "groupBox");
    auto* basic = new QGridLayout(groupBox);
    // The note tells how to use the grid, over which it stands: beside it, in the
    // narrow column, it would wrap to more lines than the layouts make room for.
    label = namedControl<QLabel>(editor, "label");
    label->setWordWrap(true);
    m_location = new QLabel(groupBox);
    m_x = new QLabel(groupBox);
    editX = rangedSpinBox(groupBox, "editX", 0, 65536);
    m_y = new QLabel(groupBox);
    editY = rangedSpinBox(groupBox, "editY", 0, 65536);
    checkBox_insertOrextract = namedControl<QCheckBox>(groupBox, "checkBox_insertOrextract");
    frame_3 = namedControl<QFrame>(groupBox, "frame_3");
    auto* frameLayout = new QVBoxLayout(frame_3);
    widget_2 = namedControl<QWidget>(frame_3, "widget_2");
    frameLayout->addWidget(widget_2);
    auto* insertLayout = new QGridLayout(widget_2);
    comboBox_insertColumn = namedControl<QComboBox>(widget_2, "comboBox_insertColumn");
    // Two empty items are added as places for the texts, since setItemText does nothing for an
    // index that doesn't exist. The order is fixed: index 0 is insert and 1 extract, both in the
    // build and in the saved XML, so swapping them would turn existing settings round.
    comboBox_insertColumn->addItems({QString(), QString()});
    m_columnCount = new QLabel(widget_2);
    // A count of 0 means no shift, as the build tests for more than 0.
    spinBox_columnCount = rangedSpinBox(widget_2, "spinBox_columnCount", 0, 99);
    comboBox_insertRow = namedControl<QComboBox>(widget_2, "comboBox_insertRow");
    comboBox_insertRow->addItems({QString(), QString()});
    m_rowCount = new QLabel(widget_2);
    spinBox_rowCount = rangedSpinBox(widget_2, "spinBox_rowCount", 0, 99);
    insertLayout->addWidget(comboBox_insertColumn, 0, 0);
    insertLayout->addWidget(m_columnCount, 0, 1);
    insertLayout->addWidget(spinBox_columnCount, 0, 2);
    insertLayout->addWidget(comboBox_insertRow, 1, 0);
    insertLayout->addWidget(m_rowCount, 1, 1);
    insertLayout->addWidget(spinBox_rowCount, 1, 2);
    basic->addWidget(m_location, 0, 0);
    basic->addWidget(m_x, 0, 1);
    basic->addWidget(editX, 0, 2);
    basic->addWidget(m_y, 0, 3);
    basic->addWidget(editY, 0, 4);
    basic->addWidget(checkBox_insertOrextract, 1, 0, 1, 5);
    basic->addWidget(frame_3, 2, 0, 1, 5);

    groupBox_5 = namedControl<QGroupBox>(editor, "groupBox_5");
    auto* size = new QGridLayout(groupBox_5);
    m_currentId = new QLabel(groupBox_5);
    edit_curCardId = namedControl<QLineEdit>(groupBox_5, "edit_curCardId");
    edit_curCardId->setReadOnly(true);
    m_width = new QLabel(groupBox_5);
    // These limits also apply to loaded files: a stored width of 600 ends up as 512, and one of 16
    // as 32.
    editWidth = rangedSpinBox(groupBox_5, "editWidth", 32, 512);
    m_height = new QLabel(groupBox_5);
    editHeight = rangedSpinBox(groupBox_5, "editHeight", 32, 768);
    btnSizeAll = namedControl<QPushButton>(groupBox_5, "btnSizeAll");
    btnSizePort = namedControl<QPushButton>(groupBox_5, "btnSizePort");
    size->addWidget(m_currentId, 0, 0);
    size->addWidget(edit_curCardId, 0, 1);
    size->addWidget(m_width, 1, 0);
    size->addWidget(editWidth, 1, 1);
    size->addWidget(m_height, 2, 0);
    size->addWidget(editHeight, 2, 1);
    size->addWidget(btnSizeAll, 3, 0);
    size->addWidget(btnSizePort, 3, 1);

    groupBox_port = namedControl<QGroupBox>(editor, "groupBox_port");
    auto* port = new QVBoxLayout(groupBox_port);
    groupBox_3 = namedControl<QGroupBox>(groupBox_port, "groupBox_3");
    auto* cards = new QGridLayout(groupBox_3);
    for (int i = 0; i < int(btnSend.size()); ++i) {
        btnSend[i] = namedControl<QToolButton>(groupBox_3, QString("btnSend%1").arg(i + 1));
        // Five buttons to a row: the seventh, with i = 6, goes to row 1, column 1. Names and
        // captions count from 1, as the click slots do, while the array counts from 0.
        cards->addWidget(btnSend[i], i / 5, i % 5);
    }
    groupBox_4 = namedControl<QGroupBox>(groupBox_port, "groupBox_4");
    auto* ports = new QHBoxLayout(groupBox_4);
    for (int i = 0; i < int(btnPort.size()); ++i) {
        btnPort[i] = namedControl<QToolButton>(groupBox_4, QString("btnPort%1").arg(i + 1));
        ports->addWidget(btnPort[i]);
    }
    port->addWidget(groupBox_3);
    port->addWidget(groupBox_4);

    frame = namedControl<QFrame>(editor, "frame");
    auto* frameButtons = new QHBoxLayout(frame);
    btnClearPort = namedControl<QPushButton>(frame, "btnClearPort");
    btnBack = namedControl<QPushButton>(frame, "btnBack");
    frameButtons->addWidget(btnClearPort);
    frameButtons->addWidget(btnBack);

    // Created without a parent; it gets one when it's added to the top layout below. The groups in
    // it are already children of the editor, so they need no new parent.
    auto* side = new QVBoxLayout;
    side->addWidget(groupBox);
    side->addWidget(groupBox_5);
    side->addWidget(groupBox_port);
    side->addWidget(frame);
    side->addStretch();

    tableWidget = namedControl<QTableWidget>(editor, "tableWidget");

    groupBox_6 = namedControl<QGroupBox>(editor, "groupBox_6");
    auto* common = new QVBoxLayout(groupBox_6);
    for (int i = 0; i < int(btn_Connect.size()); ++i) {
        btn_Connect[i] = namedControl<QToolButton>(groupBox_6, QString("btn_Connect%1").arg(i + 1));
        // The minimum size keeps room for the picture, as these buttons get no text that would
        // widen them. The picture number is i + 1, so each button needs its own image in the
        // resources.
        btn_Connect[i]->setMinimumSize(32, 32);
        btn_Connect[i]->setStyleSheet(QString("border-image: url(:/images/connect%1.png);").arg(i + 1));
        common->addWidget(btn_Connect[i]);
    }
    common->addStretch();

    auto* bottom = new QHBoxLayout;
    m_columns = new QLabel(editor);
    editColumns = rangedSpinBox(editor, "editColumns", 1, 99);
    m_rows = new QLabel(editor);
    editRows = rangedSpinBox(editor, "editRows", 1, 99);
    btnResetAll = namedControl<QPushButton>(editor, "btnResetAll");
    checkBoxBlank = namedControl<QCheckBox>(editor, "checkBoxBlank");
    checkBoxLine = namedControl<QCheckBox>(editor, "checkBoxLine");
    // The casts give the braced list one element type; with mixed pointer types the loop could not
    // deduce it and would not compile.
    for (QWidget* control : {static_cast<QWidget*>(m_columns), static_cast<QWidget*>(editColumns),
                             static_cast<QWidget*>(m_rows), static_cast<QWidget*>(editRows),
                             static_cast<QWidget*>(btnResetAll), static_cast<QWidget*>(checkBoxBlank),
                             static_cast<QWidget*>(checkBoxLine)})
        bottom->addWidget(control);
    bottom->addStretch();

    // The side column spans all three rows. Beside it stand the note over two columns, then the
    // table with the preset buttons to its right, then the bottom bar over two columns.
    top->addLayout(side, 0, 0, 3, 1);
    top->addWidget(label, 0, 1, 1, 2);
    top->addWidget(tableWidget, 1, 1);
    top->addWidget(groupBox_6, 1, 2);
    top->addLayout(bottom, 2, 1, 1, 2);

    retranslateUi(editor);
}

// Changes only texts, so it can run again after a language change without touching values or
// selections. A control added in setupUi with a visible text needs its line here as well.
void StandardSettingForm::retranslateUi(QWidget* editor)
{
    editor->setWindowTitle(formText("Form"));
    groupBox->setTitle(formText("Basic Information"));
    label->setText(formText("Note:Click or drag left mouse button to config screen, right mouse button to canncel!"));
    m_location->setText(formText("Location: "));
    m_x->setText(formText("X:"));
    m_y->setText(formText("Y:"));
    checkBox_insertOrextract->setText(formText("Insert or extract enable"));
    // Replaces the text in place, which keeps the chosen index, whereas clearing and refilling the
    // box would lose it.
    comboBox_insertColumn->setItemText(0, formText("Insert column"));
    comboBox_insertColumn->setItemText(1, formText("Extract column"));
    m_columnCount->setText(formText("Column count:"));
    comboBox_insertRow->setItemText(0, formText("Insert row"));
    comboBox_insertRow->setItemText(1, formText("Extract row"));
    m_rowCount->setText(formText("Row count:"));
    groupBox_5->setTitle(formText("Scan Board Size"));
    m_currentId->setText(formText("Current ID:"));
    m_width->setText(formText("Width:"));
    m_height->setText(formText("Height:"));
    btnSizeAll->setText(formText("Apply All"));
    btnSizePort->setText(formText("Apply Port"));
    groupBox_port->setTitle(formText("Operate Port"));
    groupBox_3->setTitle(formText("Sending Board Index"));
    // The captions are plain numbers and need no translation; button 0 of the array shows 1.
    for (int i = 0; i < int(btnSend.size()); ++i)
        btnSend[i]->setText(QString::number(i + 1));
    groupBox_4->setTitle(formText("Port Index"));
    for (int i = 0; i < int(btnPort.size()); ++i)
        btnPort[i]->setText(QString::number(i + 1));
    btnClearPort->setText(formText("Clear Port"));
    btnBack->setText(formText("Back"));
    groupBox_6->setTitle(formText("Common"));
    m_columns->setText(formText("Scan Board Columns:"));
    m_rows->setText(formText("Scan Board Rows:"));
    btnResetAll->setText(formText("Reset All"));
    checkBoxBlank->setText(formText("Set Blank"));
    checkBoxLine->setText(formText("Hide line"));
}
