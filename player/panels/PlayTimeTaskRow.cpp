/*
 * Turns a timed task into display text and puts it into a table that the caller owns.
 * formatPlayTimeTask does the wording without touching a widget, and appendPlayTimeTaskRow places
 * its result as a new row. The table must have been through setUpPlayTimeTaskTable first, because
 * that creates the four columns the cells go into.
 */
#include "PlayTimeTaskRow.h"

#include "LocalTaskTime.h"
#include "WeekdayBoxes.h"
#include "records/timingtask_data.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {

constexpr int kTaskRowHeight = 40;

// Lists the flagged days from Monday to Sunday, whatever order the task stores them in, since
// weekdayFlagOfBox maps each box to its flag. With no day flagged the result is empty.
QString dayNames(const timingtask_data& task)
{
    static const char* const names[kWeekdayBoxes] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList flagged;
    for (int box = 0; box < kWeekdayBoxes; ++box) {
        if (task.weekdayflag[weekdayFlagOfBox(box)])
            flagged << QString::fromLatin1(names[box]);
    }
    return flagged.join(QStringLiteral(", "));
}

} // namespace

std::optional<PlayTimeTaskRow> formatPlayTimeTask(const timingtask_data& task)
{
    const QDateTime start = localTaskDateTime(task.starttime);
    const QDateTime end = localTaskDateTime(task.endtime);
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    const QString dateFormat = QStringLiteral("yyyy-MM-dd");
    const QString timeFormat = QStringLiteral("HH:mm:ss");
    PlayTimeTaskRow row;
    // Task numbers are stored from 0 and shown from 1.
    row.number = QString::number(task.tasknum + 1);
    row.dates = task.datelimited ? start.toString(dateFormat) + '\n' + end.toString(dateFormat)
                                 : QStringLiteral("--");
    row.times = start.toString(timeFormat) + '\n' + end.toString(timeFormat);
    // Under a date limit a leading line feed drops the days to the cell's second line: Monday and
    // Wednesday give "\nMon, Wed", without the limit "Mon, Wed".
    if (task.weeklylimited)
        row.week = (task.datelimited ? QStringLiteral("\n") : QString()) + dayNames(task);
    else
        row.week = QStringLiteral("--");
    return row;
}

void setUpPlayTimeTaskTable(QTableWidget& table, const char* context)
{
    table.setColumnCount(4);
    const int widths[] = {40, 100, 100, 100};
    for (int column = 0; column < 4; ++column)
        table.setColumnWidth(column, widths[column]);
    QHeaderView* header = table.horizontalHeader();
    // The last column fills the remaining width, so its 100 above does not hold.
    header->setStretchLastSection(true);
    header->setFixedHeight(20);
    header->setStyleSheet(QStringLiteral("background-color:#d8d8d8;"));
    header->setHighlightSections(false);
    table.verticalHeader()->setVisible(false);
    table.setShowGrid(false);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    setPlayTimeTaskTitles(table, context);
}

// The titles are looked up at call time, so calling this again after a language change renews them
// without touching the rows.
void setPlayTimeTaskTitles(QTableWidget& table, const char* context)
{
    table.setHorizontalHeaderLabels({QCoreApplication::translate(context, "No."),
                                     QCoreApplication::translate(context, "Date"),
                                     QCoreApplication::translate(context, "Time"),
                                     QCoreApplication::translate(context, "Week")});
}

int appendPlayTimeTaskRow(QTableWidget& table, const timingtask_data& task)
{
    // Formatting comes before the insertion, so a task that cannot be shown leaves no empty row
    // behind.
    const std::optional<PlayTimeTaskRow> texts = formatPlayTimeTask(task);
    if (!texts)
        return -1;
    const int row = table.rowCount();
    table.insertRow(row);
    table.setRowHeight(row, kTaskRowHeight);
    const QString cells[] = {texts->number, texts->dates, texts->times, texts->week};
    for (int column = 0; column < 4; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the item.
        table.setItem(row, column, item);
    }
    return row;
}
