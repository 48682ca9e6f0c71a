// Row tables: from the operator's traced points, from a table read back from a
// card, or from a scan-point record; and the scan geometry of a receiving card.
#include "TransmitterDeck.h"

#include "PointScan.h"
#include "SendCardCodes.h"
#include "UnitBoxScanGeometry.h"

#include <QtEndian>

using namespace SendCardCodes;

namespace {

// Chooses a row table and queues it for the sending cards. appendRowPythonTable picks the source
// by mode: the operator's points, a table read back from a card, or one calculated from the scan
// record; appendRowTable then builds the payload. SetRowPythonTable does the same and also emits
// signalSendPagea when something was queued. The custom points and their scan record are shared
// with the register block, so a change here affects the next build of that block too.
constexpr uchar kApplyRowTable = 4;
constexpr uchar kNoTable = 3;
constexpr int kSendTable = 2;
constexpr int kWithParameters = 1;
constexpr int kTableHeader = 2;

} // namespace

int TransmitterDeck::SetRowPythonTable(QList<QPoint>* points, int scan, int mode)
{
    if (appendRowPythonTable(points, scan, mode))
        emit signalSendPagea(0, 1);
    return 0;
}

// Returns true when frames were queued. Other modes than the two named only rebuild the custom
// scan record and return false, so the caller emits nothing.
bool TransmitterDeck::appendRowPythonTable(QList<QPoint>* points, int scan, int mode)
{
    if (mode == kSendTable) {
        RowPythonTable::Table table{};
        if (m_customUnitBox) {
            rebuildCustomScanPoint(points, scan);
            // A traced unit box replaces the read-back table as the source.
            m_readback.useReadbackRowPythonTab = false;
            getRowPythonTableByPointList(table, &m_customPoints);
        } else {
            table = selectedRowTable();
        }
        // Goes to the selected sending card and is followed by apply frames; the other mode
        // addresses each card in the list and adds none.
        appendRowTable(kTableFollows, table, m_sendSelect.sendCardIndex);
        appendApplyFrames(kApplyRowTable);
        return true;
    }
    if (mode == kWithParameters && !points) {
        appendRowTableToEveryCard(kNoTable, RowPythonTable::Table{});
        return true;
    }
    rebuildCustomScanPoint(points, scan);
    if (mode != kWithParameters)
        return false;
    // The table of the trace given: a newly traced unit box is sent before the
    // manager's own trace is replaced.
    RowPythonTable::Table table{};
    getRowPythonTableByPointList(table, points);
    appendRowTableToEveryCard(kTableFollows, table);
    return true;
}

bool TransmitterDeck::readbackRowTableApplies() const
{
    return m_current && m_readback.appliesTo(*m_current);
}

scanPoint_para TransmitterDeck::scanRecordOfCurrentType() const
{
    return BoxPhonyTypeTable::scanRecordOf(m_current ? m_current->boxPhonyType : 0, m_scanPoint);
}

RowPythonTable::Table TransmitterDeck::selectedRowTable()
{
    // The read-back table wins while it fits the current record; otherwise the table is
    // calculated.
    if (readbackRowTableApplies())
        return m_readback.mReadbackRowPythonTable;
    return RowPythonTable::calu_python_line(scanRecordOfCurrentType());
}

void TransmitterDeck::rebuildCustomScanPoint(const QList<QPoint>* points, int scan)
{
    m_customScanPoint = PointScan::customScanPoint(points, scan, m_screenColorType);
}

void TransmitterDeck::appendRowTableToEveryCard(uchar kind, const RowPythonTable::Table& table)
{
    if (!m_sendCards)
        return;
    for (const SendCardInfo* card : qAsConst(*m_sendCards))
        appendRowTable(kind, table, card->card_addr);
}

int TransmitterDeck::appendRowTable(uchar kind, const RowPythonTable::Table& table, int sendCard)
{
    m_payload.fill(0);
    m_payload[0] = kind;
    m_payload[1] = kind == kTableFollows ? 1 : 0;
    // Entry i goes to bytes 2 + 2 * i, low byte first: entry 3 with the value 0x0102 puts 02 in
    // byte 8 and 01 in byte 9.
    for (size_t i = 0; i < table.size(); ++i)
        qToLittleEndian<quint16>(table[i], &m_payload[kTableHeader + 2 * i]);
    // The length is the same without a table; the entries are then those of the zeroed table
    // passed in.
    const int length = kTableHeader + int(sizeof table);
    return appendFrame(kRowTable, m_payload.data(), length, sendCard, kEveryPort, CmdPackage::kEveryRecvCard);
}

void TransmitterDeck::setCustomUnitBoxPara(bool custom, QList<QPoint> points)
{
    m_customUnitBox = custom;
    m_customPoints = points;
}

bool TransmitterDeck::getRowPythonTableByPointList(RowPythonTable::Table& out, const QList<QPoint>* points) const
{
    // With null points out stays untouched, which is why the callers start from a zeroed table.
    return points && RowPythonTable::getRowPythonTableByPointList(out, *points);
}

void TransmitterDeck::calculateBoxAddrHeight(UnitBoxPara* record) const
{
    if (record)
        UnitBoxScanGeometry::calculateBoxAddrHeight(*record, m_scanPoint, m_brokenLineCount);
}

void TransmitterDeck::calculateOffset(UnitBoxPara* record, int mode) const
{
    if (record)
        UnitBoxScanGeometry::calculateOffset(*record, mode, m_scanPoint, m_brokenLineCount);
}
