/*
 * Builds the options form from a table: each row gives a label, a spin box, its upper limit and
 * its starting value, and one loop creates them and stores them in the members. The button row
 * follows, and retranslateUi() comes last because it needs the labels and buttons to exist.
 */
#include "SetTestPropertyDlgForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString optionsText(const char* text)
{
    // The context equals the dialog's object name; a text without a translation comes back
    // unchanged.
    return QCoreApplication::translate("SetTestPropertyDlg", text);
}

// One line of the options grid. label and spinBox point at the form's members, not at widgets, so
// the loop can store what it creates there.
struct SizeRow {
    QLabel** label;
    const char* labelName;
    QSpinBox** spinBox;
    const char* spinBoxName;
    int maximum;
    int value;
};

} // namespace

void SetTestPropertyDlgForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SetTestPropertyDlg"));
    dialog->resize(280, 248);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(9, 9, 9, 9);
    // The grid distances start at 8 x 8 with a limit of 256, the module size at 32 x 16 with a
    // limit of 2048.
    const SizeRow rows[] = {
        {&label, "label", &spinBox_widthGird, "spinBox_widthGird", 256, 8},
        {&label_2, "label_2", &spinBox_heightGird, "spinBox_heightGird", 256, 8},
        {&label_3, "label_3", &spinBox_widthModule, "spinBox_widthModule", 2048, 32},
        {&label_4, "label_4", &spinBox_heightModule, "spinBox_heightModule", 2048, 16},
    };
    // The bound must match the number of table rows: a row added without raising it would leave
    // its members null, and retranslateUi() would then write through a null label.
    for (int row = 0; row < 4; ++row) {
        const SizeRow& entry = rows[row];
        *entry.label = FormParts::named<QLabel>(dialog, QLatin1String(entry.labelName));
        auto* spinBox = FormParts::named<QSpinBox>(dialog, QLatin1String(entry.spinBoxName));
        spinBox->setMinimumHeight(30);
        // The range is set before the value, because a spin box clamps a value to the range it has
        // at that moment. The lower limit 2 is common to all four.
        spinBox->setRange(2, entry.maximum);
        spinBox->setValue(entry.value);
        *entry.spinBox = spinBox;
        gridLayout->addWidget(*entry.label, row, 0);
        gridLayout->addWidget(spinBox, row, 1);
        gridLayout->setRowMinimumHeight(row, 20);
    }
    // Stretch 4 here against 1 for the buttons gives most of the spare height to the grid.
    verticalLayout->addLayout(gridLayout, 4);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(22);
    // Left, top and right are set to 20, 17 and 20; the bottom margin keeps the value the layout
    // reports.
    horizontalLayout->setContentsMargins(20, 17, 20, horizontalLayout->contentsMargins().bottom());
    btn_ok = FormParts::button(dialog, QStringLiteral("btn_ok"), 30);
    btn_cancel = FormParts::button(dialog, QStringLiteral("btn_cancel"), 30);
    horizontalLayout->addWidget(btn_ok);
    horizontalLayout->addWidget(btn_cancel);
    verticalLayout->addLayout(horizontalLayout, 1);

    retranslateUi(dialog);
}

void SetTestPropertyDlgForm::retranslateUi(QDialog* dialog)
{
    // A placeholder title: SetTestPropertyDlg sets its own once setupUi() returns.
    dialog->setWindowTitle(optionsText("Dialog"));
    label->setText(optionsText("Width of Gird:"));
    label_2->setText(optionsText("Height of Gird:"));
    label_3->setText(optionsText("Width of Module:"));
    label_4->setText(optionsText("Height of Module:"));
    btn_ok->setText(optionsText("OK"));
    btn_cancel->setText(optionsText("Cancel"));
}
