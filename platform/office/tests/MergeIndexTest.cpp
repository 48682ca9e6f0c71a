#include "MergeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The area a search of every area in file order finds first, or an empty rect.
QRect firstHolding(const QVector<QRect>& areas, int row, int column)
{
    for (const QRect& area : areas)
        if (area.contains(column, row))
            return area;
    return {};
}

QRect found(const MergeIndex& index, int row, int column)
{
    const QRect* area = index.find(row, column);
    return area ? *area : QRect();
}

// x column, y row, from A1 notation's corners.
QRect cells(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    return QRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
}

// Areas overlapping as only a damaged or hostile sheet has them are refused whole,
// however far apart they lie in the index; areas that only touch are taken.
TEST(MergeIndex, OverlappingAreasAreRefusedWhole)
{
    const struct {
        const char* what;
        QVector<QRect> areas;
        bool taken;
    } cases[] = {
        {"side by side and one below", {cells(1, 1, 2, 2), cells(3, 1, 4, 2), cells(1, 3, 4, 3)}, true},
        {"the same area twice", {cells(1, 1, 10, 2), cells(1, 1, 10, 2)}, false},
        {"one inside another", {cells(1, 1, 10, 2), cells(3, 1, 4, 2)}, false},
        {"corners overlapping", {cells(5, 2, 6, 5), cells(2, 4, 5, 4)}, false},
        {"a column crossing a row", {cells(2, 4, 8, 4), cells(1, 1, 1, 1048576), cells(5, 1, 5, 1048576)}, false},
        {"a row's middle cell below earlier ones",
         {cells(1, 1, 1, 1), cells(5, 1, 5, 1), cells(9, 1, 9, 1), cells(1, 2, 26, 2), cells(13, 2, 13, 9)}, false},
        {"an area ending the row above the next", {cells(1, 1, 2, 100), cells(1, 101, 2, 200)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeIndex index;
        ASSERT_EQ(index.build(c.areas), c.taken);
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 10; ++column)
                EXPECT_EQ(found(index, row, column), c.taken ? firstHolding(c.areas, row, column) : QRect());
    }
}

// Half a million copies of one tall area: refused at once, so no look-up ever walks them.
TEST(MergeIndex, ManyCopiesOfOneAreaAreRefused)
{
    const QVector<QRect> copies(500000, cells(1, 1, 10, 100000));
    MergeIndex index;
    EXPECT_FALSE(index.build(copies));
    EXPECT_EQ(index.find(1, 1), nullptr);
}

// Areas of every height, tall and short: each cell finds what a search of every
// area finds.
TEST(MergeIndex, EveryCellFindsWhatASearchOfEveryAreaFinds)
{
    QVector<QRect> areas;
    quint32 seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(below));
    };
    for (int i = 0; i < 1500; ++i) {
        const int top = 1 + next(300);
        const int height = i % 7 == 0 ? 1 + next(200) : 1 + next(4);
        const int left = 1 + next(60);
        const QRect area(left, top, 1 + next(i % 5 == 0 ? 20 : 3), height);
        if (std::none_of(areas.cbegin(), areas.cend(), [&area](const QRect& kept) { return kept.intersects(area); }))
            areas.append(area);
    }
    ASSERT_GT(areas.size(), 200);
    MergeIndex index;
    ASSERT_TRUE(index.build(areas));
    for (int row = 1; row <= 520; ++row)
        for (int column = 1; column <= 85; ++column)
            ASSERT_EQ(found(index, row, column), firstHolding(areas, row, column)) << row << "," << column;
    EXPECT_EQ(index.find(0, 1), nullptr);
    EXPECT_EQ(index.find(1048577, 1), nullptr);
}

} // namespace
