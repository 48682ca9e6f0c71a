#pragma once

#include "PowerTaskEntry.h"

#include <QList>
#include <QString>

class QTableWidget;

// How timed power tasks look in a table, the same in the task editor and in the
// panel's task table: columns "No.", "Power", "Start_Time", "End_Time" and
// "Limit", one centred row of height 60 per task.
class PowerTaskRows {
public:
    enum Column { NumberColumn, PowerColumn, StartColumn, EndColumn, LimitColumn, ColumnCount };

    // The style of both tables; the editor pads its header sections 5 px on the left.
    static QString styleSheet(bool indentHeader);
    // Read-only, whole rows, no grid, no vertical header, the last column stretched;
    // the two time columns timeColumnWidth wide; a column whose title needs more is wider.
    static void setUpTable(QTableWidget* table, int timeColumnWidth);
    // The five column titles, translated in the table's form context.
    static void retranslateHeader(QTableWidget* table, const char* context);
    // Removes every row from the last to the first, then appends one row per task.
    static void fill(QTableWidget* table, const QList<PowerTaskEntry>& tasks);
    static void append(QTableWidget* table, const PowerTaskEntry& task);

    // "2, 5, 7": the channels shown from 1.
    static QString channelText(const PowerTaskEntry& task);
    // "1, 3, 5,": the weekdays Monday 1 to Sunday 7, ending in a comma.
    static QString weekdayText(const PowerTaskEntry& task);
    // By mode: the dates on two lines, the weekdays, both, or nothing.
    static QString limitText(const PowerTaskEntry& task);
};
