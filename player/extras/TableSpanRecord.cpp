/*
 * Keeps two lookups beside the list of spans, so that a question about a cell never searches that
 * list: a set of top-left cells, and per column the first row below the spans.
 */
#include "TableSpanRecord.h"

#include <algorithm>

namespace {

// Row in the upper 32 bits, column in the lower: row 2, column 3 gives 0x200000003. The cast
// through quint32 keeps a negative column out of the row's half.
quint64 spanCellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

TableSpanRecord::TableSpanRecord(int columnCount)
    : coveredUntil_(std::size_t(std::max(columnCount, 0)), 0)
{
}

void TableSpanRecord::record(const TableSpan& span)
{
    spans_.append(span);
    firstCells_.insert(spanCellKey(span.row, span.column));
    const qint64 below = qint64(span.row) + span.rowCount;
    const qint64 first = std::max<qint64>(span.column, 0);
    const qint64 end = std::min<qint64>(qint64(span.column) + span.columnCount, qint64(coveredUntil_.size()));
    for (qint64 column = first; column < end; ++column)
        coveredUntil_[std::size_t(column)] = std::max(coveredUntil_[std::size_t(column)], below);
}

bool TableSpanRecord::startsAt(int row, int column) const
{
    return firstCells_.contains(spanCellKey(row, column));
}

bool TableSpanRecord::covers(int row, int column) const
{
    return column >= 0 && std::size_t(column) < coveredUntil_.size() && row < coveredUntil_[std::size_t(column)];
}
