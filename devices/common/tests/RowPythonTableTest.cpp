#include "RowPythonTable.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace RowPythonTable;

// The read address of row r, column c when 512 addresses are dealt to R rows in blocks of 16.
int dealt(int rows, int row, int column)
{
    return 16 * (rows * (column / 16) + row) + column % 16;
}

QList<QPoint> rowOfPoints(int y, int count, int firstX = 1)
{
    QList<QPoint> points;
    for (int i = 0; i < count; ++i)
        points << QPoint(firstX + i, y);
    return points;
}

TEST(RowPythonTable, ReadAddressesAreDealtInBlocksOfSixteen)
{
    for (int rows : {1, 2, 4, 8, 16, 32}) {
        const int rowLength = kEntries / rows;
        const std::vector<uint16_t> single = fill_read_addr(kEntries, rows);
        const std::vector<std::vector<uint16_t>> separate = fill_read_addr_rows(kEntries, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < rowLength; ++c) {
                ASSERT_EQ(single[size_t(rowLength * r + c)], dealt(rows, r, c)) << rows << " rows";
                ASSERT_EQ(separate[size_t(r)][size_t(c)], dealt(rows, r, c)) << rows << " rows";
            }
    }
    // R = 2: row 0 reads 0-15, 32-47, ...; row 1 starts with 16.
    const std::vector<uint16_t> two = fill_read_addr(kEntries, 2);
    EXPECT_EQ(two[16], 32);
    EXPECT_EQ(two[256], 16);
}

TEST(RowPythonTable, RowsThatAreNoMultipleOfSixteenStayInTheirTables)
{
    // Three rows of 170: row 0 is dealt columns up to 175, which run on into row 1
    // and win there, being dealt later; the last row's overflow is not written anywhere.
    const std::vector<uint16_t> single = fill_read_addr(kEntries, 3);
    ASSERT_EQ(single.size(), 512u);
    EXPECT_EQ(single[170], dealt(3, 0, 170));
    EXPECT_EQ(single[499], dealt(3, 2, 159));
    EXPECT_EQ(single[511], 0) << "nothing is dealt past row 2's column 159";
    const std::vector<std::vector<uint16_t>> separate = fill_read_addr_rows(kEntries, 3);
    ASSERT_EQ(separate.size(), 3u);
    EXPECT_EQ(separate[2].size(), 170u);
    EXPECT_EQ(separate[2][159], dealt(3, 2, 159));
    EXPECT_EQ(separate[2][169], 0) << "address 521 does not exist";
}

TEST(RowPythonTable, DefaultRecordGivesTheIdentity)
{
    const scanPoint_para record = defaultScanPointPara();
    EXPECT_EQ(calu_row_per_col_data(record), 1);
    const Table table = calu_python_line(record);
    for (int i = 0; i < kEntries; ++i)
        ASSERT_EQ(table[size_t(i)], i);
}

TEST(RowPythonTable, TwoGroupsOnRowsZeroAndEightInterleave)
{
    scanPoint_para record = defaultScanPointPara();
    record.groupCount = 2;
    record.runRow[1][0] = 8;
    EXPECT_EQ(calu_row_per_col_data(record), 2);
    scanPoint_para relocated = record;
    relocation_y(relocated);
    EXPECT_EQ(relocated.runRow[0][0], 0);
    EXPECT_EQ(relocated.runRow[1][0], 1);

    const Table table = calu_python_line(record);
    // Group 0 reads row 0, group 1 row 1 (from address 16); each pass moves one block width on.
    const std::vector<int> start(table.begin(), table.begin() + 32);
    std::vector<int> expected;
    for (int base : {0, 8})
        for (int row : {0, 1})
            for (int c = 0; c < 8; ++c)
                expected.push_back(dealt(2, row, base + c));
    EXPECT_EQ(start, expected);
    EXPECT_EQ(table[8], 16);
}

TEST(RowPythonTable, RunsTowardsLowerColumnsStopAtZero)
{
    scanPoint_para record = defaultScanPointPara();
    record.runColumn[0][0] = 2;
    record.addMode[0][0] = 1;
    record.runLength = 4;
    record.blockWidth = 4;
    const Table table = calu_python_line(record);
    EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 8), (std::vector<int>{2, 1, 0, 0, 6, 5, 4, 3}));
}

TEST(RowPythonTable, ColumnsPastARowReadOnIntoTheNextRow)
{
    // Three groups on rows 0, 8 and 16: R = 3, rows of 170. The last pass reads row 0 up to
    // column 175; columns 170 on lie in the single array where row 0's dealt overflow won.
    scanPoint_para record = defaultScanPointPara();
    record.groupCount = 3;
    record.runRow[1][0] = 8;
    record.runRow[2][0] = 16;
    ASSERT_EQ(calu_row_per_col_data(record), 3);
    const Table table = calu_python_line(record);
    EXPECT_EQ(table[504], dealt(3, 0, 168));
    EXPECT_EQ(table[506], dealt(3, 0, 170));
    EXPECT_EQ(table[511], dealt(3, 0, 175));
}

