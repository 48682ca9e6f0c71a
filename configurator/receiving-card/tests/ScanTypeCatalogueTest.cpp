/*
 * Pins down what the ScanTypeCatalogue functions answer for colour types, line counts, mode
 * indexes, names and ids, including what they fall back to for input outside their lists. Names
 * are read through namesOf(), which turns the catalogue's C strings into QStrings that can be
 * compared, searched and put in a set. The cases share no state, so they can run in any order. The
 * expected values are written out as tables, so a change to the catalogue has to be matched here.
 */
#include "ScanTypeCatalogue.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace ScanTypeCatalogue;

namespace {

// The exact number matters to scanModeTexts(), which gives three texts for 1 and none for 2, while
// scanTypeNames() answers 7 with the same fallback list as 1.
constexpr int kSingleColour = 1;

QStringList namesOf(int colourType, int lines)
{
    QStringList names;
    for (const char* name : scanTypeNames(colourType, lines))
        names << QString::fromLatin1(name);
    return names;
}

} // namespace

TEST(ScanTypeCatalogue, EveryColourAndLineCountListsItsScanTypesAndTheListsAddUpToTheCatalogue)
{
    struct Lists {
        int colourType;
        int lines;
        int count;
        const char* first;
        const char* last;
    };
    const Lists lists[] = {
        {kFullColour, 0, 25, "Static-H4-V4-1-69", "Static-new-254"},
        {kFullColour, 2, 16, "Scan2-H4-V8-Z3-183", "Scan2-new-254"},
        {kFullColour, 3, 4, "Same-Scan3-0", "Scan3-new-254"},
        {kFullColour, 4, 40, "Outdoor routine P8P10-7", "Scan4-new-254"},
        {kFullColour, 5, 12, "Same-Scans-0", "Scan5-new-254"},
        {kFullColour, 6, 18, "Same-Scan6-0", "Scan6-new-254"},
        {kFullColour, 8, 38, "Outdoor routine P5P6-95", "Scan8-new-254"},
        {kFullColour, 16, 22, "Indoor routine P4P5-0", "Scan16-new-254"},
        {kFullColour, 32, 5, "Indoor routine P3P2.5-0", "Scan32-new-254"},
        {kSingleColour, 4, 12, "Same-Scan4-0", "Scan4-new-254"},
        {kSingleColour, 8, 7, "Same-Scan8-0", "Scan8-new-254"},
        {kSingleColour, 16, 3, "Same-Scan16-0", "Scan16-new-254"},
    };
    int total = 0;
    QSet<QString> distinct;
    for (const Lists& list : lists) {
        SCOPED_TRACE(testing::Message() << list.colourType << " / " << list.lines);
        const QStringList names = namesOf(list.colourType, list.lines);
        // A wrong size ends the test here, so first() and last() below are not called on an empty
        // list.
        ASSERT_EQ(names.size(), list.count);
        EXPECT_EQ(names.first(), QLatin1String(list.first));
        EXPECT_EQ(names.last(), QLatin1String(list.last));
        total += names.size();
        distinct.unite(QSet<QString>(names.begin(), names.end()));
    }
    // The rarer full-colour counts: the shared type and the custom one.
    for (int lines = 7; lines <= 31; ++lines) {
        if (lines == 8 || lines == 16)
            continue;
        const QStringList names = namesOf(kFullColour, lines);
        EXPECT_EQ(names, QStringList({QStringLiteral("Same-Scan%1-0").arg(lines), "ScanNo-new-254"})) << lines;
        total += names.size();
        distinct.unite(QSet<QString>(names.begin(), names.end()));
    }
    for (int lines : {1, 33, 64, -3}) {
        EXPECT_EQ(namesOf(kFullColour, lines), QStringList({"Same-Scan8-0", "ScanNo-new-254"})) << lines;
        EXPECT_EQ(namesOf(kSingleColour, lines), QStringList({"ScanNo-new-254"})) << lines;
        EXPECT_EQ(namesOf(7, lines), QStringList({"ScanNo-new-254"})) << "any other colour type is single";
    }
    // The fallback lists are the same for each count tried above, so they are added once: two
    // full-colour names and one single-colour name.
    total += 2 + 1;
    for (const QString& name : namesOf(kFullColour, 1) + namesOf(kSingleColour, 1))
        distinct.insert(name);

    // The table gives 202 names, the 23 rarer counts two each, 46, and the fallback lists 3, which
    // makes 251. Fewer are distinct because lists share names: ScanNo-new-254 alone is listed 25
    // times.
    EXPECT_EQ(total, 251);
    EXPECT_EQ(itemCount(), 251);
    EXPECT_EQ(distinct.size(), 222);
    EXPECT_TRUE(namesOf(kFullColour, 8).contains("Same-Scan8-0 ")) << "the 1/8 shared type has a trailing blank";
}

