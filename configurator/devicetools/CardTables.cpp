/*
 * Gives card tables their look and fills them with text rows that cannot be edited. setUp has to
 * come first, since appendRow fills only the columns that exist by then. setTitles can be called
 * again alone, for instance after a language change, and works out the minimum width anew from the
 * titles it is given.
 */
#include "CardTables.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace CardTables {

void setUp(QTableWidget* table, const QStringList& titles)
{
    table->setColumnCount(titles.size());
    // After setColumnCount, because header labels are applied only to columns that exist.
    setTitles(table, titles);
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

void setTitles(QTableWidget* table, const QStringList& titles)
{
    table->setHorizontalHeaderLabels(titles);
    const QHeaderView* header = table->horizontalHeader();
    int widest = 0;
    for (const QString& title : titles)
        widest = std::max(widest, header->fontMetrics().horizontalAdvance(title));
    // With four titles, the widest 60 pixels, and a header margin of 4, a section needs 68 and the
    // table 272 plus frame and scroll bar.
    const int section = widest + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Room for a scroll bar too, which a long list brings.
    const int around = 2 * table->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, table)
                     + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    table->setMinimumWidth(int(titles.size()) * section + around);
}

void appendRow(QTableWidget* table, const QStringList& texts)
{
    const int row = table->rowCount();
    table->insertRow(row);
    // The shorter side ends the loop: in a table of 3 columns, 5 texts lose the last two, and 2
    // texts leave the third cell without an item.
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column) {
        auto* item = new QTableWidgetItem(texts.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

void clear(QTableWidget* table)
{
    // Going backwards, a removal does not shift the rows still to be removed. Columns and titles
    // stay.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

} // namespace CardTables
