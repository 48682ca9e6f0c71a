/*
 * Builds the widgets of the firmware update dialog and puts their texts in. setupUi stacks the
 * progress bar, the log, the file row and the button row, and finishes with retranslateUi, which
 * can be called again alone when the language changes. The pointers it fills in are good only as
 * long as the dialog lives. No signal is connected here.
 */
#include "CardwareUpdateDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using FormParts::named;
using FormParts::placed;

// The struct has no tr() of its own, so the context is named by hand. Translations are found by
// this context and the exact source text; changing either one loses them.
QString cardwareText(const char* text)
{
    return QCoreApplication::translate("cardwareUpdateDialog", text);
}

} // namespace

void CardwareUpdateDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("cardwareUpdateDialog"));
    dialog->resize(472, 249);
    auto* layout = new QVBoxLayout(dialog);
    cardUpdateProgressBar = named<QProgressBar>(dialog, QStringLiteral("cardUpdateProgressBar"));
    layout->addWidget(cardUpdateProgressBar);
    // Empty: under the log, out of the layout, as they always were.
    cardMACLabel = placed<QLabel>(dialog, "cardMACLabel", {250, 30, 111, 16});
    cardSoftVersionLabel = placed<QLabel>(dialog, "cardSoftVersionLabel", {250, 50, 111, 16});
    cardDSTSoftVersionLabel = placed<QLabel>(dialog, "cardDSTSoftVersionLabel", {250, 70, 111, 16});
    cardHWVersionLabel = placed<QLabel>(dialog, "cardHWVersionLabel", {250, 90, 91, 16});
    // Made after the four card labels, because a later sibling is stacked above earlier ones; that
    // is what keeps the labels covered.
    textEdit = named<QTextEdit>(dialog, QStringLiteral("textEdit"));
    layout->addWidget(textEdit, 1);

    // The file row and the button row, each as wide as its texts need.
    auto* fileRow = new QHBoxLayout;
    label = named<QLabel>(dialog, QStringLiteral("label"));
    lineEdit = named<QLineEdit>(dialog, QStringLiteral("lineEdit"));
    chackButton = named<QPushButton>(dialog, QStringLiteral("chackButton"));
    fileRow->addWidget(label);
    // The stretch gives the spare width to the path, while label and button keep the size of their
    // texts.
    fileRow->addWidget(lineEdit, 1);
    fileRow->addWidget(chackButton);
    layout->addLayout(fileRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    reatchButton = FormParts::button(dialog, QStringLiteral("reatchButton"), 31);
    updateButton = FormParts::button(dialog, QStringLiteral("updateButton"), 31);
    closeButton = FormParts::button(dialog, QStringLiteral("closeButton"), 31);
    for (QPushButton* button : {reatchButton, updateButton, closeButton})
        buttonRow->addWidget(button);
    layout->addLayout(buttonRow);
    // Last, since it writes through pointers that are null until the lines above have set them.
    retranslateUi(dialog);
}

// Sets only the fixed texts. The card labels, the log and the file path keep what they hold, so a
// language change during an update loses none of it.
void CardwareUpdateDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(cardwareText("Firmware update"));
    label->setText(cardwareText("Upgrade File:"));
    chackButton->setText(cardwareText("Browse"));
    reatchButton->setText(cardwareText("Stop"));
    updateButton->setText(cardwareText("Firmware Update"));
    closeButton->setText(cardwareText("Close"));
}
