#include "TablePages.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

int fittingColumns(const QVector<int>& columnWidths, int pageWidth)
{
    int width = 0;
    for (int column = 0; column < columnWidths.size(); ++column) {
        width += columnWidths[column];
        if (width > pageWidth)
            return column;
    }
    return columnWidths.size();
}

namespace {

// The empty rows that fill the last page, and the last row its record names.
// Without head and at most one body row on the page before it, the last page takes
// as many rows as high as the table's last one as fit into the height it leaves
// free. Otherwise a last page shorter than the one before it is brought to one row
// less than that page, its record naming the row after those.
void padLastPage(TablePageCut& cut, const QVector<int>& rowHeights, bool withHead, int firstRow, int usedHeight,
                 int pageHeight)
{
    const int rows = rowHeights.size();
    const int previousRows =
        cut.pages.isEmpty() ? 0 : cut.pages.last().lastRow - cut.pages.last().firstRow + 1;
    int lastRow = rows - 1;
    if (!withHead && previousRows <= 1) {
        const int freeHeight = pageHeight - usedHeight;
        const int rowHeight = rowHeights.last();
        cut.paddingRows = rowHeight > 0 && freeHeight > 0 ? freeHeight / rowHeight : 0;
        lastRow += cut.paddingRows;
    } else if (rows - firstRow < previousRows) {
        cut.paddingRows = std::max(0, previousRows - 1 - (rows - firstRow));
        lastRow = firstRow + previousRows - 1;
    }
    cut.pages.append({firstRow, lastRow, 0, 0});
}

} // namespace

TablePageCut cutTablePages(const QVector<int>& rowHeights, const QVector<int>& columnWidths, int headRows,
                           QSize pageSize)
{
    if (pageSize.width() <= 0 || pageSize.height() <= 0)
        throw std::invalid_argument("page size of 0 or less");
    TablePageCut cut;
    const int rows = rowHeights.size();
    if (rows == 0 || columnWidths.isEmpty() || rows <= headRows)
        return cut;

    const int headHeight = std::accumulate(rowHeights.begin(), rowHeights.begin() + headRows, 0);
    int firstRow = headRows;
    int height = headHeight;
    for (int row = headRows; row < rows; ++row) {
        if (row > firstRow && height + rowHeights[row] > pageSize.height()) {
            cut.pages.append({firstRow, row - 1, 0, 0});
            firstRow = row;
            height = headHeight;
        }
        height += rowHeights[row];
    }
    padLastPage(cut, rowHeights, headRows > 0, firstRow, height, pageSize.height());

    const int lastColumn = std::max(0, fittingColumns(columnWidths, pageSize.width()) - 1);
    for (TablePage& page : cut.pages)
        page.lastColumn = lastColumn;
    return cut;
}