TEST(RowPythonTable, DamagedRecordsEndWithAWholeTable)
{
    struct Case {
        const char* what;
        void (*damage)(scanPoint_para&);
    } cases[] = {
        {"no groups", [](scanPoint_para& r) { r.groupCount = 0; }},
        {"no runs", [](scanPoint_para& r) { r.runsPerGroup = 0; }},
        {"empty runs", [](scanPoint_para& r) { r.runLength = 0; }},
        {"too many groups and runs", [](scanPoint_para& r) { r.groupCount = 200; r.runsPerGroup = 200; }},
        {"rows past the table", [](scanPoint_para& r) { r.groupCount = 2; r.runRow[1][0] = 250; r.scanCount = 0; }},
        {"columns past the table", [](scanPoint_para& r) { r.runColumn[0][0] = 255; r.blockWidth = 255; }},
        {"eight runs on eight rows in 16 groups",
         [](scanPoint_para& r) {
             r.groupCount = 16;
             r.runsPerGroup = 8;
             for (int g = 0; g < 16; ++g)
                 for (int j = 0; j < 8; ++j)
                     r.runRow[g][j] = uint8_t(g * 8 + j);
         }},
    };
    for (const Case& c : cases) {
        scanPoint_para record = defaultScanPointPara();
        c.damage(record);
        EXPECT_GE(calu_row_per_col_data(record), 1) << c.what;
        const Table table = calu_python_line(record);
        EXPECT_EQ(table.size(), 512u) << c.what;
    }
}

TEST(RowPythonTable, BitsToCountValues)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3},
                                         {9, 4}, {16, 4}, {17, 5}, {32, 5}, {33, 0}, {255, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(calu_ht_def(uint8_t(c.first)), c.second) << c.first;
        EXPECT_EQ(calu_sm_def(uint8_t(c.first)), c.second) << c.first;
        EXPECT_EQ(calu_tb_def(uint8_t(c.first)), c.second) << c.first;
    }
}

TEST(RowPythonTable, TwoTracedRowsFillOneHalfEach)
{
    const QList<QPoint> points = rowOfPoints(5, 256) + rowOfPoints(6, 256);
    Table table{};
    ASSERT_TRUE(getRowPythonTableByPointList(table, points));
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(table[size_t(i)], dealt(2, 0, i)) << i;
        ASSERT_EQ(table[size_t(256 + i)], dealt(2, 1, i)) << i;
    }
}

TEST(RowPythonTable, TracedRowsAreOrderedByTheirPoints)
{
    // One row at y = 0 traced right to left: its first point opens the row like any other,
    // and each position takes the place of its point among the row's columns.
    QList<QPoint> points = rowOfPoints(0, 512);
    std::reverse(points.begin(), points.end());
    Table table{};
    ASSERT_TRUE(getRowPythonTableByPointList(table, points));
    EXPECT_EQ(table[511], 0);
    EXPECT_EQ(table[0], 511);

    // A row of 8 points read over and over: each pass reads the next 8 columns.
    Table repeated{};
    ASSERT_TRUE(getRowPythonTableByPointList(repeated, rowOfPoints(3, 8)));
    std::vector<int> identity(512);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(std::vector<int>(repeated.begin(), repeated.end()), identity);
}

TEST(RowPythonTable, TracesThatCannotFillTheTableEnd)
{
    Table untouched;
    untouched.fill(0xBEEF);
    EXPECT_FALSE(getRowPythonTableByPointList(untouched, {}));
    EXPECT_EQ(untouched[0], 0xBEEF);

    // Three rows: 170 entries a row, and the positions the rows cannot reach keep what they held.
    Table threeRows;
    threeRows.fill(0xBEEF);
    ASSERT_TRUE(getRowPythonTableByPointList(threeRows, rowOfPoints(1, 4) + rowOfPoints(2, 4) + rowOfPoints(3, 4)));
    EXPECT_EQ(threeRows[0], dealt(3, 0, 0));
    EXPECT_EQ(threeRows[4], dealt(3, 1, 0));
    EXPECT_EQ(threeRows[511], 0xBEEF);

    // More rows than read addresses: no row has room, nothing is written.
    QList<QPoint> tooMany;
    for (int y = 0; y < 600; ++y)
        tooMany << QPoint(1, y);
    Table none;
    none.fill(0xBEEF);
    ASSERT_TRUE(getRowPythonTableByPointList(none, tooMany));
    EXPECT_EQ(none[0], 0xBEEF);
}

} // namespace
