/*
 * Works out which of the 512 read addresses goes to each place of the output sequence. One dealing
 * loop lays the addresses out in rows, and two fillers keep that layout either flat or as separate
 * rows. The record path counts the rows, divides the run rows by the scan count and replays the
 * runs over the flat layout, one block further on each pass. The trace path groups the points by y
 * and looks up the separate rows. Both paths repeat until 512 entries are counted or a pass places
 * nothing.
 */
#include "RowPythonTable.h"

#include "BoxPhonyTypeTable.h"
#include "ScanLineCount.h"

#include <algorithm>

namespace RowPythonTable {
namespace {

constexpr int kBlock = 16;

// Deals the addresses 0 .. total - 1 block by block and hands each to place(row, column, address).
template <typename Place>
void dealReadAddresses(int total, int rows, Place place)
{
    rows = std::max(rows, 1);
    int column = 0;
    int row = 0;
    int blockStart = 0;
    for (int address = 0; address < total; ++address) {
        // A block is full when the column reaches a multiple of 16. The next block takes the same
        // columns of the next row or, after the last row, the following 16 columns of row 0. With
        // 4 rows, address 16 lands in row 1, column 0, and address 64 in row 0, column 16.
        if (column != 0 && column % kBlock == 0) {
            if (row + 1 < rows) {
                ++row;
                column = blockStart;
            } else {
                blockStart += kBlock;
                column = blockStart;
                row = 0;
            }
        }
        place(row, column, uint16_t(address));
        ++column;
    }
}

int groupsOf(const scanPoint_para& record)
{
    return std::min<int>(record.groupCount, scanPoint_para::kGroups);
}

int runsOf(const scanPoint_para& record)
{
    return std::min<int>(record.runsPerGroup, scanPoint_para::kRuns);
}

} // namespace

std::vector<uint16_t> fill_read_addr(int total, int rows)
{
    std::vector<uint16_t> table(size_t(std::max(total, 0)), 0);
    const int rowLength = total / std::max(rows, 1);
    dealReadAddresses(total, rows, [&](int row, int column, uint16_t address) {
        // With total 512 and 3 rows, a row is 170 entries long but row 0 is dealt 11 blocks, or
        // 176 columns. Its column 170 is index 170, where row 1 starts, so address 490 replaces
        // the 16 put there earlier.
        const int index = rowLength * row + column;
        if (index < total)
            table[size_t(index)] = address;
    });
    return table;
}

std::vector<std::vector<uint16_t>> fill_read_addr_rows(int total, int rows)
{
    rows = std::max(rows, 1);
    const int rowLength = total / rows;
    std::vector<std::vector<uint16_t>> table(size_t(rows), std::vector<uint16_t>(size_t(rowLength), 0));
    dealReadAddresses(total, rows, [&](int row, int column, uint16_t address) {
        if (column < rowLength)
            table[size_t(row)][size_t(column)] = address;
    });
    return table;
}

int calu_row_per_col_data(const scanPoint_para& record)
{
    if (record.groupCount == 1)
        return std::max(runsOf(record), 1);
    return std::max<int>(countScanLines(record), 1);
}

void relocation_y(scanPoint_para& record)
{
    const int divisor = record.scanCount == 0 ? 1 : record.scanCount;
    for (int g = 0; g < groupsOf(record); ++g)
        for (int j = 0; j < runsOf(record); ++j)
            record.runRow[g][j] = uint8_t(record.runRow[g][j] / divisor);
}

uint8_t calu_ht_def(uint8_t v)
{
    if (v > 32)
        return 0;
    uint8_t bits = 0;
    // For 5, the powers 1, 2 and 4 are below it and 8 is not, so the result is 3.
    while ((1 << bits) < v)
        ++bits;
    return bits;
}

uint8_t calu_sm_def(uint8_t v)
{
    return calu_ht_def(v);
}

uint8_t calu_tb_def(uint8_t v)
{
    return calu_ht_def(v);
}

Table calu_python_line(const scanPoint_para& source)
{
    scanPoint_para record = source;
    Table out{};
    // The rows are counted before relocation_y divides them: with scan count 4, rows 0 and 1 are
    // different here but both become 0 afterwards.
    const int rows = calu_row_per_col_data(record);
    const int rowLength = kEntries / rows;
    const std::vector<uint16_t> addresses = fill_read_addr(kEntries, rows);
    relocation_y(record);

    // The rows lie one after another: a column past a row's end reads on into the next row.
    auto addressAt = [&](int row, int column) -> uint16_t {
        const int index = rowLength * row + column;
        return index < kEntries ? addresses[size_t(index)] : 0;
    };
    int written = 0;
    uint16_t base = 0;
    // With the default record there is one row of 512, one run of 8 and a block width of 8. Pass 0
    // takes columns 0 to 7, pass 1 columns 8 to 15, and after 64 passes entry i holds address i.
    while (written < kEntries) {
        const int before = written;
        for (int g = 0; g < groupsOf(record); ++g) {
            for (int j = 0; j < runsOf(record); ++j) {
                uint16_t column = uint16_t(record.runColumn[g][j] + base);
                const int row = record.runRow[g][j];
                for (int n = 0; n < record.runLength; ++n) {
                    out[size_t(written++)] = addressAt(row, column);
                    if (written == kEntries)
                        return out;
                    // A run towards lower columns stays at column 0 once there instead of wrapping
                    // round to 65535.
                    if (record.addMode[g][j] == 1)
                        column = column == 0 ? 0 : uint16_t(column - 1);
                    else
                        ++column;
                }
            }
        }
        // A run length, run count or group count of 0 would otherwise loop for ever.
        if (written == before)
            break;
        base = uint16_t(base + record.blockWidth);
    }
    return out;
}

Table tableOfBoxPhonyType(int type, const scanPoint_para& mainRecord)
{
    return calu_python_line(BoxPhonyTypeTable::scanRecordOf(type, mainRecord));
}

bool getRowPythonTableByPointList(Table& out, const QList<QPoint>& points)
{
    if (points.isEmpty())
        return false;
    QList<QList<QPoint>> traceRows;
    for (int i = 0; i < points.size(); ++i) {
        // A trace row ends wherever y changes, so a y the trace returns to later gets another
        // trace row, while rowsByY holds each y once.
        if (i == 0 || points.at(i).y() != points.at(i - 1).y())
            traceRows.append(QList<QPoint>());
        traceRows.last().append(points.at(i));
    }
    QList<QList<QPoint>> rowsByY;
    for (const QPoint& point : points) {
        auto row = std::find_if(rowsByY.begin(), rowsByY.end(),
                                [&](const QList<QPoint>& r) { return r.first().y() == point.y(); });
        if (row == rowsByY.end())
            rowsByY.append(QList<QPoint>{point});
        else
            row->append(point);
    }
    std::stable_sort(rowsByY.begin(), rowsByY.end(),
                     [](const QList<QPoint>& a, const QList<QPoint>& b) { return a.first().y() < b.first().y(); });

    const int rows = rowsByY.size();
    const int rowLength = kEntries / rows;
    const std::vector<std::vector<uint16_t>> addresses = fill_read_addr_rows(kEntries, rows);

    int count = 0;
    int base = 0;
    for (int pass = 0;; ++pass) {
        const int before = count;
        for (const QList<QPoint>& traceRow : qAsConst(traceRows)) {
            for (const QPoint& point : traceRow) {
                // Every point lies in the row of its own y, so the look-up always finds it.
                const int rowIndex = int(std::find_if(rowsByY.cbegin(), rowsByY.cend(),
                                                      [&](const QList<QPoint>& r) { return r.contains(point); })
                                         - rowsByY.cbegin());
                const QList<QPoint>& row = rowsByY.at(rowIndex);
                // The column follows the order of tracing, the place in out follows x. A single
                // row traced at x 2, 1, 0 puts address 0 in out[2], 1 in out[1] and 2 in out[0];
                // the next pass goes on with column 3 and base 3.
                const int column = row.indexOf(point) + pass * row.size();
                if (column >= rowLength)
                    continue;
                const int left = int(std::count_if(traceRow.cbegin(), traceRow.cend(),
                                                   [&](const QPoint& p) { return p.x() < point.x(); }));
                if (base + left < kEntries)
                    out[size_t(base + left)] = addresses[size_t(rowIndex)][size_t(column)];
                if (++count == kEntries)
                    return true;
            }
            base = count;
        }
        // A pass that places nothing means the rows are used up: the trace cannot fill more.
        if (count == before)
            return true;
    }
}

} // namespace RowPythonTable