TEST(ScanTypeCatalogue, TheIdIsTheNumberAfterTheLastDash)
{
    // Dashes and digits earlier in the name do not count: "Scan4-H4-V8-5-Z3-128" gives 128, not 5.
    // A trailing blank is tolerated, and a name without a dash or without digits after it gives 0.
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"Scan8-H2-V16-U1-97", 97},   {"Same-Scan8-0 ", 0},       {"Static-new-254", 254},
        {"Scan4-H4-V8-5-Z3-128", 128}, {"Indoor routine P3P2.5-0", 0}, {"Outdoor routine P8P10-24", 24},
        {"Scan2-H4-V4-166", 166},     {"Same-Scans-0", 0},        {"no number", 0},
        {"Scan8-", 0},                {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scanTypeId(QString::fromLatin1(c.name)), c.id) << c.name;
}

TEST(ScanTypeCatalogue, ScanModesMapToLineCountsBothWays)
{
    const QStringList full = scanModeTexts(kFullColour);
    ASSERT_EQ(full.size(), 32);
    EXPECT_EQ(full.mid(0, 10), QStringList({"Static", "1/2", "1/3", "1/4", "1/5", "1/6", "1/8", "1/16", "1/32", "1/7"}));
    EXPECT_EQ(full.last(), "1/31");
    EXPECT_EQ(scanModeTexts(kSingleColour), QStringList({"1/4", "1/8", "1/16"}));
    EXPECT_TRUE(scanModeTexts(2).isEmpty());

    // Index and line count are not in step, since 1/7 stands at index 9 behind 1/32, so the round
    // trip is checked for all 32 entries. Static counts as 0 lines.
    for (int index = 0; index < full.size(); ++index) {
        const int lines = scanLineCount(kFullColour, index);
        EXPECT_EQ(full[index], lines == 0 ? QString("Static") : QStringLiteral("1/%1").arg(lines));
        EXPECT_EQ(scanModeIndexOfLines(kFullColour, lines), index);
    }
    // An index or line count outside the list falls back to 1/8, which is index 6 in full colour
    // and index 1 in single colour.
    EXPECT_EQ(scanLineCount(kFullColour, -1), 8);
    EXPECT_EQ(scanLineCount(kFullColour, 32), 8);
    EXPECT_EQ(scanLineCount(kSingleColour, 2), 16);
    EXPECT_EQ(scanLineCount(kSingleColour, 3), 8);
    for (int lines : {1, 33, 8})
        EXPECT_EQ(scanModeIndexOfLines(kFullColour, lines), 6) << lines;
    EXPECT_EQ(scanModeIndexOfLines(kSingleColour, 4), 0);
    EXPECT_EQ(scanModeIndexOfLines(kSingleColour, 16), 2);
    EXPECT_EQ(scanModeIndexOfLines(kSingleColour, 0), 1);
}

TEST(ScanTypeCatalogue, StoredIdsTellTheirLineCountWhereTheyCan)
{
    // An id that does not settle the line count gives -1, because 0 is already the answer for
    // static types such as 69. Ids 0 and 254 end names of many line counts.
    const struct {
        int id;
        int lines;
    } cases[] = {
        {69, 0},  {92, 0},  {1, 2},    {20, 2},   {103, 3},  {5, 4},    {157, 4},  {101, 5},   {56, 6},
        {13, 8},  {165, 8}, {45, 16},  {120, 16}, {145, 16}, {121, 32}, {123, 32}, {0, -1},   {166, -1},
        {170, -1}, {254, -1}, {255, -1}, {93, 8},  {146, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineCountOfId(c.id), c.lines) << c.id;
}
