#include "SheetTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

const QSize kSheetPage(300, 300);

QColor rowColour(int row)
{
    return QColor(row * 6, 100, 200);
}

// rows x columns cells with text, each row 2 x heightPoints pixels high and painted its own colour.
SheetData sheetOf(int rows, int columns, const QVector<double>& heightPoints, const QVector<double>& widthChars)
{
    SheetData sheet;
    sheet.rowCount = rows;
    sheet.columnCount = columns;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            SheetCell cell;
            cell.row = row;
            cell.column = column;
            cell.text = QStringLiteral(".");
            cell.rowHeightPoints = heightPoints.value(row, 10);
            cell.columnWidthChars = widthChars.value(column, 10);
            cell.background = rowColour(row);
            sheet.cells.append(cell);
        }
    }
    return sheet;
}

// fixedHeader > 0 fixes the hidden header's height; 0 leaves it as the style makes it.
QVector<QImage> page(const SheetData& sheet, int fixedHeader = 0)
{
    QTableWidget table;
    SheetTable::setUp(table, kSheetPage);
    if (fixedHeader > 0)
        table.horizontalHeader()->setFixedHeight(fixedHeader);
    SheetTable::copySheet(sheet, table, [] {});
    QVector<QImage> pages;
    SheetTable::pageRows(table, kSheetPage, [&](const QImage& image) { pages.append(image); });
    return pages;
}

// The colour drawn at the right edge of the first column, in the middle of the row at y.
QRgb colourAt(const QImage& image, int y)
{
    return image.pixel(70, y + 10);
}

// The height the style gives the header of a shown table with two columns.
int styledHeaderHeight()
{
    QTableWidget table(1, 2);
    table.setHorizontalHeaderLabels({QStringLiteral("0"), QStringLiteral("1")});
    return table.horizontalHeader()->sizeHint().height();
}

TEST(SheetTableTest, EachPageKeepsRoomForTheHiddenHeaderAsIfShown)
{
    const struct {
        const char* name;
        int fixedHeader;
        int perPage;
    } cases[] = {
        // 30 + 13 x 20 = 290; row 13 would make 310, so page 2 begins with row 13.
        {"a 30-pixel header", 30, 13},
        {"the style's header", 0, (kSheetPage.height() - styledHeaderHeight()) / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.perPage, 15); // 15 would mean no room kept
        // 40 rows of 20 pixels.
        const QVector<QImage> pages = page(sheetOf(40, 2, {}, {}), c.fixedHeader);
        // The last, partly filled page is kept.
        ASSERT_EQ(pages.size(), (40 + c.perPage - 1) / c.perPage);
        for (int index = 0; index < pages.size(); ++index) {
            SCOPED_TRACE(index);
            const QImage& image = pages[index];
            EXPECT_EQ(image.size(), kSheetPage);
            const int rowsOnPage = std::min(c.perPage, 40 - index * c.perPage);
            for (int row = 0; row < rowsOnPage; ++row)
                EXPECT_EQ(colourAt(image, row * 20), rowColour(index * c.perPage + row).rgb()) << row;
            // Nothing from the next page's first row, although it would be drawn inside the page.
            if (index + 1 < pages.size()) {
                EXPECT_NE(colourAt(image, rowsOnPage * 20), rowColour((index + 1) * c.perPage).rgb());
            }
        }
    }
}

TEST(SheetTableTest, ShortAndTallRows)
{
    const struct {
        const char* name;
        SheetData sheet;
        int pages;
    } cases[] = {
        {"fits on one page", sheetOf(3, 2, {}, {}), 1},
        {"row taller than the page after five rows", sheetOf(8, 2, {10, 10, 10, 10, 10, 160}, {}), 1},
        {"first row taller than the page", sheetOf(3, 2, {200}, {}), 0},
        {"row as tall as the page", sheetOf(3, 2, {10, 150}, {}), 1},
        {"row that fits only without the header's room", sheetOf(3, 2, {10, 140}, {}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page(c.sheet, 30).size(), c.pages);
    }
}

TEST(SheetTableTest, ColumnsPastTheWidthAreHiddenFromTheThirdOn)
{
    const struct {
        const char* name;
        QVector<double> widthChars;
        int visible;
    } cases[] = {
        {"third column crosses", {20, 20, 20, 20, 20}, 2},  // 160, 320, 480 > 400
        {"fourth column crosses", {10, 10, 10, 30, 10}, 3}, // 80, 160, 240, 480
        {"first two alone are wider", {40, 40, 1, 1}, 2},
        {"all fit", {10, 10, 10}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTableWidget table;
        SheetTable::setUp(table, QSize(400, 300));
        SheetTable::copySheet(sheetOf(2, c.widthChars.size(), {}, c.widthChars), table, [] {});
        SheetTable::fitColumns(table, 400);
        int visible = 0;
        for (int column = 0; column < table.columnCount(); ++column)
            visible += !table.isColumnHidden(column);
        EXPECT_EQ(visible, c.visible);
    }
}

TEST(SheetTableTest, CopySetsSizesFromCellsWithTextAndSpansMergedAreas)
{
    SheetData sheet = sheetOf(2, 2, {12, 15}, {10, 11});
    sheet.cells[3].text.clear(); // row 1, column 1: its sizes do not count
    sheet.cells[3].rowHeightPoints = 99;
    sheet.mergedAreas.append({0, 0, 1, 2});
    QTableWidget table;
    SheetTable::setUp(table, kSheetPage);
    int cells = 0;
    SheetTable::copySheet(sheet, table, [&cells] { ++cells; });
    EXPECT_EQ(cells, 4);
    EXPECT_EQ(table.rowHeight(0), 24);
    EXPECT_EQ(table.rowHeight(1), 30);
    EXPECT_EQ(table.columnWidth(0), 80);
    EXPECT_EQ(table.columnWidth(1), 88);
    EXPECT_EQ(table.columnSpan(0, 0), 2);
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("1"));
}

} // namespace
