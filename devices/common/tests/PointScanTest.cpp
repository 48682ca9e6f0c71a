/*
 * Checks how a traced list of points is cut into runs, gathered into groups in a scan record and
 * matched to a scan type. The result is the type number, 254 when nothing matches or there are no
 * points, or -1 when the trace stops inside a group or does not fit the record's tables. The
 * record is an output as well, so the tests look both at what is written and at what stays
 * untouched. Points count columns and rows from 1, the record from 0.
 */
#include "PointScan.h"
#include "TraceBuilder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Scan 8, two blocks side by side: four lines of 8 points on rows 9, 1, 9, 1.
QList<QPoint> twoBlockTrace()
{
    // An entry gives start column, leftward flag, row and number of points, with column and row
    // counted from 0: {7, true, 8, 8} runs from column 8 down to column 1 on row 9.
    return traceOf({{7, true, 8, 8}, {7, true, 0, 8}, {15, true, 8, 8}, {15, true, 0, 8}});
}

TEST(PointScan, TwoBlocksSideBySideMatchType13)
{
    const QList<QPoint> points = twoBlockTrace();
    scanPoint_para record = defaultScanPointPara();
    EXPECT_EQ(PointScan::getBoxPhonyTypeByPointList(&points, record, 8, 3), 13);
    EXPECT_EQ(record.groupCount, 2);
    EXPECT_EQ(record.runsPerGroup, 2);
    EXPECT_EQ(record.runLength, 8);
    EXPECT_EQ(record.blockWidth, 16);
    EXPECT_EQ(record.blockHeight, 16);
    // Indexed by group, then by run. Both groups begin on row 9, stored as 8, and go on to row 1;
    // the runs go towards lower columns, hence addMode 1.
    const uint8_t columns[2][2] = {{7, 7}, {15, 15}}, rows[2][2] = {{8, 0}, {8, 0}};
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(record.runColumn[g][r], columns[g][r]);
            EXPECT_EQ(record.runRow[g][r], rows[g][r]);
            EXPECT_EQ(record.addMode[g][r], 1);
        }
}

struct TraceCase {
    const char* name;
    QList<QPoint> points;
    int scan;
    int mode;
    int expected;
};
// gtest finds this function by its name and argument type and prints the case's name on a failure
// instead of the bytes of the struct.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class Traces : public ::testing::TestWithParam<TraceCase> {};

TEST_P(Traces, GiveTheExpectedType)
{
    const TraceCase& c = GetParam();
    scanPoint_para record = defaultScanPointPara();
    EXPECT_EQ(PointScan::getBoxPhonyTypeByPointList(&c.points, record, c.scan, c.mode), c.expected);
}

// The 24 points of the stopped trace are three runs of 8, so the second group has one run where
// the first has two, and the result is -1. The search mode alone turns the default entry from type
// 0 into 115. The names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(PointScan, Traces, ::testing::Values(
    TraceCase{"TwoBlocksUnderSearchMode2", twoBlockTrace(), 8, 2, 254},
    TraceCase{"StoppedInsideTheLastGroup", twoBlockTrace().mid(0, 24), 8, 3, -1},
    TraceCase{"TheRunsOfType29GiveTheFirstTwin17", traceOf({{0, false, 8, 8}, {7, true, 0, 8}}), 8, 3, 17},
    TraceCase{"DefaultEntry", traceOf({{0, false, 0, 8}}), 8, 3, 0},
    TraceCase{"DefaultEntryUnderSearchMode2", traceOf({{0, false, 0, 8}}), 8, 2, 115},
    TraceCase{"Type105UnderSearchMode2", traceOf({{0, false, 12, 8}, {0, false, 8, 8}, {0, false, 4, 8}, {0, false, 0, 8}}), 4, 2, 105},
    TraceCase{"ShortLastRunUsesOnlyItsEnds", traceOf({{7, true, 8, 8}, {7, true, 0, 5}}), 8, 3, 13},
    TraceCase{"OnePointMatchesNothing", {QPoint(5, 3)}, 8, 3, 254}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointScan, NoPointsLeaveTheRecordAlone)
{
    scanPoint_para record = defaultScanPointPara();
    // A marker value: it would be lost if the record were reset or filled before the check for
    // points.
    record.scanCount = 77;
    const QList<QPoint> empty;
    EXPECT_EQ(PointScan::getBoxPhonyTypeByPointList(nullptr, record, 8, 3), 254);
    EXPECT_EQ(PointScan::getBoxPhonyTypeByPointList(&empty, record, 8, 3), 254);
    EXPECT_EQ(record.scanCount, 77);
}

TEST(PointScan, OnePointGivesAOnePixelRun)
{
    const QList<QPoint> points{QPoint(5, 3)};
    scanPoint_para record = defaultScanPointPara();
    // The type is not checked here. One point gives 254, as in the cases above, yet the record is
    // filled, so 254 does not mean that the record is unchanged.
    PointScan::getBoxPhonyTypeByPointList(&points, record, 8, 3);
    EXPECT_EQ(record.groupCount, 1);
    EXPECT_EQ(record.runsPerGroup, 1);
    EXPECT_EQ(record.runLength, 1);
    EXPECT_EQ(record.blockWidth, 1);
    EXPECT_EQ(record.blockHeight, 8);
    EXPECT_EQ(record.runColumn[0][0], 4);
    EXPECT_EQ(record.runRow[0][0], 2);
    EXPECT_EQ(record.addMode[0][0], 0);
}

TEST(PointScan, RunsBreakOnGapsAndAtTheFirstRunsLength)
{
    // The list is used again for each call, so the sizes below also show that splitPointsIntoRuns
    // replaces what it held.
    QList<PointScan::Run> runs;
    // A gap of two columns starts a new run on the same row.
    PointScan::splitPointsIntoRuns({QPoint(1, 1), QPoint(2, 1), QPoint(4, 1)}, runs);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].size(), 1);
    // A second line longer than the first is cut into pieces of the first's length.
    PointScan::splitPointsIntoRuns(traceOf({{0, false, 0, 3}, {0, false, 1, 7}}), runs);
    // The first run has 3 points, so the 7 points of the second line become 3 + 3 + 1: four runs
    // in all.
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[1].size(), 3);
    EXPECT_EQ(runs[2].size(), 3);
    EXPECT_EQ(runs[3].size(), 1);
    // A run may turn back on itself.
    PointScan::splitPointsIntoRuns({QPoint(1, 1), QPoint(2, 1), QPoint(1, 1)}, runs);
    EXPECT_EQ(runs.size(), 1);
}

TEST(PointScan, TracesBeyondTheTablesAreRefusedUntouched)
{
    QList<QPoint> seventeenGroups, nineRuns;
    for (int i = 0; i < 17; ++i)
        seventeenGroups.append(QPoint(1 + 2 * i, 1)); // same row, gaps: a group each
    for (int i = 0; i < 9; ++i)
        nineRuns.append(QPoint(1, 1 + i)); // a new row each: one group of nine runs
    // Each trace is one past a limit, 16 groups or 8 runs in a group. Comparing the whole record
    // shows that a refusal leaves no partly written fields behind.
    for (const QList<QPoint>* points : {&seventeenGroups, &nineRuns}) {
        scanPoint_para record = defaultScanPointPara();
        const scanPoint_para before = record;
        EXPECT_EQ(PointScan::getBoxPhonyTypeByPointList(points, record, 8, 3), -1);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }
}

} // namespace
