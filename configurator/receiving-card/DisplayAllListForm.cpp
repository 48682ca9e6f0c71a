/*
 * Builds the widgets of the receiving card list and gives them their texts. Creation and wording
 * are separate steps: setupUi makes the table and buttons, lays them out and ends by calling
 * retranslateUi, which can run again on its own after a language change. The column count must be
 * set before the header texts, because a header item for a column the table lacks is dropped.
 */
#include "DisplayAllListForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Equals DisplayAllList::ColumnCount; a column added to that enum needs a change here and a header
// text at the same position.
constexpr int kColumns = 10;

QString displayAllListText(const char* text)
{
    return QCoreApplication::translate("DisplayAllList", text);
}

QPushButton* sideButton(QDialog* dialog, const char* name)
{
    auto* button = FormParts::named<QPushButton>(dialog, QLatin1String(name));
    button->setMinimumSize(75, 30);
    return button;
}

} // namespace

void DisplayAllListForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DisplayAllList"));
    tableWidget = FormParts::named<QTableWidget>(dialog, QStringLiteral("tableWidget"));
    tableWidget->setColumnCount(kColumns);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnDetect = sideButton(dialog, "btnDetect");
    btnReat = sideButton(dialog, "btnReat");
    btnClose = sideButton(dialog, "btnClose");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnDetect);
    buttons->addStretch();
    buttons->addWidget(btnReat);
    buttons->addWidget(btnClose);
    auto* layout = new QHBoxLayout(dialog);
    // Stretch 1 hands spare width to the table, while the button column keeps its own.
    layout->addWidget(tableWidget, 1);
    layout->addLayout(buttons);
    // Every column where the desktop has room; on a smaller one the window's placement
    // shrinks it and the table scrolls.
    dialog->resize(1104, 570);
    retranslateUi(dialog);
}

void DisplayAllListForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(displayAllListText("Display All List"));
    // In the order of DisplayAllList::Column. A repeated call replaces the header items, and the
    // table deletes the ones it held.
    const char* const headers[kColumns] = {"Number", "Sending#", "Prot",          "X",          "Y",
                                           "Width",  "Height",   "ScanMode(1/x)", "ModuleType", "Version"};
    for (int column = 0; column < kColumns; ++column)
        tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem(displayAllListText(headers[column])));
    btnDetect->setText(displayAllListText("Detect"));
    btnReat->setText(displayAllListText("Refresh"));
    btnClose->setText(displayAllListText("Close"));
}
