#pragma once

#include <QString>

#include <optional>

class QTableWidget;
struct timingtask_data;

// How a program's play-time task reads in a table: its number and the texts of
// its dates, times and weekdays. Shared by the program panel and the task dialog.
struct PlayTimeTaskRow {
    QString number;
    QString dates;
    QString times;
    QString week;
};

// Empty when the task's times have no local date and time.
std::optional<PlayTimeTaskRow> formatPlayTimeTask(const timingtask_data& task);

// Sets up a task table: four columns "No.", "Date", "Time", "Week", grey header,
// whole rows selected, nothing editable.
void setUpPlayTimeTaskTable(QTableWidget& table, const char* context);
// Sets the column titles, translated in the owner's context.
void setPlayTimeTaskTitles(QTableWidget& table, const char* context);
// Appends the task's row, 40 high and centred; returns its index, or -1 when the
// task cannot be shown.
int appendPlayTimeTaskRow(QTableWidget& table, const timingtask_data& task);
