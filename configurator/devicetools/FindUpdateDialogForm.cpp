/*
 * Builds the widgets of the search progress dialog in code: the bar above the log, and the buttons
 * in a line below. The layout installed on the dialog places them, and setupUi ends in
 * retranslateUi, which can run again alone when the language changes.
 */
#include "FindUpdateDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString findUpdateText(const char* text)
{
    // The context is the dialog's class name, the one its own tr() uses, so both find the same
    // translations.
    return QCoreApplication::translate("FindUpdateDialog", text);
}

QPushButton* findUpdateButton(QWidget* parent, const char* name)
{
    QPushButton* made = FormParts::button(parent, QLatin1String(name), 23);
    made->setMinimumWidth(80);
    return made;
}

} // namespace

void FindUpdateDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("FindUpdateDialog"));
    verticalLayout = new QVBoxLayout(dialog);
    cardUpdateProgressBar = FormParts::named<QProgressBar>(dialog, QStringLiteral("cardUpdateProgressBar"));
    textEdit = FormParts::named<QTextEdit>(dialog, QStringLiteral("textEdit"));
    buttonLine = new QHBoxLayout;
    // The expanding spacer takes the spare width and pushes both buttons to the right edge.
    buttonLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtnClose = findUpdateButton(dialog, "pBtnClose");
    pBtnReatch = findUpdateButton(dialog, "pBtnReatch");
    pBtnReatch->setText(findUpdateText("Stop"));
    buttonLine->addWidget(pBtnClose);
    buttonLine->addWidget(pBtnReatch);
    verticalLayout->addWidget(cardUpdateProgressBar);
    verticalLayout->addWidget(textEdit);
    verticalLayout->addLayout(buttonLine);
    retranslateUi(dialog);
}

void FindUpdateDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(findUpdateText("FindUpdateDialog"));
    pBtnClose->setText(findUpdateText("Close"));
}
