#pragma once

#include "TableSpan.h"

#include <QSet>

#include <vector>

// The spans recorded while a table's cells are walked row by row, each row left
// to right. Both questions asked at every cell are answered without going
// through the spans recorded so far, so a table of many merges loads and saves
// in time proportional to its cells.
class TableSpanRecord {
public:
    // Spans reaching past the table's columns are recorded whole but looked up
    // inside the table only.
    explicit TableSpanRecord(int columnCount);

    void record(const TableSpan& span);
    // A recorded span starts at this cell.
    bool startsAt(int row, int column) const;
    // A recorded span covers this cell. Holds while every span recorded starts at
    // or above the row asked about, as in a walk from the first row down.
    bool covers(int row, int column) const;

    const TableSpans& spans() const { return spans_; }

private:
    TableSpans spans_;
    QSet<quint64> firstCells_;
    // Per column of the table: the first row below every recorded span over it.
    std::vector<qint64> coveredUntil_;
};
