/*
 * Checks the scan records that the box phony type table fills in, its address heights and its
 * labels. An entry leaves the members it does not list alone, so the helpers apply it over a
 * zeroed record to keep leftovers out of a comparison. Records are compared either as raw bytes or
 * through header() and runsOf(), which turn them into short values that a test case can spell out.
 */
#include "BoxPhonyTypeTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

scanPoint_para zeros()
{
    // memset also clears any padding, which sameBytes() compares along with the members.
    scanPoint_para record;
    std::memset(&record, 0, sizeof record);
    return record;
}

scanPoint_para entryOverZeros(int type)
{
    scanPoint_para record = zeros();
    BoxPhonyTypeTable::getDefaultScanPara(record, type);
    return record;
}

bool sameBytes(const scanPoint_para& a, const scanPoint_para& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The runs of the first groupCount x runsPerGroup positions in the table's notation.
std::string runsOf(const scanPoint_para& r)
{
    // A non-zero addMode prints as '<' and zero as '>', so column 7, row 2 with the mode set gives
    // " 7<2".
    std::string text;
    for (int g = 0; g < r.groupCount; ++g) {
        if (g)
            text += " /";
        for (int i = 0; i < r.runsPerGroup; ++i)
            text += " " + std::to_string(r.runColumn[g][i]) + (r.addMode[g][i] ? "<" : ">")
                + std::to_string(r.runRow[g][i]);
    }
    return text;
}

// The order has to match the header lists in the EntryCase values.
std::vector<int> header(const scanPoint_para& r)
{
    return {r.scanCount, r.groupFlagsSet, r.groupCount, r.runsPerGroup, r.runLength, r.blockWidth, r.blockHeight};
}

TEST(BoxPhonyTypeTable, OutOfRangeTypesGiveTheDefaultEntry)
{
    scanPoint_para expected = zeros();
    BoxPhonyTypeTable::getDefaultScanPara(expected, 0);
    // The table's type 0 and defaultScanPointPara() have to agree in every byte.
    EXPECT_TRUE(sameBytes(expected, [] {
        scanPoint_para d = defaultScanPointPara();
        return d;
    }()));
    // Type 115 lies between listed types and even has a label, but gets the default entry just
    // like the numbers past 186 and below 0.
    for (int type : {115, 187, 255, 256 + 115, -1})
        EXPECT_TRUE(sameBytes(entryOverZeros(type), expected)) << type;
}

struct EntryCase {
    int type;
    std::vector<int> header; // scan, flagsSet, groups, runs, length, width, height
    const char* runs;
};
// gtest picks this overload to name a failing case by its type instead of dumping the struct's
// bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << "type " << c.type; }

class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, HeaderAndRunsAsListed)
{
    const EntryCase& c = GetParam();
    const scanPoint_para r = entryOverZeros(c.type);
    EXPECT_EQ(header(r), c.header);
    EXPECT_EQ(runsOf(r), c.runs);
}

