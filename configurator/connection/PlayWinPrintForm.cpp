/*
 * Builds the small window for the output area: a select button on top, four labelled spin boxes in
 * a grid, and OK and Cancel at the bottom. A table of fields drives one loop that creates each
 * label and spin box and stores them in the form's members. The texts follow at the end through
 * retranslateUi, which relies on every pointer being set.
 */
#include "PlayWinPrintForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString pickerText(const char* text)
{
    return QCoreApplication::translate("PlayWinPrint", text);
}

} // namespace

void PlayWinPrintForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("PlayWinPrint"));
    form->resize(303, 138);
    auto* outer = new QVBoxLayout(form);

    auto* top = new QHBoxLayout;
    btnSelect = FormParts::named<QPushButton>(form, QStringLiteral("btnSelect"));
    top->addWidget(btnSelect);
    // Spare width goes to the right of the button, which keeps it at the left edge.
    top->addStretch();
    outer->addLayout(top);

    // No range here: the window sets the maxima from the desktop's size.
    auto* grid = new QGridLayout;
    // Holds the addresses of the form's pointer members, not the pointers, so the loop can fill in
    // the members themselves.
    struct Field {
        QLabel** label;
        const char* labelName;
        QSpinBox** spin;
        const char* spinName;
        int row;
        int column;
    };
    // The column is that of the label; the spin box takes the next one. For spinHeight, row 1 and
    // column 2 put the label at (1, 2) and the box at (1, 3). Fields are created in this order,
    // which by Qt's default is also the order of the Tab key.
    const Field fields[] = {{&label, "label", &spinStartX, "spinStartX", 0, 0},
                            {&label_2, "label_2", &spinStartY, "spinStartY", 1, 0},
                            {&label_3, "label_3", &spinWidth, "spinWidth", 0, 2},
                            {&label_4, "label_4", &spinHeight, "spinHeight", 1, 2}};
    for (const Field& field : fields) {
        *field.label = FormParts::named<QLabel>(form, QLatin1String(field.labelName));
        *field.spin = FormParts::named<QSpinBox>(form, QLatin1String(field.spinName));
        grid->addWidget(*field.label, field.row, field.column);
        grid->addWidget(*field.spin, field.row, field.column + 1);
    }
    outer->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    // Placed before the buttons, the stretch pushes them to the right.
    bottom->addStretch();
    btnOk = FormParts::named<QPushButton>(form, QStringLiteral("btnOk"));
    btnCancel = FormParts::named<QPushButton>(form, QStringLiteral("btnCancel"));
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    outer->addLayout(bottom);

    retranslateUi(form);
}

// Creates nothing, so it may run again whenever the language changes.
void PlayWinPrintForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(pickerText("Output Area"));
    btnSelect->setText(pickerText("Select Area"));
    label->setText(pickerText("StartX:"));
    label_2->setText(pickerText("StartY:"));
    label_3->setText(pickerText("Width:"));
    label_4->setText(pickerText("Height:"));
    btnOk->setText(pickerText("OK"));
    btnCancel->setText(pickerText("Cancel"));
}
