/*
 * Builds the receiving-card lists per sending card and port from the assigned cells, and measures
 * the rectangle each port covers. calcUnitBoxInfoList drives it: it adds the screen offset to the
 * boxes, merges them with the earlier screens' lists, measures the areas into m_portMapShipList,
 * and then rewrites the positions for the caller. The insert and extract counts must be copied
 * from the form before the areas and shifts that use them. The coordinate slots run the whole
 * build again and compare the stored areas with the PC screen.
 */
#include "StandardConnectSetting.h"

#include "CentralHub.h"
#include "IDialogs.h"
#include "SendCardInfo.h"
#include "UnitBoxInfoLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QSpinBox>

#include <algorithm>
#include <vector>

// The build: the grid's cells as receiving-card lists per sending card and port
// and the area each port feeds, and the checks of that area against the PC screen.

namespace {

// Distinct starts of the grid's boxes from the grid's first up to (not
// including) the entry's first: the columns or rows that lie before the entry.
int linesBefore(const QList<RecvCardPosInfo>& grid, int gridFirst, int entryFirst, int RecvCardPosInfo::*start)
{
    // A set, because boxes stacked in one column share a start and count once: starts 0, 0, 128
    // and 256 before an entry at 256 give 2.
    QSet<int> starts;
    for (const RecvCardPosInfo& box : grid)
        if (box.*start >= gridFirst && box.*start < entryFirst)
            starts.insert(box.*start);
    return starts.size();
}

// The far edge of the entry's area along one axis, with each box's own
// insert (shrinks) or extract (grows) amount.
int farEdge(const QList<RecvCardPosInfo>& cards, int RecvCardPosInfo::*start, int RecvCardPosInfo::*size,
            int RecvCardPosInfo::*mode, int RecvCardPosInfo::*amount)
{
    // A box at 128 of width 128 with amount 2 ends at 258 for mode 1 and at 254 for mode 0.
    const auto shifted = [&](const RecvCardPosInfo& box) {
        const int end = box.*start + box.*size;
        return box.*mode == 1 ? end + box.*amount : end - box.*amount;
    };
    // The list must not be empty, as first() needs an element; calcUnitBoxInfoList skips empty
    // entries before asking for an area.
    int edge = shifted(cards.first());
    for (const RecvCardPosInfo& box : cards)
        if (box.*start + box.*size > edge)
            edge = shifted(box);
    return edge;
}

// Moves every box of the entry towards (insert) or away from (extract) the
// entry's first line by amount per line passed, counting the boxes on the same
// cross line between the first line and the box, as the entry stood before.
void shiftLines(QList<RecvCardPosInfo>& cards, int RecvCardPosInfo::*along, int RecvCardPosInfo::*across,
                int amount, bool extract)
{
    if (cards.isEmpty())
        return;
    int first = cards.first().*along;
    for (const RecvCardPosInfo& box : cards)
        first = std::min(first, box.*along);
    // The starts are copied before any box moves, so a box moved early in the loop doesn't alter
    // the count for a later one.
    QHash<int, std::vector<int>> startsByLine;
    for (const RecvCardPosInfo& box : cards)
        startsByLine[box.*across].push_back(box.*along);
    for (auto& starts : startsByLine)
        std::sort(starts.begin(), starts.end());
    for (RecvCardPosInfo& box : cards) {
        if (box.*along == first)
            continue;
        const std::vector<int>& starts = startsByLine.value(box.*across);
        const auto upTo = [&](int value) { return std::upper_bound(starts.begin(), starts.end(), value); };
        // Starts 0, 128 and 256 on one line pass 0, 1 and 2 boxes: with amount 2 an insert gives
        // 0, 126 and 252, an extract 0, 130 and 260. A line that begins past the common first
        // still counts its own first box.
        const int passed = int(upTo(box.*along) - upTo(first));
        box.*along += (extract ? amount : -amount) * passed;
    }
}

} // namespace

StandardConnectSetting::InsertOrExtract StandardConnectSetting::insertOrExtract() const
{
    // While the option is off the defaults go out, so boxes carry mode 0 and amount 0 whatever the
    // spin boxes hold.
    InsertOrExtract shift;
    if (!m_ui.checkBox_insertOrextract->isChecked())
        return shift;
    shift.enabled = true;
    shift.column = m_ui.comboBox_insertColumn->currentIndex();
    shift.columnCount = m_ui.spinBox_columnCount->value();
    shift.row = m_ui.comboBox_insertRow->currentIndex();
    shift.rowCount = m_ui.spinBox_rowCount->value();
    return shift;
}

QList<RecvCardPosInfo> StandardConnectSetting::gridBoxes(const InsertOrExtract& shift) const
{
    QList<RecvCardPosInfo> boxes;
    for (const UnitBoxTableInfo& record : m_unitBoxTableList.records()) {
        if (record.isBlank)
            continue;
        RecvCardPosInfo box;
        box.num = record.num;
        box.sendNum = record.sendNum;
        box.portNum = record.portNum;
        box.startX = record.startX;
        box.startY = record.startY;
        box.width = record.width;
        box.height = record.height;
        // The settings travel with each box because farEdge reads them per box, also for boxes
        // that came from earlier screens.
        box.insertColumn = shift.column;
        box.insertColCount = shift.columnCount;
        box.insertRow = shift.row;
        box.insertRowCount = shift.rowCount;
        boxes.append(box);
    }
    return boxes;
}

