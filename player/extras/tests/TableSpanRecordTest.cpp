#include "TableSpanRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TableSpanRecord, AnswersForTheCellsOfSpansCutByTheTableAndOverlapping)
{
    // A table of 6 columns. Spans as rows, columns, row count, column count; the
    // second starts left of the table (a merge that began before the used range),
    // the third reaches past its last column, the last two overlap.
    TableSpanRecord record(6);
    const TableSpans spans{{0, 1, 2, 2}, {1, -2, 3, 3}, {2, 4, 2, 9}, {4, 3, 3, 2}, {5, 0, 2, 4}};
    for (const TableSpan& span : spans)
        record.record(span);
    EXPECT_EQ(record.spans(), spans);

    struct Cell {
        int row, column;
        bool answer;
    };
    const Cell starts[] = {{0, 1, true}, {1, -2, true}, {2, 4, true}, {5, 0, true},
                           {1, 2, false}, {1, 0, false}, {0, 0, false}, {4, 4, false}};
    for (const Cell& cell : starts)
        EXPECT_EQ(record.startsAt(cell.row, cell.column), cell.answer) << cell.row << "," << cell.column;
    // Asked, as in a walk, at rows no span recorded starts below.
    const Cell covered[] = {{5, 0, true},  {6, 1, true},  {5, 2, true},  {6, 3, true},  {6, 4, true},
                            {5, 5, false}, {7, 3, false}, {6, -1, false}, {6, 6, false}};
    for (const Cell& cell : covered)
        EXPECT_EQ(record.covers(cell.row, cell.column), cell.answer) << cell.row << "," << cell.column;
}

// A walk from the first row down records the spans a search through every span
// recorded so far would: the same ones, in the same order.
TEST(TableSpanRecord, AWalkRecordsWhatASearchOfEverySpanWould)
{
    constexpr int rows = 14;
    constexpr int columns = 11;
    // The span each cell reports, as a table with overlapping spans gives them.
    const TableSpans placed{{0, 0, 3, 2}, {0, 5, 4, 4}, {2, 1, 2, 6}, {3, 8, 6, 5},
                            {6, 0, 1, 11}, {7, 2, 5, 2}, {9, 3, 2, 3}, {12, 9, 4, 4}};
    auto spanAt = [&](int row, int column) {
        for (const TableSpan& span : placed)
            if (span.row <= row && row < span.row + span.rowCount && span.column <= column &&
                column < span.column + span.columnCount)
                return span;
        return TableSpan{row, column, 1, 1};
    };

    TableSpanRecord record(columns);
    TableSpans searched;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TableSpan found = spanAt(row, column);
            if (found.rowCount <= 1 && found.columnCount <= 1)
                continue;
            const TableSpan here{row, column, found.rowCount, found.columnCount};
            const bool known = std::any_of(searched.cbegin(), searched.cend(), [&](const TableSpan& span) {
                return span.row <= row && row < span.row + span.rowCount && span.column <= column &&
                       column < span.column + span.columnCount;
            });
            if (!known)
                searched.append(here);
            if (!record.covers(row, column))
                record.record(here);
        }
    }
    EXPECT_GT(searched.size(), placed.size());
    EXPECT_EQ(record.spans(), searched);
}

} // namespace
