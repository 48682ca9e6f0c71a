/*
 * Builds the channel-name dialog's widgets and sets their texts. setupUi creates everything and
 * stores the pointers, then calls retranslateUi, which works from those pointers and so must not
 * run before it. Both walk the seven rows through local arrays, whose entries must stay in the
 * same row order for a label to sit beside its own edit.
 */
#include "RemarkDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString remarkText(const char* text)
{
    return QCoreApplication::translate("RemarkDialog", text);
}

QPushButton* remarkButton(QWidget* parent, const char* name)
{
    return FormParts::button(parent, QLatin1String(name), 26, 75);
}

} // namespace

void RemarkDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RemarkDialog"));
    dialog->resize(423, 265);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The bottom margin alone changes; the others keep the style's values.
    QMargins margins = verticalLayout->contentsMargins();
    margins.setBottom(6);
    verticalLayout->setContentsMargins(margins);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_3 = FormParts::named<QLabel>(dialog, QStringLiteral("label_3"));
    label_devMac = FormParts::named<QLabel>(dialog, QStringLiteral("label_devMac"));
    horizontalLayout_2->addWidget(label_3);
    horizontalLayout_2->addWidget(label_devMac);
    verticalLayout->addLayout(horizontalLayout_2);

    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Addresses of the members, since the loop assigns the pointers themselves.
    QLabel** labels[] = {&label_4, &label_5, &label_6, &label_7, &label_8, &label_9, &label_10};
    QLineEdit** edits[] = {&lineEdit_P1, &lineEdit_P2, &lineEdit_P3, &lineEdit_P4,
                           &lineEdit_P5, &lineEdit_P6, &lineEdit_P7};
    // Row 0 makes label_4 and lineEdit_P1, row 6 label_10 and lineEdit_P7, so each object name
    // equals its member's name.
    for (int row = 0; row < 7; ++row) {
        *labels[row] = FormParts::named<QLabel>(dialog, QStringLiteral("label_%1").arg(row + 4));
        *edits[row] = FormParts::named<QLineEdit>(dialog, QStringLiteral("lineEdit_P%1").arg(row + 1));
        gridLayout->addWidget(*labels[row], row, 0);
        gridLayout->addWidget(*edits[row], row, 1);
    }
    verticalLayout->addLayout(gridLayout);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The stretch comes first and pushes both buttons to the right.
    horizontalLayout->addStretch();
    pBtn_ok = remarkButton(dialog, "pBtn_ok");
    pBtn_cancel = remarkButton(dialog, "pBtn_cancel");
    horizontalLayout->addWidget(pBtn_ok);
    horizontalLayout->addWidget(pBtn_cancel);
    verticalLayout->addLayout(horizontalLayout);

    retranslateUi(dialog);
}

// label_devMac gets no text here, so a language change keeps what it shows.
void RemarkDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(remarkText("Power Channel Names"));
    label_3->setText(remarkText("Device Name:"));
    // Plain pointers suffice here, as the widgets already exist.
    QLabel* labels[] = {label_4, label_5, label_6, label_7, label_8, label_9, label_10};
    const char* texts[] = {"Power 1:", "Power 2:", "Power 3:", "Power 4:", "Power 5:", "Power 6:", "Power 7:"};
    for (int row = 0; row < 7; ++row)
        labels[row]->setText(remarkText(texts[row]));
    pBtn_ok->setText(remarkText("OK"));
    pBtn_cancel->setText(remarkText("Cancel"));
}
