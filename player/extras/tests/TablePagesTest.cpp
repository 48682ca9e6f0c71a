/*
 * Checks the page arithmetic on plain numbers, with no widgets: row heights, column widths, head
 * rows and a page size go in, and row ranges with a count of padding rows come out. Expected
 * values stand in tables of cases whose names appear when a check fails.
 */
#include "TablePages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QVector<int> rows(int count, int height)
{
    return QVector<int>(count, height);
}

TEST(TablePagesTest, CutsRowsIntoPagesAndFillsTheLastOne)
{
    const QVector<int> fourColumns(4, 60);
    struct Case {
        const char* name;
        QVector<int> heights;
        int headRows;
        // First and last row of each page, both inclusive. Head rows are left out: with 2 head
        // rows of 20, a page of 100 has 60 left, so the first range is 2 to 4.
        QVector<QPair<int, int>> pages;
        // Rows to add to the table. For 10 rows of 25 it is 1, which makes rows 0 to 10, although
        // the last range runs to 11.
        int paddingRows;
    };
    const Case cases[] = {
        {"three full pages", rows(12, 25), 0, {{0, 3}, {4, 7}, {8, 11}}, 0},
        {"one page takes rows as high as its last", {25, 25, 20}, 0, {{0, 3}}, 1},
        {"a last row of height 0 adds none", {25, 0}, 0, {{0, 1}}, 0},
        {"a short last page gets one row less than the one before", rows(10, 25), 0, {{0, 3}, {4, 7}, {8, 11}}, 1},
        {"head on every page, the last brought to k - 1", rows(12, 20), 2, {{2, 4}, {5, 7}, {8, 10}, {11, 13}}, 1},
        {"head and a single page adds nothing", rows(4, 20), 2, {{2, 3}}, 0},
        {"head rows only", rows(2, 20), 2, {}, 0},
        {"fewer rows than head rows", rows(2, 20), 3, {}, 0},
        {"too tall rows get pages of their own", {150, 25, 25, 150, 25}, 0, {{0, 0}, {1, 2}, {3, 3}, {4, 7}}, 3},
        {"a body row too tall with the head", {30, 80, 20}, 1, {{1, 1}, {2, 2}}, 0},
        {"no rows", {}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        const TablePageCut cut = cutTablePages(c.heights, fourColumns, c.headRows, QSize(250, 100));
        QVector<TablePage> expected;
        for (const auto& [first, last] : c.pages)
            expected.append({first, last, 0, 3});
        EXPECT_EQ(cut.pages, expected) << c.name;
        EXPECT_EQ(cut.paddingRows, c.paddingRows) << c.name;
    }
}

TEST(TablePagesTest, PagesShowTheColumnsThatFitWhollyAndAtLeastTheFirst)
{
    struct Case {
        QVector<int> widths;
        int fitting;
        int lastColumn;
    };
    // Widths of 100 and 150 fill the 250 exactly and still fit. A first column of 300 does not
    // fit, yet the page shows it.
    const Case cases[] = {
        {{100, 100, 100}, 2, 1},
        {{100, 150}, 2, 1},
        {{300, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittingColumns(c.widths, 250), c.fitting);
        const TablePageCut cut = cutTablePages(rows(2, 25), c.widths, 0, QSize(250, 100));
        ASSERT_EQ(cut.pages.size(), 1);
        EXPECT_EQ(cut.pages[0].lastColumn, c.lastColumn);
    }
    EXPECT_TRUE(cutTablePages(rows(2, 25), {}, 0, QSize(250, 100)).pages.isEmpty());
}

TEST(TablePagesTest, PageSizeOfZeroOrLessIsRefused)
{
    for (const QSize size : {QSize(0, 100), QSize(250, 0), QSize(-1, -1)})
        EXPECT_THROW(cutTablePages(rows(2, 25), {60}, 0, size), std::invalid_argument);
}

} // namespace
