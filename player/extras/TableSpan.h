#pragma once

#include <QVector>

// A merged range of the table: its top-left cell and the rows and columns it covers.
struct TableSpan {
    int row = 0;
    int column = 0;
    int rowCount = 1;
    int columnCount = 1;

    bool operator==(const TableSpan& other) const
    {
        return row == other.row && column == other.column && rowCount == other.rowCount &&
               columnCount == other.columnCount;
    }
};

using TableSpans = QVector<TableSpan>;
