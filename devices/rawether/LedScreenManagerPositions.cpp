// Receiving-card positions and areas: the connection list and its position
// tables, the row tables, the print-area check, the column decrement of narrower
// cards and the position blocks read back from a card.
#include "LedScreenManager.h"

#include "IDialogs.h"
#include "PointScan.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar kColumnSelect = 0x5C;
constexpr uchar kColumnMapFirst = 0x58;
constexpr int kColumnMapQuarters = 4;
// Two bytes an entry make 4092 bytes, sent as kColumnMapQuarters command blocks.
constexpr int kColumnMapEntries = 2046;
constexpr int kPositionPoints = 99;
constexpr int kSmallestPrintWidth = 64;
constexpr int kSmallestPrintHeight = 16;

enum RowTableMode { RowTableFromTables = 0, RowTableTraceOnly = 1, RowTableFromTrace = 2 };

// The end corner is the card's last column, so this is one less than its number of columns: 0 to
// 127 gives 127. Equal corners give 0, which process_column_dec passes over.
uint16_t cardWidth(const UnitBoxPositionTables& tables, int i)
{
    return uint16_t(tables.unitBoxEndTable[size_t(i)].x - tables.unitBoxStartTable[size_t(i)].x);
}

} // namespace

void LedScreenManager::addUnitBoxInfoList(QList<RecvCardPosInoListInSend> entries)
{
    if (takeConnectionList(entries))
        updatePrintSize();
}

void LedScreenManager::setSendUnitBoxList(QList<RecvCardPosInoListInSend> entries)
{
    if (!takeConnectionList(entries))
        return;
    // Only this way in also fills the entries beyond the list's cards; addUnitBoxInfoList leaves
    // that step out.
    m_positions.fillBeyond(m_unitBoxTableCount);
    updatePrintSize();
}

// Returns false for an empty list or one the tables cannot hold. m_connections and
// m_unitBoxTableCount change only after writeCards has accepted the list, so the two always
// describe the same one.
bool LedScreenManager::takeConnectionList(const QList<RecvCardPosInoListInSend>& entries)
{
    if (entries.isEmpty())
        return false;
    const int cards = m_positions.writeCards(entries);
    if (cards < 0) {
        qWarning() << "connection list refused: more receiving cards than the position tables hold";
        return false;
    }
    m_connections = entries;
    m_unitBoxTableCount = cards;
    return true;
}

void LedScreenManager::updateCalculateScreenPosition()
{
    // LoadFromFile calls this even when the file held no record, so m_current may be null.
    if (m_current)
        calculateScreenPosition(m_unitBoxes);
}

void LedScreenManager::updatePrintSize()
{
    // The width only grows here, to twice the widest card: with a widest card of 128, a width of
    // 200 becomes 256 and one of 1024 stays.
    const int widest = std::max(m_positions.bounds(m_unitBoxTableCount).widest, kNarrowestCard);
    if (2 * widest > m_printWidth)
        m_printWidth = 2 * widest;
    // One value out of range discards the whole area, position included, for the default of 1024
    // by 512 at 0,0.
    if (m_printX > kMaxPrintCoordinate || m_printY > kMaxPrintCoordinate || m_printWidth > kMaxPrintCoordinate
        || m_printWidth < kSmallestPrintWidth || m_printHeight > kMaxPrintCoordinate
        || m_printHeight < kSmallestPrintHeight)
        resetPrintArea();
}

void LedScreenManager::queueTable(uchar command, const std::array<UnitBoxPositionTables::Corner, 256>& table)
{
    static_assert(sizeof table == kCommandBlockSize, "a position table fills one command block");
    // The corners are copied as they lie in memory, so their layout is the layout of the command
    // block.
    std::memcpy(m_commandBuffer.data(), table.data(), sizeof table);
    queueCommand(command, selectedCard(), 0);
}

void LedScreenManager::setRecvCardPosition()
{
    queueTable(kStartTableCommand, m_positions.unitBoxStartTable);
    queueTable(kEndTableCommand, m_positions.unitBoxEndTable);
}

// Only stores the trace. The cards learn of it when a row table is next built and queued.
void LedScreenManager::setCustomUnitBoxPara(bool custom, QList<QPoint> points)
{
    m_customUnitBox = custom;
    m_customPoints = points;
}

