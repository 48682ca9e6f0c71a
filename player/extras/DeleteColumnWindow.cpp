/*
 * Builds the window in code: two radio buttons above the OK and Cancel buttons, with the choice
 * left to be read from the public radio members.
 */
#include "DeleteColumnWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DeleteColumnWindow::DeleteColumnWindow()
{
    setObjectName(QStringLiteral("deleteColumn"));
    setWindowTitle(QCoreApplication::translate("deleteColumn", "Delete Column/Row"));
    resize(209, 126);
    auto* layout = new QVBoxLayout(this);
    radioRow = new QRadioButton(QCoreApplication::translate("deleteColumn", "Delete Selectd Row"), this);
    radioRow->setObjectName(QStringLiteral("radioRow"));
    // Radio buttons with one parent exclude each other, so one is ticked from the start and
    // ticking the other clears it.
    radioRow->setChecked(true);
    radioColumn = new QRadioButton(QCoreApplication::translate("deleteColumn", "Delete Selectd Column"), this);
    radioColumn->setObjectName(QStringLiteral("radioColumn"));
    layout->addWidget(radioRow);
    layout->addWidget(radioColumn);
    makeButtons("deleteColumn");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
}
