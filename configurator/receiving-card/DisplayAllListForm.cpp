#include "DisplayAllListForm.h"

#include "FormParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kColumns = 10;

QString displayAllListText(const char* text)
{
    return QCoreApplication::translate("DisplayAllList", text);
}

QPushButton* placedButton(QDialog* dialog, const char* name, int y)
{
    auto* button = FormParts::named<QPushButton>(dialog, QLatin1String(name));
    button->setGeometry(1020, y, 75, 30);
    return button;
}

} // namespace

void DisplayAllListForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DisplayAllList"));
    dialog->resize(1104, 570);
    tableWidget = FormParts::named<QTableWidget>(dialog, QStringLiteral("tableWidget"));
    tableWidget->setGeometry(5, 11, 1011, 551);
    tableWidget->setColumnCount(kColumns);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnDetect = placedButton(dialog, "btnDetect", 50);
    btnReat = placedButton(dialog, "btnReat", 480);
    btnClose = placedButton(dialog, "btnClose", 530);
    retranslateUi(dialog);
}

void DisplayAllListForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(displayAllListText("Display All List"));
    const char* const headers[kColumns] = {"Number", "Sending#", "Prot",          "X",          "Y",
                                           "Width",  "Height",   "ScanMode(1/x)", "ModuleType", "Version"};
    for (int column = 0; column < kColumns; ++column)
        tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem(displayAllListText(headers[column])));
    btnDetect->setText(displayAllListText("Detect"));
    btnReat->setText(displayAllListText("Refresh"));
    btnClose->setText(displayAllListText("Close"));
}
