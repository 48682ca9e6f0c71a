#include "TableSqlEditWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* loginLabel(const char* name, const char* text, int y, QWidget* parent)
{
    auto* label = new QLabel(QCoreApplication::translate("tablesqledit", text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(10, y, 70, 20);
    return label;
}

QLineEdit* loginEntry(const char* name, int y, QWidget* parent)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setGeometry(100, y, 200, 20);
    return entry;
}

} // namespace

TableSqlEditWindow::TableSqlEditWindow()
{
    setObjectName(QStringLiteral("tablesqledit"));
    setWindowTitle(QCoreApplication::translate("tablesqledit", "SQL Edit"));
    resize(307, 173);
    label = loginLabel("label", "IP", 10, this);
    label_2 = loginLabel("label_2", "Server Name", 40, this);
    label_3 = loginLabel("label_3", "User Name", 70, this);
    label_4 = loginLabel("label_4", "Password", 100, this);
    editIp = loginEntry("editIp", 10, this);
    editServer = loginEntry("editServer", 40, this);
    editUser = loginEntry("editUser", 70, this);
    editPassword = loginEntry("editPassword", 100, this);
    // Nothing of the password shows, not even its length.
    editPassword->setEchoMode(QLineEdit::NoEcho);
    makeButtons("tablesqledit");
    btnOK->setGeometry(40, 140, 100, 23);
    btnCancel->setGeometry(160, 140, 100, 23);
}
