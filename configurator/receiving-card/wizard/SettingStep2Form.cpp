/*
 * Builds the polarity step's widgets at fixed pixel positions and then sets their texts. No layout
 * is involved, so a longer translation does not move or widen anything. setupUi must run before
 * retranslateUi, which uses the stored pointers unchecked.
 */
#include "SettingStep2Form.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The context string and the source text together form the translation key, so both must match the
// translation files.
QString settingStep2Text(const char* text)
{
    return QCoreApplication::translate("SettingStep2", text);
}

} // namespace

void SettingStep2Form::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SettingStep2"));
    dialog->resize(606, 183);
    // Widgets with groupBox as parent are placed relative to its corner, the buttons relative to
    // the dialog. The group ends at y 9 + 131 = 140, which leaves 10 pixels above the buttons at
    // 150.
    groupBox = FormParts::placed<QGroupBox>(dialog, QStringLiteral("groupBox"), {10, 9, 581, 131});
    checkBox = FormParts::placed<QCheckBox>(groupBox, QStringLiteral("checkBox"), {10, 20, 561, 31});
    radioButton = FormParts::placed<QRadioButton>(groupBox, QStringLiteral("radioButton"), {20, 60, 89, 16});
    radioButton_2 = FormParts::placed<QRadioButton>(groupBox, QStringLiteral("radioButton_2"), {60, 60, 89, 16});
    label = FormParts::placed<QLabel>(groupBox, QStringLiteral("label"), {20, 90, 91, 21});
    comboBox = FormParts::placed<QComboBox>(groupBox, QStringLiteral("comboBox"), {120, 90, 451, 22});
    pushButton = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton"), {280, 150, 75, 23});
    pushButton_2 = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton_2"), {390, 150, 75, 23});
    pushButton_3 = FormParts::placed<QPushButton>(dialog, QStringLiteral("pushButton_3"), {500, 150, 75, 23});
    retranslateUi(dialog);
}

void SettingStep2Form::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(settingStep2Text("Form"));
    groupBox->setTitle(settingStep2Text("Screen Transformation"));
    // The line break is written into the text because a check box does not wrap by itself; it is
    // also part of the translation key.
    checkBox->setText(settingStep2Text("The status will to be change automatically,observe LED module the "
                                       "variety will \nhappen every other four sec.Choose your solution at "
                                       "\"Display status\"."));
    radioButton->setText(settingStep2Text("1"));
    radioButton_2->setText(settingStep2Text("2"));
    label->setText(settingStep2Text("Display Status:"));
    pushButton->setText(settingStep2Text("Previous"));
    pushButton_2->setText(settingStep2Text("Next"));
    pushButton_3->setText(settingStep2Text("Cancel"));
}
