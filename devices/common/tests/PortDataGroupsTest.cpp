/*
 * Checks how a text of port numbers separated by blanks becomes a byte table, in which each number
 * is stored less one.
 */
#include "PortDataGroups.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> parsed(const QString& text)
{
    uint8_t table[PortDataGroups::kTableSize];
    // The fill reveals entries that parse does not write, including those past the 24th.
    std::fill(std::begin(table), std::end(table), 0xAA);
    PortDataGroups::parse(text, table);
    return std::vector<int>(std::begin(table), std::end(table));
}

QString numbers(int from, int to)
{
    QStringList pieces;
    for (int i = from; i <= to; ++i)
        pieces << QString::number(i);
    return pieces.join(' ');
}

TEST(PortDataGroupsTest, TwentyFourNumbersFillTheTableAndFewerClearIt)
{
    std::vector<int> inOrder(32, 0);
    for (int i = 0; i < 24; ++i)
        inOrder[size_t(i)] = i;
    EXPECT_EQ(parsed("  " + numbers(1, 24) + " "), inOrder) << "blanks around the text are ignored";
    EXPECT_EQ(parsed(numbers(1, 30)), inOrder) << "pieces past 24 are not read";
    // Too few pieces clear the whole table, even the entries that could have been read.
    EXPECT_EQ(parsed("2 1 4 3"), std::vector<int>(32, 0));

    // These are 25 pieces: x, the 22 numbers 2 to 23, an empty one and 24.
    const std::vector<int> odd = parsed("x " + numbers(2, 23) + "  24");
    EXPECT_EQ(odd[0], 0xFF) << "no number gives 0xFF";
    EXPECT_EQ(odd[22], 22);
    EXPECT_EQ(odd[23], 0xFF) << "the empty piece between two blanks counts, so 24 is not read";
}

} // namespace
