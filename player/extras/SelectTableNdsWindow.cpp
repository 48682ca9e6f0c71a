/*
 * Builds a dialog of three radio buttons for the kind of source; the caller reads which one is
 * checked.
 */
#include "SelectTableNdsWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A text needing 120 pixels gets 120, a shorter one 89.
QRadioButton* sourceButton(const char* name, const char* text, int y, QWidget* parent)
{
    auto* button = new QRadioButton(QCoreApplication::translate("selecttablends", text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // As wide as its text needs, at least its own width.
    button->setGeometry(60, y, qMax(89, button->sizeHint().width()), 20);
    return button;
}

} // namespace

SelectTableNdsWindow::SelectTableNdsWindow()
{
    setObjectName(QStringLiteral("selecttablends"));
    setWindowTitle(QCoreApplication::translate("selecttablends", "Select Table NDS"));
    setWindowModality(Qt::WindowModal);
    resize(235, 169);
    radioAccess = sourceButton("radioAccess", "Access", 20, this);
    // Radio buttons of one parent exclude each other, so from here on one of the three is checked.
    radioAccess->setChecked(true);
    radioODBC = sourceButton("radioODBC", "ODBC", 60, this);
    radioSql = sourceButton("radioSql", "SQL Sever", 100, this);
    // Must precede the placing below, as it creates both buttons.
    makeButtons("selecttablends");
    btnOK->setGeometry(10, 140, 100, 23);
    btnCancel->setGeometry(130, 140, 100, 23);
}
