/*
 * Builds a dialog's child widgets at fixed pixel positions and fills in their texts. setupUi
 * creates the widgets before it calls retranslateUi, which works through the stored pointers and
 * can run again without creating anything.
 */
#include "GuidSelectForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

// Texts are looked up in the GuidSelect context; Qt returns the source text when it finds no
// translation.
QString guidSelectText(const char* text)
{
    return QCoreApplication::translate("GuidSelect", text);
}

} // namespace

void GuidSelectForm::setupUi(QDialog* dialog)
{
    // A name the dialog already carries is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GuidSelect"));
    dialog->resize(460, 111);
    label = FormParts::placed<QLabel>(dialog, QStringLiteral("label"), {20, 10, 421, 20});
    comboBox = FormParts::placed<QComboBox>(dialog, QStringLiteral("comboBox"), {20, 40, 431, 22});
    btnUp = FormParts::placed<QPushButton>(dialog, QStringLiteral("btnUp"), {160, 80, 75, 23});
    btnDown = FormParts::placed<QPushButton>(dialog, QStringLiteral("btnDown"), {260, 80, 75, 23});
    btnCancel = FormParts::placed<QPushButton>(dialog, QStringLiteral("btnCancel"), {360, 80, 75, 23});
    retranslateUi(dialog);
}

void GuidSelectForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(guidSelectText("Form"));
    label->setText(guidSelectText("TextLabel"));
    btnUp->setText(guidSelectText("Previous"));
    btnDown->setText(guidSelectText("Next"));
    btnCancel->setText(guidSelectText("Cancel"));
}
