#include "CardwareUpdateDialogForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

using FormParts::placed;

QString cardwareText(const char* text)
{
    return QCoreApplication::translate("cardwareUpdateDialog", text);
}

} // namespace

void CardwareUpdateDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("cardwareUpdateDialog"));
    dialog->resize(472, 249);
    cardUpdateProgressBar = placed<QProgressBar>(dialog, "cardUpdateProgressBar", {10, 10, 451, 23});
    cardMACLabel = placed<QLabel>(dialog, "cardMACLabel", {250, 30, 111, 16});
    cardSoftVersionLabel = placed<QLabel>(dialog, "cardSoftVersionLabel", {250, 50, 111, 16});
    cardDSTSoftVersionLabel = placed<QLabel>(dialog, "cardDSTSoftVersionLabel", {250, 70, 111, 16});
    cardHWVersionLabel = placed<QLabel>(dialog, "cardHWVersionLabel", {250, 90, 91, 16});
    textEdit = placed<QTextEdit>(dialog, "textEdit", {10, 40, 451, 111});
    label = placed<QLabel>(dialog, "label", {10, 160, 91, 25});
    lineEdit = placed<QLineEdit>(dialog, "lineEdit", {110, 160, 281, 25});
    chackButton = placed<QPushButton>(dialog, "chackButton", {400, 160, 65, 25});
    reatchButton = placed<QPushButton>(dialog, "reatchButton", {170, 210, 75, 31});
    updateButton = placed<QPushButton>(dialog, "updateButton", {270, 210, 100, 31});
    closeButton = placed<QPushButton>(dialog, "closeButton", {390, 210, 75, 31});
    retranslateUi(dialog);
}

void CardwareUpdateDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(cardwareText("Firmware update"));
    label->setText(cardwareText("Upgrade File:"));
    chackButton->setText(cardwareText("Browse"));
    reatchButton->setText(cardwareText("Stop"));
    updateButton->setText(cardwareText("Firmware Update"));
    closeButton->setText(cardwareText("Close"));
}