QList<RecvCardPosInoListInSend> StandardConnectSetting::calcUnitBoxInfoList()
{
    m_unitBoxTableList.recalculatePositions();
    const InsertOrExtract shift = insertOrExtract();
    QList<RecvCardPosInfo> grid = gridBoxes(shift);
    m_ownUnitBoxInfoList.clear();
    const int offsetX = m_ui.editX->value();
    const int offsetY = m_ui.editY->value();
    // The merge goes into a copy, which leaves m_preUnitBoxInfoList as it is, so the build can be
    // repeated.
    QList<RecvCardPosInoListInSend> merged = m_preUnitBoxInfoList;

    // The offset is written into grid itself, because portArea compares this list with the merged
    // entries and both need the same coordinates.
    for (RecvCardPosInfo& box : grid) {
        box.screenNum = m_screenIndex;
        box.startX += offsetX;
        box.startY += offsetY;
        appendInChain(m_ownUnitBoxInfoList, m_preUnitBoxInfoList, box);
    }
    mergeUnitBoxInfoLists(merged, m_ownUnitBoxInfoList);

    m_insertColCount = m_ui.spinBox_columnCount->value();
    m_insertRowCount = m_ui.spinBox_rowCount->value();

    // Without a sending-card list the areas of the previous build stay. With one, entries whose
    // sendNum matches no card_addr are still returned but get no area.
    if (m_sendCardList) {
        m_portMapShipList.clear();
        for (const SendCardInfo* card : *m_sendCardList)
            for (const RecvCardPosInoListInSend& entry : merged)
                if (entry.sendNum == card->card_addr && !entry.recvCardList.isEmpty())
                    m_portMapShipList.append(portArea(entry, grid));
    }

    // Has to come after the areas, which are measured from the positions that include the offset.
    makePositionsRelative(merged);
    if (shift.enabled)
        shiftWithinPorts(merged);
    return merged;
}

SendCardPortShip StandardConnectSetting::portArea(const RecvCardPosInoListInSend& entry,
                                                  const QList<RecvCardPosInfo>& grid) const
{
    int left = getMinStartX(entry.recvCardList);
    int top = getMinStartY(entry.recvCardList);
    if (m_ui.checkBox_insertOrextract->isChecked()) {
        // An entry at 256 with two columns before it and an insert of 4 gets its left edge at 256
        // - 2 * 4 = 248; an extract gives 264.
        const int columnsBefore = linesBefore(grid, getMinStartX(grid), left, &RecvCardPosInfo::startX);
        const int rowsBefore = linesBefore(grid, getMinStartY(grid), top, &RecvCardPosInfo::startY);
        const int columnSign = m_ui.comboBox_insertColumn->currentIndex() == 0 ? -1 : 1;
        const int rowSign = m_ui.comboBox_insertRow->currentIndex() == 0 ? -1 : 1;
        if (m_insertColCount > 0)
            left += columnSign * m_insertColCount * columnsBefore;
        if (m_insertRowCount > 0)
            top += rowSign * m_insertRowCount * rowsBefore;
    }
    const int right = farEdge(entry.recvCardList, &RecvCardPosInfo::startX, &RecvCardPosInfo::width,
                              &RecvCardPosInfo::insertColumn, &RecvCardPosInfo::insertColCount);
    const int bottom = farEdge(entry.recvCardList, &RecvCardPosInfo::startY, &RecvCardPosInfo::height,
                               &RecvCardPosInfo::insertRow, &RecvCardPosInfo::insertRowCount);
    return portShipOf(entry, QPoint(left, top), QPoint(right - left, bottom - top));
}

void StandardConnectSetting::shiftWithinPorts(QList<RecvCardPosInoListInSend>& groups) const
{
    const bool extractColumns = m_ui.comboBox_insertColumn->currentIndex() == 1;
    const bool extractRows = m_ui.comboBox_insertRow->currentIndex() == 1;
    for (RecvCardPosInoListInSend& entry : groups) {
        // Columns go first, and the row pass groups boxes by the startX this pass leaves, so
        // swapping the two can change which boxes count as one column.
        if (m_insertColCount > 0)
            shiftLines(entry.recvCardList, &RecvCardPosInfo::startX, &RecvCardPosInfo::startY, m_insertColCount,
                       extractColumns);
        if (m_insertRowCount > 0)
            shiftLines(entry.recvCardList, &RecvCardPosInfo::startY, &RecvCardPosInfo::startX, m_insertRowCount,
                       extractRows);
    }
}

void StandardConnectSetting::slotXEditfinish()
{
    checkScreenSize(true);
}

void StandardConnectSetting::slotYEditfinish()
{
    checkScreenSize(false);
}

// The offset is in the area's start already (the build adds it), so it counts once.
void StandardConnectSetting::checkScreenSize(bool horizontal)
{
    calcUnitBoxInfoList();
    if (!m_sendCardList)
        return;
    const QString spaces(124, QLatin1Char(' '));
    const QString text = horizontal ? "The display width exceeds the width of the PC screen," + spaces
                                          + "please change the x coordinates to the appropriate value!"
                                    : "The display height exceeds the height of the PC screen," + spaces
                                          + "please change the Y coordinates to the appropriate value!";
    // The areas come from the merged lists, so ports of earlier screens are checked too, and each
    // area past the limit opens its own message.
    for (const SendCardPortShip& area : m_portMapShipList) {
        const QPoint start = area.portPosMap.value(area.portNum);
        const QPoint size = area.portSizeMap.value(area.portNum);
        const int end = horizontal ? start.x() + size.x() : start.y() + size.y();
        for (const SendCardInfo* card : *m_sendCardList) {
            if (card->card_addr != area.sendNum)
                continue;
            const int limit = horizontal ? card->pc_screen_width : card->pc_screen_height;
            // Ending exactly on the limit passes: at a width of 1920, 1792 + 128 is accepted,
            // while 1800 + 128 = 1928 is reported.
            if (end > limit)
                CentralHub::instance()->dialogs().information(nullptr, QStringLiteral("Zerur"), text);
        }
    }
}
