#include "CardTables.h"

#include <QHeaderView>
#include <QTableWidget>

namespace CardTables {

void setUp(QTableWidget* table, const QStringList& titles)
{
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->setStyleSheet(QStringLiteral("QTableWidget{background-color:#d8d8d8;color:#3b3b3b;}"
                                        "QTableWidget::item:hover{background-color:#b3b3b3;}"
                                        "QTableWidget::item:selected{background-color:#4b91d5;color:white;}"));
}

void appendRow(QTableWidget* table, const QStringList& texts)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column) {
        auto* item = new QTableWidgetItem(texts.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

void clear(QTableWidget* table)
{
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

} // namespace CardTables
