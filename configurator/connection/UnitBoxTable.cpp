/*
 * Keeps the records in the order they were added, next to a flat array that gives each grid cell
 * the index of its record or -1. An append only has to enter the new last record, while a removal
 * shifts later indexes and so rebuilds the array. Look-ups by cell and the walk that sets
 * positions read the array, so it must be up to date before they run.
 */
#include "UnitBoxTable.h"

void UnitBoxTable::setGridSize(int columns, int rows)
{
    m_columns = qMax(columns, 0);
    m_rows = qMax(rows, 0);
    rebuildIndex();
}

int UnitBoxTable::cellIndex(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return -1;
    // With 4 columns, column 1 of row 2 is 9. Without the range check above, column 4 of row 0
    // would pass for column 0 of row 1.
    return row * m_columns + column;
}

int UnitBoxTable::recordAt(int column, int row) const
{
    const int cell = cellIndex(column, row);
    return cell < 0 ? -1 : m_cells.at(cell);
}

void UnitBoxTable::indexRecord(int index)
{
    const UnitBoxTableInfo& record = m_records.at(index);
    const int cell = cellIndex(record.tableX, record.tableY);
    // The first record keeps the cell only because indexes are entered in ascending order.
    if (cell >= 0 && m_cells.at(cell) < 0)
        m_cells[cell] = index;
}

void UnitBoxTable::rebuildIndex()
{
    m_cells.fill(-1, m_columns * m_rows);
    for (int i = 0; i < m_records.size(); ++i)
        indexRecord(i);
}

void UnitBoxTable::append(const UnitBoxTableInfo& record)
{
    m_records.append(record);
    indexRecord(m_records.size() - 1);
}

void UnitBoxTable::removeAt(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    m_records.removeAt(index);
    rebuildIndex();
}

void UnitBoxTable::clear()
{
    m_records.clear();
    rebuildIndex();
}

int UnitBoxTable::nextBoxNumber(int sendNum, int portNum) const
{
    // Searched from the back, because the port's latest record carries the number to continue.
    for (int i = m_records.size() - 1; i >= 0; --i) {
        const UnitBoxTableInfo& record = m_records.at(i);
        if (record.sendNum == sendNum && record.portNum == portNum)
            return record.num + 1;
    }
    return 0;
}

void UnitBoxTable::recalculatePositions()
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Rows run downwards and columns to the right, so the left and upper neighbours
            // already have their new starts. Widths of 64, 32 and 64 in one row give starts of 0,
            // 64 and 96.
            const int index = recordAt(column, row);
            if (index < 0)
                continue;
            const int left = recordAt(column - 1, row);
            const int above = recordAt(column, row - 1);
            UnitBoxTableInfo& record = m_records[index];
            record.startX = left < 0 ? 0 : m_records.at(left).startX + m_records.at(left).width;
            record.startY = above < 0 ? 0 : m_records.at(above).startY + m_records.at(above).height;
        }
    }
}
