/*
 * Builds the widgets of the complex connection editor and gives them their texts in a separate
 * step. setupUi creates a table over a row of buttons, stores the pointers in the form and ends by
 * calling retranslateUi. That second method writes through those pointers, so it can run again
 * later but not before setupUi.
 */
#include "ComplexSettingForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>

namespace {

constexpr int kTableColumns = 7;

// The context "ComplexSetting" selects the entries in a loaded translation; without a match, Qt
// returns the English text itself.
QString complexSettingText(const char* text)
{
    return QCoreApplication::translate("ComplexSetting", text);
}

} // namespace

void ComplexSettingForm::setupUi(QWidget* editor)
{
    using FormParts::named;
    editor->setObjectName("ComplexSetting");
    // The layout installs itself on the editor, which must not have one already.
    auto* grid = new QGridLayout(editor);
    tableWidget = named<QTableWidget>(editor, "tableWidget");
    tableWidget->setColumnCount(kTableColumns);
    grid->addWidget(tableWidget, 0, 0, 1, kTableColumns);

    auto* buttons = new QHBoxLayout;
    btnLoadAgain = named<QPushButton>(editor, "btnLoadAgain");
    btnApplyComplex = named<QPushButton>(editor, "btnApplyComplex");
    btnAdd = named<QPushButton>(editor, "btnAdd");
    btnEdit = named<QPushButton>(editor, "btnEdit");
    btnDelate = named<QPushButton>(editor, "btnDelate");
    btnClear = named<QPushButton>(editor, "btnClear");
    for (QPushButton* button : {btnLoadAgain, btnApplyComplex, btnAdd, btnEdit, btnDelate, btnClear})
        buttons->addWidget(button);
    // Takes up the spare width, so the buttons keep together on the left.
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, kTableColumns);
    retranslateUi(editor);
}

void ComplexSettingForm::retranslateUi(QWidget* editor)
{
    editor->setWindowTitle(complexSettingText("Form"));
    const char* const headers[kTableColumns] = {"Sending#", "Port", "Scan Bo.", "StartX", "StartY", "Width", "Height"};
    // The table owns its header items and deletes the one it replaces, so repeated calls do not
    // pile them up.
    for (int column = 0; column < kTableColumns; ++column)
        tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem(complexSettingText(headers[column])));
    btnLoadAgain->setText(complexSettingText("Load Again"));
    btnApplyComplex->setText(complexSettingText("Apply Complex Screen"));
    btnAdd->setText(complexSettingText("Add"));
    btnEdit->setText(complexSettingText("Edit"));
    btnDelate->setText(complexSettingText("Delete"));
    btnClear->setText(complexSettingText("Clear"));
}
