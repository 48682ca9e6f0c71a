/*
 * Builds the widgets of a search progress dialog in code. setupUi lays them out on the given
 * dialog, keeps them in the form's fields and finishes with retranslateUi, which sets the texts;
 * connecting the buttons is left to the caller.
 */
#include "CardUpdateDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

namespace {

// The context string must match the one in the translation files, or the English source text is
// shown.
QString cardUpdateText(const char* text)
{
    return QCoreApplication::translate("cardUpdateDialog", text);
}

} // namespace

void CardUpdateDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("cardUpdateDialog"));
    dialog->resize(478, 196);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    cardUpdateProgressBar = FormParts::named<QProgressBar>(dialog, QStringLiteral("cardUpdateProgressBar"));
    cardUpdateProgressBar->setMinimumHeight(20);
    // Spans rows 0 to 5 over five columns; row 7 fills the same five with 2 + 2 + 1.
    gridLayout->addWidget(cardUpdateProgressBar, 0, 0, 6, 5);
    textEdit = FormParts::named<QTextEdit>(dialog, QStringLiteral("textEdit"));
    gridLayout->addWidget(textEdit, 6, 0, 1, 5);
    gridLayout->addItem(new QSpacerItem(290, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 7, 0, 1, 2);
    closeButton = FormParts::button(dialog, QStringLiteral("closeButton"), 23);
    gridLayout->addWidget(closeButton, 7, 2, 1, 2);
    reatchButton = FormParts::button(dialog, QStringLiteral("reatchButton"), 23);
    gridLayout->addWidget(reatchButton, 7, 4);
    retranslateUi(dialog);
}

// Needs the buttons setupUi creates; calling it again puts "Stop" back on reatchButton.
void CardUpdateDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(cardUpdateText("Search Progress"));
    closeButton->setText(cardUpdateText("Close"));
    reatchButton->setText(cardUpdateText("Stop"));
}
