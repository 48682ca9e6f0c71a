/*
 * Draws a worksheet by filling a table widget and rendering it with only one page's rows visible.
 * The calls build on each other: setUp lifts the minimum section sizes, copySheet sets widths and
 * heights, fitColumns hides columns that do not fit, and pageRows hides and shows rows to cut the
 * pages. The table itself carries the state between them.
 */
#include "SheetTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

const int kPixelsPerCharacter = 8;
const int kRowPixelsPerPoint = 2;

// The item belongs to the table once setItem has taken it.
QTableWidgetItem* makeItem(const SheetCell& cell)
{
    auto* item = new QTableWidgetItem(cell.text);
    item->setBackground(cell.background);
    QFont font(cell.font.family);
    font.setWeight(cell.font.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(cell.font.italic);
    font.setUnderline(cell.font.underline);
    // Qt accepts only point sizes above 0; otherwise the font keeps its default size.
    if (cell.font.pointSize > 0)
        font.setPointSizeF(cell.font.pointSize);
    item->setFont(font);
    item->setForeground(cell.font.color);
    item->setTextAlignment(static_cast<int>(cell.alignment));
    return item;
}

// Draws whatever rows and columns are visible at the moment, so the caller sets their visibility
// first. The fixed size makes the image exactly pageSize.
QImage renderPage(QTableWidget& table, QSize pageSize)
{
    table.setGeometry(QRect(QPoint(0, 0), pageSize));
    table.setFixedSize(pageSize);
    QImage image(table.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    table.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// A page keeps room for the header as tall as the table would lay it out when
// shown: a hidden header's own geometry is 0 once the table is laid out.
int shownHeaderHeight(const QHeaderView& header)
{
    return std::min(std::max(header.minimumHeight(), header.sizeHint().height()), header.maximumHeight());
}

void setRowsHidden(QTableWidget& table, bool hidden)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setRowHidden(row, hidden);
}

} // namespace

void SheetTable::setUp(QTableWidget& table, QSize pageSize)
{
    table.setStyleSheet(QStringLiteral("border: 0px solid white;"));
    table.setWindowFlags(Qt::FramelessWindowHint);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    // Spreadsheet rows and columns may be smaller than Qt's font-based minimum.
    table.horizontalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setMinimumSectionSize(1);
    table.setGeometry(QRect(QPoint(0, 0), pageSize));
}

void SheetTable::copySheet(const SheetData& sheet, QTableWidget& table, const std::function<void()>& onCell)
{
    // Dropping the rows as well lets the table be filled again without row heights or spans from
    // an earlier sheet.
    table.clear();
    table.setRowCount(0);
    table.setColumnCount(sheet.columnCount);
    QStringList labels;
    for (int column = 0; column < sheet.columnCount; ++column)
        labels.append(QString::number(column));
    table.setHorizontalHeaderLabels(labels);
    table.setRowCount(sheet.rowCount);
    for (const SheetCell& cell : sheet.cells) {
        onCell();
        table.setItem(cell.row, cell.column, makeItem(cell));
        // Empty cells keep their look but set no sizes, so a row or column without text stays at
        // the table's default size.
        if (cell.text.isEmpty())
            continue;
        // Rounding comes before the multiplication: 8.43 characters become 8 and then 64 pixels.
        // Likewise a row of 12.75 points becomes 13 and then 26 pixels.
        table.setColumnWidth(cell.column, kPixelsPerCharacter * static_cast<int>(std::lround(cell.columnWidthChars)));
        table.setRowHeight(cell.row, kRowPixelsPerPoint * static_cast<int>(std::lround(cell.rowHeightPoints)));
    }
    for (const MergedArea& area : sheet.mergedAreas)
        table.setSpan(area.row, area.column, area.rowCount, area.columnCount);
}

void SheetTable::fitColumns(QTableWidget& table, int width)
{
    int sum = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        sum += table.columnWidth(column);
        // Columns 0 and 1 stay even if they are wider than the page. With a width of 800 and
        // columns of 300 pixels, the sum reaches 900 at column 2, so that column and all after it
        // are hidden.
        if (column > 1 && sum > width) {
            for (int hidden = column; hidden < table.columnCount(); ++hidden)
                table.setColumnHidden(hidden, true);
            return;
        }
    }
}

// Between steps the visible rows are exactly the rowsOnPage rows of the current page. With a page
// height of 600, a header of 25 and rows of 100, five rows reach 525 and the sixth would make 625.
// It is hidden again, the page is drawn, and the same row is tried on the next page, because row
// has not advanced.
int SheetTable::pageRows(QTableWidget& table, QSize pageSize, const std::function<void(const QImage&)>& onPage)
{
    const int header = shownHeaderHeight(*table.horizontalHeader());
    setRowsHidden(table, true);
    int pages = 0;
    int sum = header;
    int rowsOnPage = 0;
    for (int row = 0; row < table.rowCount();) {
        // A hidden row reports a height of 0, so it must be shown before it is measured.
        table.setRowHidden(row, false);
        sum += table.rowHeight(row);
        if (sum <= pageSize.height()) {
            ++rowsOnPage;
            ++row;
            continue;
        }
        table.setRowHidden(row, true);
        // A row too tall for an empty page would never fit: paging ends before it.
        if (rowsOnPage == 0)
            return pages;
        onPage(renderPage(table, pageSize));
        ++pages;
        setRowsHidden(table, true);
        sum = header;
        rowsOnPage = 0;
    }
    // The rows left at the end never crossed the limit, so their page has not been drawn yet.
    if (rowsOnPage > 0) {
        onPage(renderPage(table, pageSize));
        ++pages;
    }
    return pages;
}
