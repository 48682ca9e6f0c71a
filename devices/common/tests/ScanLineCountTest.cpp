/*
 * Checks countScanLines against preset records from the type table and against records built by
 * hand. recordWith makes the hand-built ones from two counts and a list of rows, and each test
 * compares the one number returned for a record. The cases fix how unusual input is treated: a
 * single group returns its run count untouched, 0xFF is skipped, and seventeen different rows fall
 * back to 1.
 */
#include "BoxPhonyTypeTable.h"
#include "ScanLineCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// A zeroed record with these counts and these rows for the first runs of group g.
scanPoint_para recordWith(uint8_t groups, uint8_t runs, std::initializer_list<std::vector<uint8_t>> rows)
{
    scanPoint_para record;
    // Entries for which no row is given stay 0, and that counts as row 0, not as an absent row;
    // the mark for an absent row is 0xFF.
    std::memset(&record, 0, sizeof record);
    record.groupCount = groups;
    record.runsPerGroup = runs;
    int g = 0;
    for (const std::vector<uint8_t>& groupRows : rows) {
        for (size_t e = 0; e < groupRows.size(); ++e)
            record.runRow[g][e] = groupRows[e];
        ++g;
    }
    return record;
}

} // namespace

TEST(ScanLineCount, PresetsCountTheRowsOneColumnCovers)
{
    const struct {
        int type;
        int lines;
    } cases[] = {{69, 8}, {73, 16}, {109, 4}, {1, 2}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(countScanLines(BoxPhonyTypeTable::scanParaOf(c.type)), c.lines) << "type " << c.type;
}

TEST(ScanLineCount, RecordsOfEveryShape)
{
    // Two groups of {4, 4} and {0, 0} give 3: group 0 counts both of its places although they name
    // the same row, and group 1 adds row 0 once.
    const struct {
        const char* what;
        scanPoint_para record;
        int lines;
    } cases[] = {
        {"one group gives its runs", recordWith(1, 5, {{0, 0, 0, 0, 0}}), 5},
        {"one group of no runs gives 0", recordWith(1, 0, {}), 0},
        {"one group keeps a run count beyond the table", recordWith(1, 50, {}), 50},
        {"no runs in two groups", recordWith(2, 0, {{1}, {2}}), 0},
        {"no groups still counts group 0's runs", recordWith(0, 2, {{3, 0xFF}}), 1},
        {"0xFF is no row", recordWith(2, 2, {{0, 1}, {0xFF, 2}}), 3},
        {"duplicates inside group 0 count once per place", recordWith(2, 2, {{4, 4}, {0, 0}}), 3},
        {"seventeen rows count as one",
         recordWith(3, 8, {{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}, {16}}), 1},
        {"sixteen rows fit", recordWith(2, 8, {{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}}), 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countScanLines(c.record), c.lines) << c.what;
}

// Group and run counts far past the table: only the record's own bytes are read
// (the sanitizer build catches a read past it).
TEST(ScanLineCount, OversizedCountsReadOnlyTheRecord)
{
    // On the heap the record ends where its allocation ends, so the sanitizer notices even one
    // byte read past it.
    auto record = std::make_unique<scanPoint_para>(recordWith(200, 50, {{0, 1, 2, 3, 4, 5, 6, 7}}));
    EXPECT_EQ(countScanLines(*record), 8) << "group 0's eight runs; the other groups repeat row 0";
}
