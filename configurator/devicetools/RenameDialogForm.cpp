/*
 * Builds the widgets of the rename dialog in code and gives them their texts. setupUi() runs once
 * and ends with retranslateUi(), which may be called again at any later time because it only
 * replaces texts. Widgets and layouts end up owned by the dialog through its top layout; the
 * pointers kept here own nothing.
 */
#include "RenameDialogForm.h"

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

// Uses the context "RenameDialog", the same one as tr() inside that class, so both find their
// translations together.
QString renameText(const char* text)
{
    return QCoreApplication::translate("RenameDialog", text);
}

} // namespace

void RenameDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RenameDialog"));
    dialog->resize(246, 139);
    verticalLayout = new QVBoxLayout(dialog);
    // Starts from the style's margins and replaces only top and bottom, so left and right keep the
    // platform's values.
    QMargins margins = verticalLayout->contentsMargins();
    margins.setTop(6);
    margins.setBottom(6);
    verticalLayout->setContentsMargins(margins);

    horizontalLayout_2 = new QHBoxLayout;
    label_3 = FormParts::named<QLabel>(dialog, QStringLiteral("label_3"));
    label_devMac = FormParts::named<QLabel>(dialog, QStringLiteral("label_devMac"));
    horizontalLayout_2->addWidget(label_3);
    horizontalLayout_2->addWidget(label_devMac);
    verticalLayout->addLayout(horizontalLayout_2);

    gridLayout = new QGridLayout;
    label = FormParts::named<QLabel>(dialog, QStringLiteral("label"));
    lineEdit_oldName = FormParts::named<QLineEdit>(dialog, QStringLiteral("lineEdit_oldName"));
    lineEdit_oldName->setEnabled(false);
    label_2 = FormParts::named<QLabel>(dialog, QStringLiteral("label_2"));
    lineEdit_newName = FormParts::named<QLineEdit>(dialog, QStringLiteral("lineEdit_newName"));
    gridLayout->addWidget(label, 0, 0);
    gridLayout->addWidget(lineEdit_oldName, 0, 1);
    gridLayout->addWidget(label_2, 1, 0);
    gridLayout->addWidget(lineEdit_newName, 1, 1);
    verticalLayout->addLayout(gridLayout);

    horizontalLayout = new QHBoxLayout;
    // Takes up the spare width and so keeps both buttons at the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtn_ok = FormParts::button(dialog, QStringLiteral("pBtn_ok"), 26);
    pBtn_cancel = FormParts::button(dialog, QStringLiteral("pBtn_cancel"), 26);
    horizontalLayout->addWidget(pBtn_ok);
    horizontalLayout->addWidget(pBtn_cancel);
    verticalLayout->addLayout(horizontalLayout);
    // Has to come last, because it dereferences the labels and buttons created above.
    retranslateUi(dialog);
}

void RenameDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(renameText("Rename"));
    label_3->setText(renameText("Device Mac:"));
    label->setText(renameText("Old Name:"));
    label_2->setText(renameText("New Name:"));
    pBtn_ok->setText(renameText("OK"));
    pBtn_cancel->setText(renameText("Cancel"));
}
