/*
 * Lays out the password window at fixed pixel positions, without a layout object, and sets its
 * texts once while building. The rows start 28 pixels apart, at 8, 36, 64 and 92, with captions at
 * x 10 and edits at x 110. What is typed is left to the window that owns the form.
 */
#include "PassWordChangeForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString changeText(const char* text)
{
    return QCoreApplication::translate("PassWordChange", text);
}

QLabel* passwordCaption(QDialog* window, const char* text, int y)
{
    auto* label = new QLabel(changeText(text), window);
    label->setGeometry(10, y, 100, 22);
    return label;
}

QLineEdit* passwordEdit(QDialog* window, const char* name, int y)
{
    auto* made = FormParts::named<QLineEdit>(window, QLatin1String(name));
    made->setGeometry(110, y, 150, 22);
    return made;
}

} // namespace

void PassWordChangeForm::setupUi(QDialog* window)
{
    window->setObjectName(QStringLiteral("PassWordChange"));
    window->setWindowTitle(changeText("Password Window"));
    window->setModal(true);
    window->resize(kWidth, kHeight);
    passwordCaption(window, "Device Ssid:", 8);
    editSsid = passwordEdit(window, "editSsid", 8);
    // The SSID only tells which box is meant; it can be selected and copied but not typed over.
    editSsid->setReadOnly(true);
    passwordCaption(window, "Old Password:", 36);
    editOldPwd = passwordEdit(window, "editOldPwd", 36);
    passwordCaption(window, "Password:", 64);
    editPwd = passwordEdit(window, "editPwd", 64);
    // Passwords are typed unseen.
    editOldPwd->setEchoMode(QLineEdit::Password);
    editPwd->setEchoMode(QLineEdit::Password);
    labeRetrieve = FormParts::named<QLabel>(window, QStringLiteral("labeRetrieve"));
    // Beside the edits, which end at 110 + 150 = 260; its right edge at 340 stays inside kWidth.
    labeRetrieve->setGeometry(270, 36, 70, 40);
    btnOK = FormParts::named<QPushButton>(window, QStringLiteral("btnOK"));
    btnOK->setText(changeText("OK"));
    btnOK->setGeometry(110, 92, 70, 24);
    btnCancel = FormParts::named<QPushButton>(window, QStringLiteral("btnCancel"));
    btnCancel->setText(changeText("Cancel"));
    btnCancel->setGeometry(190, 92, 70, 24);
    labeWork = FormParts::named<QLabel>(window, QStringLiteral("labeWork"));
    // The line break and the double space belong to the lookup key: changing them here loses the
    // existing translations.
    labeWork->setText(changeText("Long press reset button to remove \nyour password to  reset the password!"));
    // Two lines fit in the 34 pixels, ending at 154 of the 158 in kHeight.
    labeWork->setGeometry(10, 120, kWidth - 20, 34);
}
