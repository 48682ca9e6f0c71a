/*
 * Supplies the port-type and scan-mode lists and converts between a scan-mode item, its text and a
 * record's boxModuleHeight. The list built by scanModes and the arithmetic in
 * scanModeOfModuleHeight share the constants below and must agree on item positions. Item 0 is
 * Static, items 1 to 4 are the first scan modes, and items 5 to 67 run from 1/2 to 1/64.
 */
#include "GuideModuleLists.h"

#include <iterator>

namespace GuideModuleLists {

namespace {

// These four counts come up again in the run from 1/2, so their texts stand in the list twice.
constexpr int kFirstScanModes[] = {4, 8, 16, 32};
constexpr int kFirstRunScanMode = 5; // "1/2", where the run of every scan count starts
constexpr int kLargestScanCount = 64;

} // namespace

// colorKind indexes kWords unchecked, so it must be 0 to 3 and the words must keep the order of
// ColorKind. Row {Full, "75B", 2} gives "Full-75B".
QString PortTypeEntry::comboText() const
{
    static const char* const kWords[] = {"Virtual", "Single", "Double", "Full"};
    return QLatin1String(kWords[colorKind]) + QLatin1Char('-') + portName;
}

// The table is built on the first call and the reference stays valid afterwards. The header's
// first-port constants name rows 0 (Full-75) and 3 (Double-12) by position, so a row inserted
// above them would shift what they pick.
const QVector<PortTypeEntry>& portTypes()
{
    // In the order the list shows them, repeats included.
    static const QVector<PortTypeEntry> table{
        {Full, "75", 2}, {Full, "75B", 2}, {Double, "08", 2}, {Double, "12", 1}, {Double, "02", 1}, {Double, "03", 2},
        {Double, "04", 1}, {Double, "05", 1}, {Double, "06", 1}, {Double, "07", 1}, {Double, "08", 2}, {Full, "08", 1},
        {Double, "09", 2}, {Double, "10", 2}, {Double, "11", 2}, {Double, "12", 1}, {Double, "13", 2}, {Double, "14", 2},
        {Double, "15", 2}, {Double, "16", 2}, {Double, "18", 2}, {Double, "19", 1}, {Double, "20", 1}, {Double, "21", 2},
        {Double, "22", 2}, {Double, "23", 2}, {Double, "24", 1}, {Double, "25", 2}, {Double, "26", 2}, {Double, "27", 1},
        {Double, "28", 1}, {Double, "29", 8}, {Double, "30", 4}, {Double, "31", 4}, {Double, "32", 2}, {Double, "33", 4},
        {Double, "34", 2}, {Double, "35", 2}, {Full, "36", 1}, {Full, "37", 1}, {Full, "38", 2}, {Full, "39", 2},
        {Virtual, "40", 2}, {Full, "41", 2}, {Virtual, "42", 1}, {Single, "43", 3}, {Full, "44", 2}, {Full, "45", 2},
        {Full, "46", 2}, {Full, "47", 2}, {Full, "48", 1}, {Full, "49", 1}, {Full, "50", 2}, {Virtual, "51", 2},
        {Full, "52", 1}, {Double, "53", 2}, {Double, "55", 2}, {Full, "56", 2}, {Virtual, "57", 8}, {Full, "58", 2},
        {Double, "59", 1}, {Full, "60", 2}, {Virtual, "62", 2}, {Double, "63", 1}, {Virtual, "64", 8}, {Full, "66", 2},
        {Double, "67", 4}, {Double, "68", 1}, {Double, "69", 2}, {Full, "70", 2}, {Full, "71", 2}, {Full, "72", 2},
        {Full, "73", 4}, {Full, "75", 2}, {Full, "75B", 2}, {Double, "76", 2}, {Double, "78", 4}, {Double, "79", 1},
        {Double, "80", 2}, {Double, "81", 4}, {Full, "82", 1}, {Full, "83", 2}, {Full, "84", 1}, {Full, "85", 1},
        {Full, "86", 1}, {Full, "88", 1}, {Full, "89", 2}, {Full, "90", 2}, {Full, "92", 2}, {Double, "93", 2},
        {Full, "94", 4}, {Full, "94A", 4}, {Full, "95", 4}, {Full, "96", 1}, {Full, "97", 1}, {Virtual, "98", 2},
        {Full, "99", 4}, {Full, "100", 2}, {Single, "101", 1}, {Full, "102", 4}, {Full, "103", 1}, {Full, "104", 1},
        {Virtual, "105", 1}, {Full, "106", 1}, {Full, "107", 1}, {Full, "108", 2}, {Full, "109", 2}, {Full, "110", 2},
        {Full, "111", 4}, {Double, "112", 4}, {Full, "113", 1}, {Full, "114", 1}, {Full, "115", 1}, {Full, "116", 16},
        {Full, "117", 4}, {Full, "118", 2}, {Full, "119", 2}, {Virtual, "120", 2}, {Virtual, "121", 2},
        {Virtual, "122", 4}, {Virtual, "123", 2}, {Full, "124", 1}, {Full, "125", 1}, {Full, "127", 4}, {Full, "131", 1},
        {Full, "132", 2}
    };
    return table;
}

QStringList scanModes()
{
    QStringList items{QStringLiteral("Static")};
    for (int count : kFirstScanModes)
        items << QStringLiteral("1/%1").arg(count);
    for (int count = 2; count <= kLargestScanCount; ++count)
        items << QStringLiteral("1/%1").arg(count);
    return items;
}

int scanModeOfModuleHeight(int boxModuleHeight)
{
    // Height 0 means Static, and a height of 64 or more would need a scan count beyond the list,
    // so it also falls back to Static.
    if (boxModuleHeight == 0 || boxModuleHeight >= kLargestScanCount)
        return 0;
    const int scanCount = boxModuleHeight + 1;
    // The short list is searched first, so a count that appears twice gets its earlier item:
    // height 15 is count 16, which is item 3.
    for (int item = 0; item < int(std::size(kFirstScanModes)); ++item)
        if (kFirstScanModes[item] == scanCount)
            return item + 1;
    // The run begins with count 2, hence the subtraction: height 4 is count 5 and gives 5 + 5 - 2
    // = 8, the item "1/5".
    return kFirstRunScanMode + scanCount - 2;
}

int scanCountOf(const QString& scanModeText)
{
    // "1/16" gives 16. Text after the slash that is not a number gives 0 as well, since toInt
    // returns 0 when it fails.
    const int slash = scanModeText.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : scanModeText.mid(slash + 1).toInt();
}

} // namespace GuideModuleLists
