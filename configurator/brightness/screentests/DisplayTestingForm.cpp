/*
 * Gives the display-test window its object name, starting size and title; retranslateUi can run
 * again alone to renew the title.
 */
#include "DisplayTestingForm.h"

#include <QCoreApplication>
#include <QWidget>

void DisplayTestingForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("DisplayTesting"));
    form->resize(802, 519);
    retranslateUi(form);
}

void DisplayTestingForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("DisplayTesting", "Display Test"));
}