void LedScreenManager::rebuildCustomScanPoint(const QList<QPoint>* points, int scan)
{
    m_customScanPoint = PointScan::customScanPoint(points, scan, m_screenColorType);
}

// Returns -1 where the mode needs a trace and has none; an unknown mode does nothing and returns
// 0. The trace-only mode rebuilds the scan point and sends nothing, while the other two end in a
// row table followed by a reload command.
int LedScreenManager::SetRowPythonTable(QList<QPoint>* points, int scan, int mode)
{
    const bool readbackApplies = m_current && m_readback.appliesTo(*m_current);
    RowPythonTable::Table table{};
    switch (mode) {
    case RowTableTraceOnly:
        if (!points)
            return -1;
        rebuildCustomScanPoint(points, scan);
        return 0;
    case RowTableFromTrace:
        if (readbackApplies) {
            table = m_readback.mReadbackRowPythonTable;
            break;
        }
        // The stored trace is needed even when the caller passes points, because the scan point is
        // built from it. A table read back from the card skips this check.
        if (m_customPoints.isEmpty())
            return -1;
        rebuildCustomScanPoint(&m_customPoints, scan);
        if (!m_customUnitBox)
            table = calu_python_line_table();
        // The configuration program always passes its trace; without one the stored trace serves.
        else
            RowPythonTable::getRowPythonTableByPointList(table, points ? *points : m_customPoints);
        break;
    // A table read back from the card goes before the custom trace here, the reverse of
    // calu_python_line_table.
    case RowTableFromTables:
        if (readbackApplies)
            table = m_readback.mReadbackRowPythonTable;
        else if (m_customUnitBox)
            RowPythonTable::getRowPythonTableByPointList(table, m_customPoints);
        else
            table = calu_python_line_table();
        break;
    default:
        return 0;
    }
    writeRowTable(table);
    queueCommand(kRowTableCommand, selectedCard(), 0);
    queueCommand(kReloadCommand, selectedCard(), 1);
    return 0;
}

// A custom trace wins over a table read back from the card, and using it switches the readback
// table off for later calls as well. With neither, the table follows the record's box type, or
// type 0 when there is no record.
RowPythonTable::Table LedScreenManager::calu_python_line_table()
{
    RowPythonTable::Table table{};
    if (m_customUnitBox) {
        m_readback.useReadbackRowPythonTab = false;
        RowPythonTable::getRowPythonTableByPointList(table, m_customPoints);
    } else if (m_current && m_readback.appliesTo(*m_current)) {
        table = m_readback.mReadbackRowPythonTable;
    } else {
        table = RowPythonTable::tableOfBoxPhonyType(m_current ? m_current->boxPhonyType : 0, m_scanPoint);
        qDebug() << "row table of" << table.size() << "entries";
    }
    return table;
}

void LedScreenManager::calu_python_line()
{
    // Queues nothing: the caller must queue the row-table command before the buffer is written
    // again.
    writeRowTable(calu_python_line_table());
}

void LedScreenManager::writeRowTable(const RowPythonTable::Table& table)
{
    static_assert(sizeof table == kCommandBlockSize, "a row table fills one command block");
    std::memcpy(m_commandBuffer.data(), table.data(), sizeof table);
}

// Reads 396 bytes, four to a point, x before y and low byte first: 80 00 40 00 in hex is (128,
// 64). A block without three equal points in a row gives an empty list.
QList<QPoint> LedScreenManager::positionPoints(const uchar* block)
{
    QList<QPoint> points;
    for (int i = 0; i < kPositionPoints; ++i)
        points.append(QPoint(block[4 * i] | block[4 * i + 1] << 8, block[4 * i + 2] | block[4 * i + 3] << 8));
    // The card pads its list by repeating the last point: three equal in a row end it.
    for (int k = 0; k + 2 < kPositionPoints; ++k) {
        if (points[k] == points[k + 1] && points[k + 1] == points[k + 2])
            return points.mid(0, k);
    }
    return {};
}