// One or two types of each family of the table.
INSTANTIATE_TEST_SUITE_P(BoxPhonyTypeTable, Entries, ::testing::Values(
    EntryCase{1, {2, 0, 1, 2, 8, 4, 4}, " 7<2 7<0"},
    EntryCase{13, {8, 0, 1, 2, 8, 8, 16}, " 7<8 7<0"},
    EntryCase{20, {8, 0, 1, 2, 8, 8, 16}, " 7<0 0>8"},
    EntryCase{131, {16, 0, 1, 2, 32, 32, 32}, " 0>0 0>16"},
    EntryCase{168, {5, 0, 1, 2, 8, 8, 10}, " 7<0 7<8"},
    EntryCase{50, {4, 0, 1, 1, 16, 16, 4}, " 15<0"},
    EntryCase{51, {4, 0, 1, 1, 8, 8, 4}, " 0>0"},
    EntryCase{81, {1, 0, 1, 4, 4, 4, 4}, " 0>3 3<2 0>1 3<0"},
    EntryCase{186, {2, 0, 1, 4, 8, 8, 8}, " 7>0 0>2 7>4 0>6"},
    EntryCase{69, {1, 0, 4, 4, 4, 8, 8}, " 0>4 0>5 0>6 0>7 / 4>4 4>5 4>6 4>7 / 0>0 0>1 0>2 0>3 / 4>0 4>1 4>2 4>3"},
    EntryCase{84, {1, 0, 2, 4, 8, 8, 8}, " 0>0 0>1 0>2 0>3 / 0>4 0>5 0>6 0>7"},
    EntryCase{101, {5, 1, 3, 2, 8, 20, 10}, " 0>5 0>0 / 4>5 4>0 / 12>5 12>0"},
    EntryCase{109, {4, 0, 8, 2, 8, 32, 16},
              " 0>4 0>0 / 8>4 8>0 / 16>4 16>0 / 24>4 24>0 / 0>12 0>8 / 8>12 8>8 / 16>12 16>8 / 24>12 24>8"},
    EntryCase{181, {2, 0, 8, 2, 8, 32, 8},
              " 7<4 0>6 / 15<4 8>6 / 23<4 16>6 / 31<4 24>6 / 7<0 0>2 / 15<0 8>2 / 23<0 16>2 / 31<0 24>2"},
    EntryCase{166, {2, 0, 4, 4, 4, 8, 8}, " 0>0 0>2 0>0 0>0 / 4>0 4>4 0>0 0>0 / 0>4 0>6 0>0 0>0 / 4>4 4>6 0>0 0>0"}));

// Applying type 101 and then type 13 to one record shows what survives: 101 fills three groups, 13
// only the first.
TEST(BoxPhonyTypeTable, AnEntryWritesOnlyWhatItLists)
{
    scanPoint_para record = zeros();
    BoxPhonyTypeTable::getDefaultScanPara(record, 101);
    BoxPhonyTypeTable::getDefaultScanPara(record, 13);
    EXPECT_EQ(record.groupFlagsSet, 0);
    const uint8_t group0[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(record.groupFlags[0], group0, 8), 0);
    // The record started zeroed, so the ones in groups 1 and 2 come from an applied entry and not
    // from the start state.
    for (int g : {1, 2})
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(record.groupFlags[g][i], 1);
    EXPECT_EQ(record.runColumn[1][0], 4); // type 101's second group stays
    EXPECT_EQ(record.runColumn[2][1], 12);
    EXPECT_EQ(record.runRow[0][0], 8);    // type 13's first run replaced type 101's
}

TEST(BoxPhonyTypeTable, TwinTypesHaveTheSameEntry)
{
    // Both types of a pair are applied to zeroed records, so changing the entry of one alone fails
    // here.
    for (auto [a, b] : {std::pair{138, 140}, {139, 141}, {142, 144}, {143, 145}, {175, 183}, {176, 184}})
        EXPECT_TRUE(sameBytes(entryOverZeros(a), entryOverZeros(b))) << a << " " << b;
}

TEST(BoxPhonyTypeTable, AddressHeights)
{
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(13), 16);
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(0), 8);
    // 187 is past the last type and gives the same height as type 0.
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(187), 8);
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(36), 4);
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(40), 6);
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(48), 16);
    EXPECT_EQ(BoxPhonyTypeTable::getDefaultBoxAddrHeight(121), 32);
}

TEST(BoxPhonyTypeTable, Labels)
{
    EXPECT_EQ(BoxPhonyTypeTable::label(1), "Scan2-H2-V8-Z1-1");
    EXPECT_EQ(BoxPhonyTypeTable::label(174), "Scan5-H2-V8-U4-174");
    // 175 shares its entry with 183 but has no label; the loop below leaves out 175 to 180.
    EXPECT_EQ(BoxPhonyTypeTable::label(175), "");
    EXPECT_EQ(BoxPhonyTypeTable::label(186), "Scan2-H4-V8-U4-186");
    EXPECT_EQ(BoxPhonyTypeTable::label(0), "");
    EXPECT_EQ(BoxPhonyTypeTable::label(187), "");
    for (int type = 1; type <= 186; ++type) {
        if (type >= 175 && type <= 180)
            continue;
        // The number at the end ties a label to its own type, so a missing or doubled row that
        // shifts the rest is noticed.
        EXPECT_TRUE(BoxPhonyTypeTable::label(type).endsWith("-" + QString::number(type))) << type;
    }
}

} // namespace
