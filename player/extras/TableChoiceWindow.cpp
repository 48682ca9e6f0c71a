/*
 * Gives the small chooser dialogs their shared icon and their OK and Cancel buttons.
 */
#include "TableChoiceWindow.h"

#include "PanelResources.h"

#include <QCoreApplication>
#include <QPushButton>

TableChoiceWindow::TableChoiceWindow()
    : QDialog(nullptr)
{
    setPlayerWindowIcon(this);
}

// Derived constructors call this before they place the buttons, which are null until then.
void TableChoiceWindow::makeButtons(const char* context)
{
    btnOK = new QPushButton(QCoreApplication::translate(context, "OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QCoreApplication::translate(context, "Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setFocus();
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Closing a visible QDialog rejects it, so exec does not return Accepted.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
}