void LedScreenManager::processRecvCardStartPositon(const uchar* block)
{
    m_endPoints = positionPoints(block);
    // Emitted for each of the two blocks, so a listener can find one list new and the other still
    // from an earlier readback.
    emit readbackParaFinish();
}

void LedScreenManager::processRecvCardEndPositon(const uchar* block)
{
    m_startPoints = positionPoints(block);
    emit readbackParaFinish();
}

// Only checks and reports; neither the area nor the tables change. The card edges are inclusive:
// with m_printX 0 and a width of 256, maxX 255 passes and 256 does not. Without dialogs the text
// goes to the log.
bool LedScreenManager::checkRecvCardAreaOK()
{
    const UnitBoxPositionTables::Bounds area = m_positions.bounds(m_unitBoxTableCount);
    if (m_printX <= area.minX && m_printY <= area.minY && area.maxX < m_printX + m_printWidth
        && area.maxY < m_printY + m_printHeight)
        return true;
    const QString text = QCoreApplication::translate("LedScreenManager",
        "The starting coordinate can not be less than(%1,%2), the width and height of the load can not be "
        "greater than %3 and %4 respectively, please amend.")
                             .arg(m_printX)
                             .arg(m_printY)
                             .arg(m_printWidth)
                             .arg(m_printHeight);
    if (m_dialogs)
        m_dialogs->information(nullptr, QCoreApplication::translate("LedScreenManager", "WARAING"), text);
    else
        qWarning().noquote() << text;
    return false;
}

void LedScreenManager::process_row_dec()
{
    // Works out nothing for rows: the opening command goes alone, with the buffer as it stands.
    queueCommand(kOpenWriteCommand, selectedCard(), 0);
}

void LedScreenManager::process_column_dec()
{
    // The | 15 raises the width to the last column of a block of 16: 120 and 127 both give 127.
    const uint16_t wd = m_registerBlock.word(recv_g_para_t::kFirstAreaWidth) | 15;
    const int cards = uint16_t(m_unitBoxTableCount);
    bool narrower = false;
    for (int i = 0; i < cards && !narrower; ++i) {
        const uint16_t w = cardWidth(m_positions, i);
        // True for any width other than wd, a wider one too. Empty entries do not count.
        narrower = w != wd && w != 0;
    }
    queueCommand(kColumnCommand, selectedCard(), kColumnSelect);
    // No wait for the cards here: the transport spaces the commands it queues, and
    // a wait on this thread would only stop the pictures.
    if (!narrower) {
        queueCommand(kColumnCommand, kEveryCard, kColumnSelect);
        return;
    }
    for (int i = 0; i < cards; ++i) {
        const uint16_t w = cardWidth(m_positions, i);
        // For wd 127 and w 63 this is 3 * 64 = 192, so entries 0 to 191 map to themselves, 192 to
        // 0 and 2045 to 1853. For a wider card the value wraps: w 143 gives 65488, beyond the last
        // entry, so its whole map is the identity.
        const uint16_t dec = uint16_t(3 * (wd - w));
        if (w == 0 || dec == 0)
            continue;
        // Columns below dec read themselves; the rest start again from 0.
        for (int j = 0; j < kColumnMapEntries; ++j) {
            const uint16_t column = uint16_t(j < dec ? j : j - dec);
            m_commandBuffer[size_t(2 * j)] = uchar(column);
            m_commandBuffer[size_t(2 * j + 1)] = uchar(column >> 8);
        }
        // Each card gets its own map, addressed by its index in the position tables, so the order
        // of the tables must be the order of the cards. The last argument counts up from
        // kColumnMapFirst to tell the quarters apart.
        for (int quarter = 0; quarter < kColumnMapQuarters; ++quarter)
            sendPackage(m_commandBuffer.data() + quarter * kCommandBlockSize, kCommandBlockSize, kColumnCommand,
                uchar(i), uint(kColumnMapFirst + quarter));
    }
    // Runs after the maps are sent, because they need the old widths. From here all cards measure
    // wd, so another run finds no narrower card until the tables are filled again.
    for (int i = 0; i < cards; ++i)
        m_positions.unitBoxEndTable[size_t(i)].x = uint16_t(m_positions.unitBoxStartTable[size_t(i)].x + wd);
}
