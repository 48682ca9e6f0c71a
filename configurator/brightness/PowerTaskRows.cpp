/*
 * Sets up and fills a five-column task table for whichever widget owns it. Setup and header
 * translation may run in either order, as both set the column count and widen columns to their
 * titles. Filling drops the old rows and turns each task into one row of plain text items, so the
 * table is a view only: the tasks are not stored in it and cannot be read back from it.
 */
#include "PowerTaskRows.h"

#include "checktime_str.h"

#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QTableWidget>
#include <QTime>

#include <algorithm>

namespace {

// Fixed, because rows do not grow with their text; the limit column can hold three lines, two
// dates and the weekdays.
constexpr int kRowHeight = 60;
constexpr int kNumberWidth = 40;
constexpr int kPowerWidth = 120;
constexpr int kLimitWidth = 120;

// The year byte counts from kYearBase. A date that does not exist, such as month 0, gives an empty
// string.
QString dateText(uchar year, uchar month, uchar day)
{
    return QDate(checktime_str::kYearBase + year, month, day).toString(QStringLiteral("yyyy-MM-dd"));
}

// 8, 5, 0 gives "08:05:00"; values outside a day's range give an empty string.
QString timeText(uchar hour, uchar minute, uchar second)
{
    return QTime(hour, minute, second).toString(QStringLiteral("hh:mm:ss"));
}

QString dateRangeText(const PowerTaskEntry& task)
{
    return dateText(task.startYear, task.startMonth, task.startDay) + QLatin1Char('\n')
        + dateText(task.endYear, task.endMonth, task.endDay);
}

// Every column at least as wide as its title shows whole, in the language shown.
void widenColumnsToTitles(QTableWidget* table)
{
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, std::max(table->columnWidth(column), header->sectionSizeHint(column)));
}

} // namespace

QString PowerTaskRows::styleSheet(bool indentHeader)
{
    const QString padding = indentHeader ? QStringLiteral("padding-left:5px;") : QString();
    // %1 takes the optional header padding, which is empty when the header is not indented.
    return QStringLiteral("QHeaderView::section{background-color:#d8d8d8;color:#3b3b3b;%1}"
                          "QTableWidget{background-color:#d8d8d8;color:#3b3b3b;}"
                          "QTableWidget::item{border-bottom:1px solid #b6b6b6;}"
                          "QTableWidget::item:hover{background-color:#b3b3b3;}"
                          "QTableWidget::item:selected{background-color:#4b91d5;color:white;}")
        .arg(padding);
}

void PowerTaskRows::setUpTable(QTableWidget* table, int timeColumnWidth)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(false);
    table->horizontalHeader()->setStretchLastSection(true);
    // Has to precede the widths, since setting the width of a column that does not exist has no
    // effect.
    table->setColumnCount(ColumnCount);
    const int widths[ColumnCount] = {kNumberWidth, kPowerWidth, timeColumnWidth, timeColumnWidth, kLimitWidth};
    for (int column = 0; column < ColumnCount; ++column)
        table->setColumnWidth(column, widths[column]);
    // The widths above are only minimums; a longer title widens its column.
    widenColumnsToTitles(table);
}

void PowerTaskRows::retranslateHeader(QTableWidget* table, const char* context)
{
    // Repeated here because a form may translate the header before setUpTable has run, and labels
    // are only set on columns that exist.
    table->setColumnCount(ColumnCount);
    QStringList titles;
    for (const char* title : {"No.", "Power", "Start_Time", "End_Time", "Limit"})
        titles << QCoreApplication::translate(context, title);
    table->setHorizontalHeaderLabels(titles);
    // Columns only grow: after a change to a language with shorter titles they keep the wider
    // size.
    widenColumnsToTitles(table);
}

void PowerTaskRows::fill(QTableWidget* table, const QList<PowerTaskEntry>& tasks)
{
    // The former blocking state is kept and restored, so a caller that had already blocked the
    // table's signals finds them still blocked.
    const bool blocked = table->blockSignals(true);
    // Removing from the end keeps the numbers of the remaining rows valid.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (const PowerTaskEntry& task : tasks)
        append(table, task);
    table->blockSignals(blocked);
}

void PowerTaskRows::append(QTableWidget* table, const PowerTaskEntry& task)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, kRowHeight);
    // In column order. taskNo counts from 0 and is shown from 1, so task 0 reads "1".
    const QString texts[ColumnCount] = {
        QString::number(task.taskNo + 1),
        channelText(task),
        timeText(task.startHour, task.startMinute, task.startSecond),
        timeText(task.endHour, task.endMinute, task.endSecond),
        limitText(task),
    };
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the item and deletes it with its row.
        table->setItem(row, column, item);
    }
}

// Shows channels counted from 1: used channels 0 and 2 give "1, 3", and a task without channels
// gives an empty text.
QString PowerTaskRows::channelText(const PowerTaskEntry& task)
{
    QStringList numbers;
    for (int channel : task.usedChannels())
        numbers << QString::number(channel + 1);
    return numbers.join(QStringLiteral(", "));
}

QString PowerTaskRows::weekdayText(const PowerTaskEntry& task)
{
    QString text;
    for (int day = 1; day <= 7; ++day) {
        if (task.weekdays[day - 1])
            text += QString::number(day) + QStringLiteral(", ");
    }
    if (text.size() > 1)
        text.chop(1);
    return text;
}

// The mode alone decides which limits are shown; dates or weekdays stored in the task but not
// covered by its mode stay hidden. An unknown mode leaves the cell empty.
QString PowerTaskRows::limitText(const PowerTaskEntry& task)
{
    switch (task.mode) {
    case PowerTaskEntry::DateRange:
        return dateRangeText(task);
    case PowerTaskEntry::Weekdays:
        return weekdayText(task);
    case PowerTaskEntry::DateRangeAndWeekdays:
        return dateRangeText(task) + QLatin1Char('\n') + weekdayText(task);
    default:
        return QString();
    }
}
