#include "MergeIndex.h"

#include <gtest/gtest.h>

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

// Areas overlapping as only a damaged sheet has them: the first in file order
// holding the cell is found, wherever the others lie in the index.
TEST(MergeIndex, OverlappingAreasAnswerTheFirstInFileOrder)
{
    // x column, y row: A1:J2, C1:D2, E2:F5, B4:H4, A1:A1048576, J1048576.
    const QVector<QRect> areas{QRect(QPoint(1, 1), QPoint(10, 2)), QRect(QPoint(3, 1), QPoint(4, 2)),
                               QRect(QPoint(5, 2), QPoint(6, 5)),  QRect(QPoint(2, 4), QPoint(8, 4)),
                               QRect(QPoint(1, 1), QPoint(1, 1048576)), QRect(QPoint(10, 1048576), QPoint(10, 1048576))};
    MergeIndex index;
    index.build(areas);
    const struct {
        int row, column, area; // -1: none
    } cells[] = {{1, 6, 0},  {1, 3, 0},  {2, 5, 0}, {3, 5, 2},       {4, 5, 2},  {4, 7, 3},      {4, 2, 3},
                 {5, 6, 2},  {5, 7, -1}, {3, 1, 4}, {1048576, 1, 4}, {4, 9, -1}, {1048576, 10, 5}, {3, 10, -1}};
    for (const auto& c : cells) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.row).arg(c.column).toStdString());
        EXPECT_EQ(found(index, c.row, c.column), c.area < 0 ? QRect() : areas[c.area]);
    }
}

// Areas of every height, tall and short, many overlapping: each cell finds what a
// search of every area in file order finds.
TEST(MergeIndex, EveryCellFindsWhatASearchOfEveryAreaFinds)
{
    QVector<QRect> areas;
    quint32 seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(below));
    };
    for (int i = 0; i < 400; ++i) {
        const int top = 1 + next(300);
        const int height = i % 7 == 0 ? 1 + next(200) : 1 + next(4);
        const int left = 1 + next(60);
        areas.append(QRect(left, top, 1 + next(i % 5 == 0 ? 20 : 3), height));
    }
    MergeIndex index;
    index.build(areas);
    for (int row = 1; row <= 520; ++row)
        for (int column = 1; column <= 85; ++column)
            ASSERT_EQ(found(index, row, column), firstHolding(areas, row, column)) << row << "," << column;
    EXPECT_EQ(index.find(0, 1), nullptr);
    EXPECT_EQ(index.find(1048577, 1), nullptr);
}

} // namespace
