/*
 * Expands a compact text notation into a table of default scan records, one for each low byte of a
 * type number, and copies entries out on request. The table is built on first use and only read
 * afterwards. While it is built, the helpers replace whole entries, so the corrections to single
 * fields of types 1 to 4, 101, 102 and 168 have to come after the rows that create those types.
 * getDefaultScanPara overlays an entry on the caller's record; scanParaOf and scanRecordOf are
 * built on it and differ in what lies beneath or replaces the entry.
 */
#include "BoxPhonyTypeTable.h"

#include <QStringList>

#include <array>
#include <cstring>
#include <vector>

namespace BoxPhonyTypeTable {
namespace {

// group and run are the indices into the record's arrays; column, addMode and row are the values
// stored there. addMode is 1 for a run towards lower columns and 0 for one towards higher columns.
struct ListedRun {
    uint8_t group, run, column, addMode, row;
};

struct Entry {
    // These initial values are the default entry's header. The run list starts empty, and
    // buildTable adds the single run 0>0.
    uint8_t scanCount = 8, groupCount = 1, runsPerGroup = 1, runLength = 8, blockWidth = 8, blockHeight = 8;
    bool flags = false; // types 101 and 102 carry group flags
    std::vector<ListedRun> runs;
};

// Runs in the table's notation: "7<8" is column 7 towards lower columns on row 8,
// "0>0" column 0 towards higher columns on row 0; "/" separates groups.
std::vector<ListedRun> parseRuns(const QString& text, int columnShift = 0, int firstGroup = 0)
{
    std::vector<ListedRun> runs;
    int group = firstGroup;
    // Spaces around a slash are harmless because empty parts are skipped, but each token needs a <
    // or >, as its position separates column from row.
    for (const QString& groupText : text.split('/')) {
        int run = 0;
        for (const QString& token : groupText.split(' ', Qt::SkipEmptyParts)) {
            const int lower = token.indexOf('<');
            const int at = lower >= 0 ? lower : token.indexOf('>');
            // With no shift, "15<12" becomes column 15, addMode 1, row 12. With a shift of 8,
            // "0>4" becomes column 8, addMode 0, row 4: only the column moves.
            runs.push_back({uint8_t(group), uint8_t(run++), uint8_t(token.left(at).toInt() + columnShift),
                            uint8_t(token[at] == '<' ? 1 : 0), uint8_t(token.mid(at + 1).toInt())});
        }
        ++group;
    }
    return runs;
}

// Rows whose groups repeat at columns c = 0, 8, 16, 24: each pattern gives four
// groups, the patterns one after another.
std::vector<ListedRun> repeatOverColumns(const QStringList& patterns)
{
    std::vector<ListedRun> runs;
    int group = 0;
    for (const QString& pattern : patterns)
        for (int c = 0; c < 32; c += 8) {
            // The group number carries on from one pattern to the next. For "0>4 0>0" and "0>12
            // 0>8", groups 0 to 3 take rows 4 and 0 at columns 0, 8, 16 and 24, and groups 4 to 7
            // take rows 12 and 8 at the same columns.
            auto groupRuns = parseRuns(pattern, c, group++);
            runs.insert(runs.end(), groupRuns.begin(), groupRuns.end());
        }
    return runs;
}

using Table = std::array<Entry, 256>;

// One group of two runs: T1 to T8 with S the scan count and E the run length - 1.
void twoRuns(Table& t, std::initializer_list<int> types, int scan, int length, std::initializer_list<int> patterns)
{
    // The two runs lie scan rows apart, which makes the block twice scan high. Forms 1 and 2 go
    // towards lower columns, 3 and 4 towards higher ones, and 5 to 8 mix the directions. With scan
    // 2 and length 8, form 1 is "7<2 7<0" and form 5 is "0>2 7<0".
    const QString s = QString::number(scan), e = QString::number(length - 1);
    const QString forms[] = {e + "<" + s + " " + e + "<0", e + "<0 " + e + "<" + s, "0>" + s + " 0>0",
                             "0>0 0>" + s, "0>" + s + " " + e + "<0", "0>0 " + e + "<" + s,
                             e + "<" + s + " 0>0", e + "<0 0>" + s};
    // Patterns are numbered from 1 and consumed in step with the types, so the list needs at least
    // one for each type.
    auto pattern = patterns.begin();
    for (int type : types) {
        Entry& entry = t[type];
        entry = Entry{uint8_t(scan), 1, 2, uint8_t(length), uint8_t(length), uint8_t(2 * scan), false, {}};
        entry.runs = parseRuns(forms[*pattern++ - 1]);
    }
}

// One group of one run: O1 = E<0, O2 = 0>0.
void oneRun(Table& t, std::initializer_list<int> types, int scan, std::initializer_list<int> lengths,
            std::initializer_list<int> patterns)
{
    // Lengths and patterns both run in step with the types and must be at least as long. Types 49
    // to 52, with lengths 16, 16, 8, 8 and patterns 1, 1, 2, 2, get "15<0", "15<0", "0>0", "0>0".
    auto length = lengths.begin();
    auto pattern = patterns.begin();
    for (int type : types) {
        Entry& entry = t[type];
        entry = Entry{uint8_t(scan), 1, 1, uint8_t(*length), uint8_t(*length), uint8_t(scan), false, {}};
        entry.runs = parseRuns(*pattern++ == 1 ? QString::number(*length - 1) + "<0" : "0>0");
        ++length;
    }
}

// Gives each listed type its own copy of one entry. The group and run counts are stored as passed
// and not checked against the run list, so a new row must keep the two in agreement. Flags are
// cleared here, so a type that needs them gets them afterwards.
void entry(Table& t, std::initializer_list<int> types, int scan, int groups, int runsPerGroup, int length,
           int width, int height, const std::vector<ListedRun>& runs)
{
    for (int type : types)
        t[type] = Entry{uint8_t(scan), uint8_t(groups), uint8_t(runsPerGroup), uint8_t(length), uint8_t(width),
                        uint8_t(height), false, runs};
}

// Shorthand for a single group whose block is exactly one run wide; runsPerGroup has to equal the
// number of tokens in the text.
void oneGroup(Table& t, std::initializer_list<int> types, int scan, int runsPerGroup, int length, int height,
              const QString& runs)
{
    entry(t, types, scan, 1, runsPerGroup, length, length, height, parseRuns(runs));
}

// Static grids: K = width / length groups per band, groups / K bands of runsPerGroup
// rows; "down" lists the last band first.
void staticGrid(Table& t, int type, int groups, int runsPerGroup, int length, int width, int height, bool down)
{
    // Type 71 has 8 groups of 4 rows, length 4 and width 16: 4 groups per band and 2 bands. Groups
    // 0 to 3 then sit on rows 4 to 7 and groups 4 to 7 on rows 0 to 3; type 72 has the bands the
    // other way round. Width must be at least length, or perBand is 0 and the next division fails.
    const int perBand = width / length, bands = groups / perBand;
    std::vector<ListedRun> runs;
    int group = 0;
    for (int i = 0; i < bands; ++i) {
        const int band = down ? bands - 1 - i : i;
        for (int k = 0; k < perBand; ++k, ++group)
            for (int r = 0; r < runsPerGroup; ++r)
                runs.push_back({uint8_t(group), uint8_t(r), uint8_t(k * length), 0, uint8_t(band * runsPerGroup + r)});
    }
    entry(t, {type}, 1, groups, runsPerGroup, length, width, height, runs);
}

Table buildTable()
{
    Table t; // every entry starts as the default entry (types 0, 115, 187 to 255)
    for (Entry& e : t)
        e.runs = parseRuns("0>0");

    twoRuns(t, {1, 2, 3, 4}, 2, 8, {1, 2, 3, 4});
    // twoRuns makes the block as wide as the run, 8 here, so the narrower width has to be set
    // after it.
    for (int type = 1; type <= 4; ++type)
        t[type].blockWidth = 4;
    twoRuns(t, {5, 6, 7, 8}, 4, 8, {1, 2, 3, 4});
    twoRuns(t, {9, 10, 11, 12}, 6, 8, {1, 2, 3, 4});
    twoRuns(t, {13, 14, 15, 16}, 8, 8, {1, 2, 3, 4});
    twoRuns(t, {17, 18, 19, 20}, 8, 8, {5, 6, 7, 8});
    twoRuns(t, {21, 22, 23, 24}, 4, 8, {5, 6, 7, 8});
    twoRuns(t, {25, 26, 27, 28}, 6, 8, {5, 6, 7, 8});
    twoRuns(t, {29, 30, 31, 32}, 8, 8, {5, 6, 7, 8});
    twoRuns(t, {93, 94, 95, 96}, 8, 16, {1, 2, 3, 4});
    twoRuns(t, {97, 98, 99, 100}, 8, 16, {5, 6, 7, 8});
    twoRuns(t, {113, 114}, 4, 16, {3, 4});
    twoRuns(t, {116, 117}, 8, 8, {3, 4});
    twoRuns(t, {118, 119}, 8, 16, {3, 4});
    // Scan 16 and length 32 give 32 by 32 blocks: type 130 is "0>16 0>0", type 132 is "31<16 0>0"
    // and type 133 is "31<0 0>16".
    twoRuns(t, {130, 131, 132, 133}, 16, 32, {3, 4, 7, 8});
    twoRuns(t, {134, 135, 136, 137}, 16, 64, {3, 4, 7, 8});
    twoRuns(t, {146, 147, 148, 149}, 4, 16, {1, 2, 3, 4});
    twoRuns(t, {150, 151, 152, 153}, 4, 32, {1, 2, 3, 4});
    twoRuns(t, {154, 155, 156, 157}, 4, 64, {1, 2, 3, 4});
    twoRuns(t, {158, 159, 160, 161}, 8, 32, {1, 2, 3, 4});
    twoRuns(t, {162, 163, 164, 165}, 8, 64, {1, 2, 3, 4});
    twoRuns(t, {167, 168, 169, 170, 171, 172, 173, 174}, 5, 8, {1, 2, 3, 4, 5, 6, 7, 8});
    // Replaces only the runs written by the line above; the header fields from that line stay.
    t[168].runs = parseRuns("7<0 7<8");

    oneRun(t, {33, 34, 35, 36}, 4, {8, 8, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {37, 38, 39, 40}, 6, {8, 8, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {41, 42, 43, 44}, 8, {8, 8, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {45, 46, 47, 48}, 16, {8, 8, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {49, 50, 51, 52}, 4, {16, 16, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {53, 54, 55, 56}, 6, {16, 16, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {57, 58, 59, 60}, 8, {16, 16, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {61, 62, 63, 64}, 16, {16, 16, 8, 8}, {1, 1, 2, 2});
    oneRun(t, {120}, 16, {16}, {2});
    oneRun(t, {121, 122, 123}, 32, {8, 8, 8}, {2, 2, 2});

    oneGroup(t, {65}, 4, 4, 16, 16, "0>0 0>4 0>8 0>12");
    oneGroup(t, {66}, 4, 4, 16, 16, "0>12 0>8 0>4 0>0");
    oneGroup(t, {67}, 4, 4, 16, 16, "15<0 15<4 15<8 15<12");
    oneGroup(t, {68}, 4, 4, 16, 16, "15<12 15<8 15<4 15<0");
    oneGroup(t, {75}, 1, 8, 8, 8, "0>7 0>6 0>5 0>4 0>3 0>2 0>1 0>0");
    oneGroup(t, {76}, 1, 8, 8, 8, "0>0 0>1 0>2 0>3 0>4 0>5 0>6 0>7");
    oneGroup(t, {79}, 1, 8, 16, 8, "0>7 0>6 0>5 0>4 0>3 0>2 0>1 0>0");
    oneGroup(t, {80}, 1, 8, 16, 8, "0>0 0>1 0>2 0>3 0>4 0>5 0>6 0>7");
    oneGroup(t, {81}, 1, 4, 4, 4, "0>3 3<2 0>1 3<0");
    oneGroup(t, {82}, 1, 4, 4, 4, "0>0 3<1 0>2 3<3");
    oneGroup(t, {91}, 1, 8, 16, 8, "15<7 0>6 15<5 0>4 15<3 0>2 15<1 0>0");
    oneGroup(t, {92}, 1, 8, 16, 8, "15<0 0>1 15<2 0>3 15<4 0>5 15<6 0>7");
    oneGroup(t, {103}, 3, 4, 8, 12, "0>9 0>6 0>3 0>0");
    oneGroup(t, {104}, 3, 4, 8, 12, "0>0 0>3 0>6 0>9");
    oneGroup(t, {105}, 4, 4, 8, 16, "0>12 0>8 0>4 0>0");
    oneGroup(t, {106}, 4, 4, 8, 16, "0>0 0>4 0>8 0>12");
    oneGroup(t, {107}, 4, 3, 8, 12, "0>8 0>4 0>0");
    oneGroup(t, {108}, 4, 3, 8, 12, "0>0 0>4 0>8");
    oneGroup(t, {124}, 4, 4, 8, 8, "7<12 7<8 7<4 7<0");
    oneGroup(t, {125}, 4, 4, 8, 8, "7<0 7<4 7<8 7<12");
    oneGroup(t, {126}, 4, 4, 8, 8, "0>12 0>8 0>4 0>0");
    oneGroup(t, {127}, 4, 4, 8, 8, "0>0 0>4 0>8 0>12");
    oneGroup(t, {175, 183}, 2, 4, 8, 8, "0>6 0>4 0>2 0>0");
    oneGroup(t, {176, 184}, 2, 4, 8, 8, "0>0 0>2 0>4 0>6");
    oneGroup(t, {185}, 2, 4, 8, 8, "7<6 0>4 7<2 0>0");
    oneGroup(t, {186}, 2, 4, 8, 8, "7>0 0>2 7>4 0>6");

    // Each row defines two types with the same geometry that differ only in band order.
    const struct {
        int down, up, groups, runsPerGroup, length, width, height;
    } grids[] = {{69, 70, 4, 4, 4, 8, 8},     {71, 72, 8, 4, 4, 16, 8},   {73, 74, 16, 4, 4, 16, 16},
                 {77, 78, 4, 8, 8, 16, 16},   {83, 84, 2, 4, 8, 8, 8},    {85, 86, 4, 4, 8, 16, 8},
                 {87, 88, 8, 4, 8, 16, 16},   {89, 90, 2, 8, 16, 16, 16}};
    for (const auto& g : grids) {
        staticGrid(t, g.down, g.groups, g.runsPerGroup, g.length, g.width, g.height, true);
        staticGrid(t, g.up, g.groups, g.runsPerGroup, g.length, g.width, g.height, false);
    }

    entry(t, {101}, 5, 3, 2, 8, 20, 10, parseRuns("0>5 0>0 / 4>5 4>0 / 12>5 12>0"));
    entry(t, {102}, 5, 3, 2, 8, 20, 10, parseRuns("0>0 0>5 / 4>0 4>5 / 12>0 12>5"));
    // Has to follow the two entry calls, which clear the flag.
    t[101].flags = t[102].flags = true;
    entry(t, {109}, 4, 8, 2, 8, 32, 16, repeatOverColumns({"0>4 0>0", "0>12 0>8"}));
    entry(t, {110}, 4, 8, 2, 8, 32, 16, repeatOverColumns({"0>0 0>4", "0>8 0>12"}));
    entry(t, {111}, 4, 2, 2, 8, 8, 16, parseRuns("0>4 0>0 / 0>12 0>8"));
    entry(t, {112}, 4, 2, 2, 8, 8, 16, parseRuns("0>0 0>4 / 0>8 0>12"));
    entry(t, {128}, 4, 4, 2, 8, 16, 16, parseRuns("0>12 0>8 / 8>12 8>8 / 0>4 0>0 / 8>4 8>0"));
    entry(t, {129}, 4, 4, 2, 8, 16, 16, parseRuns("0>0 0>4 / 8>0 8>4 / 0>8 0>12 / 8>8 8>12"));
    entry(t, {138, 140}, 8, 2, 1, 8, 16, 8, parseRuns("7<0 / 8>0"));
    entry(t, {139, 141}, 8, 2, 1, 8, 16, 8, parseRuns("0>0 / 15<0"));
    entry(t, {142, 144}, 16, 2, 1, 8, 16, 16, parseRuns("7<0 / 8>0"));
    entry(t, {143, 145}, 16, 2, 1, 8, 16, 16, parseRuns("0>0 / 15<0"));
    entry(t, {166}, 2, 4, 4, 4, 8, 8, parseRuns("0>0 0>2 / 4>0 4>4 / 0>4 0>6 / 4>4 4>6"));
    entry(t, {177}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"0>6 0>4", "0>2 0>0"}));
    entry(t, {178}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"0>4 0>6", "0>0 0>2"}));
    entry(t, {179}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"0>2 0>0", "0>6 0>4"}));
    entry(t, {180}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"0>0 0>2", "0>4 0>6"}));
    // The shift applies to both directions: at column offset 8, "7<4 0>6" becomes "15<4 8>6", so
    // each group stays within its own eight columns.
    entry(t, {181}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"7<4 0>6", "7<0 0>2"}));
    entry(t, {182}, 2, 8, 2, 8, 32, 8, repeatOverColumns({"7<6 0>4", "7<2 0>0"}));
    return t;
}

