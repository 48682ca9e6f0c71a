/*
 * Reduces a traced list of points to a scan-point record and looks for a box type of the same
 * structure. Points are first joined into runs, runs into groups; the first run sets the longest
 * run length and the first group the largest group size for all that follow. The record is then
 * filled from the groups and compared with the table entry of each type in turn. The functions for
 * managers wrap this search and differ in what they return.
 */
#include "PointScan.h"

#include "BoxPhonyTypeTable.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <cstring>

Q_LOGGING_CATEGORY(lcPointScan, "devices.pointscan", QtInfoMsg)

namespace PointScan {
namespace {

bool continuesRun(const Run& run, const QPoint& point, int firstRunLength)
{
    // A step of one column in either direction continues the run. Once the first run is closed its
    // length is the limit: after a first run of 8, a straight line of 16 points becomes two runs.
    const QPoint& last = run.last();
    return point.y() == last.y() && std::abs(point.x() - last.x()) == 1
        && (firstRunLength < 0 || run.size() < firstRunLength);
}

bool closesGroup(const Group& current, const Run& run, const QList<Group>& done)
{
    // Returning to the group's first or last row means a new group has begun: runs on rows 1, 5,
    // 1, 5 make two groups of two. The size limit separates groups that lie on other rows.
    const int row = run.first().y();
    return row == current.first().first().y() || row == current.last().first().y()
        || (!done.isEmpty() && current.size() == done.first().size());
}

bool acceptedType(int type, int searchMode)
{
    return searchMode != 2 || (type >= 105 && type <= 120);
}

bool sameStructure(const scanPoint_para& traced, const scanPoint_para& entry, bool ignoreLength)
{
    if (traced.scanCount != entry.scanCount || traced.runsPerGroup != entry.runsPerGroup
        || (!ignoreLength && traced.runLength != entry.runLength) || traced.blockHeight != entry.blockHeight)
        return false;
    // The entry's group count sets the loop. The traced count is not compared itself, only through
    // blockHeight, which is derived from it.
    for (int g = 0; g < entry.groupCount; ++g)
        for (int r = 0; r < entry.runsPerGroup; ++r)
            if (traced.runColumn[g][r] != entry.runColumn[g][r] || traced.addMode[g][r] != entry.addMode[g][r]
                || traced.runRow[g][r] != entry.runRow[g][r])
                return false;
    return true;
}

} // namespace

void splitPointsIntoRuns(const QList<QPoint>& points, QList<Run>& runs)
{
    runs.clear();
    Run current;
    int firstRunLength = -1;
    for (const QPoint& point : points) {
        if (!current.isEmpty() && !continuesRun(current, point, firstRunLength)) {
            runs.append(current);
            if (firstRunLength < 0)
                firstRunLength = current.size();
            current.clear();
        }
        current.append(point);
    }
    // The last run is still open when the points end. An empty list would give one empty run here,
    // so getBoxPhonyTypeByPointList returns before calling with one.
    runs.append(current);
}

void groupRunsIntoBlocks(const QList<Run>& runs, QList<Group>& groups)
{
    groups.clear();
    Group current;
    for (const Run& run : runs) {
        if (!current.isEmpty() && closesGroup(current, run, groups)) {
            groups.append(current);
            current.clear();
        }
        current.append(run);
    }
    groups.append(current);
}

int matchBoxPhonyType(const scanPoint_para& record, int searchMode)
{
    scanPoint_para scratch;
    std::memset(&scratch, 0, sizeof scratch);
    // For a trace of one single run the length does not count, so a line of any length can match.
    const bool ignoreLength = record.groupCount == 1 && record.runsPerGroup == 1;
    // The search goes upward, so the lowest accepted type wins when several entries share a
    // structure.
    for (int type = 0; type <= 253; ++type) {
        BoxPhonyTypeTable::getDefaultScanPara(scratch, type);
        if (sameStructure(record, scratch, ignoreLength) && acceptedType(type, searchMode))
            return type;
    }
    return kNoMatch;
}

int getBoxPhonyTypeByPointList(const QList<QPoint>* points, scanPoint_para& record, int scanCount, int searchMode)
{
    if (!points || points->isEmpty())
        return kNoMatch;

    QList<Run> runs;
    QList<Group> groups;
    splitPointsIntoRuns(*points, runs);
    groupRunsIntoBlocks(runs, groups);
    // The record has room for 16 groups of 8 runs; a larger trace is refused whole.
    if (groups.size() > scanPoint_para::kGroups || groups.first().size() > scanPoint_para::kRuns)
        return kTraceDoesNotFit;

    record.scanCount = uint8_t(scanCount);
    record.groupCount = uint8_t(groups.size());
    record.runsPerGroup = uint8_t(groups.first().size());
    record.runLength = uint8_t(runs.first().size());

    int sideBySide = 1;
    const Group& group0 = groups.first();
    for (int g = 0; g < record.groupCount; ++g) {
        const Group& group = groups[g];
        for (int r = 0; r < record.runsPerGroup; ++r) {
            // A later group can hold fewer runs than the first but not more, since closesGroup
            // ends it at that size.
            if (group.size() <= r)
                return kTraceDoesNotFit;
            const QPoint& first = group[r].first();
            // Traced points count from 1 and the record from 0: a run starting at (9, 1) gives
            // column 8, row 0.
            record.runColumn[g][r] = uint8_t(first.x() - 1);
            // 1 marks a run traced toward lower columns; a run of a single point gets 0.
            record.addMode[g][r] = first.x() > group[r].last().x() ? 1 : 0;
            record.runRow[g][r] = uint8_t(first.y() - 1);
            qCDebug(lcPointScan) << "getBoxPhonyTypeByPointList" << 5029 << "x:" << int(record.runColumn[g][r])
                                 << "y:" << int(record.runRow[g][r]) << "add mode" << int(record.addMode[g][r]);
        }
        // A group starting on the first or last row of group 0 lies beside it and adds width, not
        // height.
        const int row = group.first().first().y();
        if (g > 0 && (row == group0.first().first().y() || row == group0.last().first().y()))
            ++sideBySide;
    }

    record.groupFlagsSet = 0;
    // Two groups side by side, each of 2 runs of 8 points, on 4 scan lines give a width of 8 * 2 =
    // 16 and a height of 2 * 4 * (2 / 2) = 8.
    record.blockWidth = uint8_t(record.runLength * sideBySide);
    record.blockHeight = uint8_t(record.runsPerGroup * record.scanCount * (record.groupCount / sideBySide));
    qCDebug(lcPointScan) << "getBoxPhonyTypeByPointList" << 5053 << int(record.scanCount) << int(record.groupCount)
                         << int(record.runsPerGroup) << int(record.runLength) << int(record.blockWidth) << int(record.blockHeight);

    const int type = matchBoxPhonyType(record, searchMode);
    qCDebug(lcPointScan) << "getBoxPhonyTypeByPointList" << 5055 << type;
    return type;
}

int searchModeOf(int screenColorType)
{
    // Only the value 2 restricts the search; 3 acts as any other mode.
    return screenColorType != 0 ? 2 : 3;
}

scanPoint_para customScanPoint(const QList<QPoint>* points, int scanCount, int screenColorType)
{
    // The type found is dropped, as the record carries the trace even when no entry matches.
    // Without points the default record comes back unchanged.
    scanPoint_para record = defaultScanPointPara();
    getBoxPhonyTypeByPointList(points, record, scanCount, searchModeOf(screenColorType));
    return record;
}

int typeOfTrace(const QList<QPoint>* points, scanPoint_para& record, int scanCount, int screenColorType)
{
    // Checked here because the search answers kNoMatch for missing points, which callers of this
    // function could not tell from a valid trace of unknown type.
    if (!points || points->isEmpty())
        return kTraceDoesNotFit;
    const int type = getBoxPhonyTypeByPointList(points, record, scanCount, searchModeOf(screenColorType));
    return type < 0 ? kTraceDoesNotFit : type;
}

} // namespace PointScan
