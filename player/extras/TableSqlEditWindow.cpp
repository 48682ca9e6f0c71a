/*
 * Builds the login form as a grid of four label and entry rows with a centred row of buttons
 * beneath. Each part goes below the grid's last row, so the order of the calls is the order on
 * screen.
 */
#include "TableSqlEditWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A label and its entry in the next row of the grid.
QLineEdit* loginRow(const char* labelName, const char* text, const char* entryName, QLabel*& label, QGridLayout* grid)
{
    // The grid must already be set on a widget, which becomes the parent of both new widgets.
    QWidget* parent = grid->parentWidget();
    label = new QLabel(QCoreApplication::translate("tablesqledit", text), parent);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QString::fromLatin1(entryName));
    entry->setMinimumWidth(200);
    // Read once, since adding the label raises the count. An empty QGridLayout already counts one
    // row, so the first pair lands in row 1.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    return entry;
}

} // namespace

TableSqlEditWindow::TableSqlEditWindow()
{
    setObjectName(QStringLiteral("tablesqledit"));
    setWindowTitle(QCoreApplication::translate("tablesqledit", "SQL Edit"));
    resize(307, 173);
    auto* grid = new QGridLayout(this);
    editIp = loginRow("label", "IP", "editIp", label, grid);
    editServer = loginRow("label_2", "Server Name", "editServer", label_2, grid);
    editUser = loginRow("label_3", "User Name", "editUser", label_3, grid);
    editPassword = loginRow("label_4", "Password", "editPassword", label_4, grid);
    // Nothing of the password shows, not even its length.
    editPassword->setEchoMode(QLineEdit::NoEcho);
    makeButtons("tablesqledit");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    // Spans both columns, so the stretches centre the buttons under the whole form.
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);
}