const Table& table()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together; the reference stays valid for the callers afterwards.
    static const Table t = buildTable();
    return t;
}

// Indexed by type - 1, so the included list must keep type order. More than 186 initialisers fail
// to compile; fewer leave null pointers at the end.
const char* const kLabels[186] = {
#include "BoxPhonyTypeLabels.inc"
};

} // namespace

void getDefaultScanPara(scanPoint_para& record, int type)
{
    // The mask keeps the index inside the table for any int: 257 reads entry 1, and -1 reads entry
    // 255, a default entry. 254 is not special here and also gets the default entry.
    const Entry& e = table()[type & 0xFF];
    record.scanCount = e.scanCount;
    record.groupFlagsSet = e.flags ? 1 : 0;
    record.groupCount = e.groupCount;
    record.runsPerGroup = e.runsPerGroup;
    record.runLength = e.runLength;
    record.blockWidth = e.blockWidth;
    record.blockHeight = e.blockHeight;
    // A record reused from another type keeps its old runs beyond those listed, so readers should
    // stay within groupCount and runsPerGroup.
    for (const ListedRun& run : e.runs) {
        record.runColumn[run.group][run.run] = run.column;
        record.addMode[run.group][run.run] = run.addMode;
        record.runRow[run.group][run.run] = run.row;
    }
    // Without flags only groupFlagsSet is cleared; the groupFlags array keeps what the record
    // held.
    if (e.flags) {
        static const uint8_t group0[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        for (int i = 0; i < 8; ++i) {
            record.groupFlags[0][i] = group0[i];
            record.groupFlags[1][i] = 1;
            record.groupFlags[2][i] = 1;
        }
    }
}

scanPoint_para scanParaOf(int type)
{
    scanPoint_para record;
    // The local record starts uninitialised and the next call fills only listed positions, so
    // without this the rest would be indeterminate.
    std::memset(&record, 0, sizeof record);
    getDefaultScanPara(record, type);
    return record;
}

scanPoint_para scanRecordOf(int type, const scanPoint_para& customRecord)
{
    // Compares the whole value, not the low byte: 510 also ends in 254 but gets the default entry,
    // not customRecord.
    return type == kCustomScanTable ? customRecord : scanParaOf(type);
}

int getDefaultBoxAddrHeight(int type)
{
    return table()[type & 0xFF].blockHeight;
}

QString label(int type)
{
    // No masking here, unlike the record lookups: 257 yields an empty label although its record is
    // that of type 1. The range test also guards the array index.
    return type >= 1 && type <= 186 ? QString::fromLatin1(kLabels[type - 1]) : QString();
}

} // namespace BoxPhonyTypeTable
