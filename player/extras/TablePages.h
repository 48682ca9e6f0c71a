#pragma once

#include <QSize>
#include <QVector>

// One page picture of a table: its body rows (the head rows come on top of every
// page when the head is shown) and its columns. The last row may lie beyond the
// table: rendering ignores rows that do not exist.
struct TablePage {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    bool operator==(const TablePage& other) const
    {
        return firstRow == other.firstRow && lastRow == other.lastRow && firstColumn == other.firstColumn &&
               lastColumn == other.lastColumn;
    }
};

// The pages, and the empty rows to append to the table (as high as its last row)
// so that the last page is filled like the pages before it.
struct TablePageCut {
    QVector<TablePage> pages;
    int paddingRows = 0;
};

// How many columns from the first fit wholly into pageWidth, side by side.
int fittingColumns(const QVector<int>& columnWidths, int pageWidth);

// Cuts a table of these row heights and column widths into pages of pageSize.
// headRows are the head rows repeated on every page (0: no head). Each page shows
// the columns that fit, at least the first one; a body row that is taller than a
// page, with the head, gets a page of its own. Throws std::invalid_argument for a
// page size of 0 or less. A table without rows or columns, or with head rows only,
// gives no pages.
TablePageCut cutTablePages(const QVector<int>& rowHeights, const QVector<int>& columnWidths, int headRows,
                           QSize pageSize);
