#pragma once

#include "UnitBoxTableInfo.h"

#include <QList>
#include <QVector>

#include <algorithm>

// The assigned cells of a standard connection grid in assignment (cable) order,
// with an index from cell to record rebuilt whenever the list or the grid size
// changes, so a look-up by cell costs the same on a 99 x 99 grid as on a small
// one. Where two records name one cell, the first in the list wins. Records
// outside the grid (read from a file) stay in the list but no cell finds them.
class UnitBoxTable {
public:
    void setGridSize(int columns, int rows);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    const QList<UnitBoxTableInfo>& records() const { return m_records; }
    int size() const { return m_records.size(); }
    // A record's cell (tableX, tableY) must not be changed through this.
    UnitBoxTableInfo& operator[](int index) { return m_records[index]; }

    // Index of the cell's record, -1 when the cell is unassigned or outside the grid.
    int recordAt(int column, int row) const;

    void append(const UnitBoxTableInfo& record);
    void removeAt(int index);
    template <typename Predicate>
    void removeIf(Predicate predicate)
    {
        const int before = m_records.size();
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(), predicate), m_records.end());
        if (m_records.size() != before)
            rebuildIndex();
    }
    void clear();

    // The number after the last record of the sending card and port, 0 for the first.
    int nextBoxNumber(int sendNum, int portNum) const;

    // Walks the grid by rows from the top and by columns from the left: every
    // record starts where the record to its left (above) ends, or at 0 after a
    // gap or at the edge, so positions run on along rows and columns.
    void recalculatePositions();

private:
    int cellIndex(int column, int row) const;
    void rebuildIndex();
    void indexRecord(int index);

    QList<UnitBoxTableInfo> m_records;
    QVector<int> m_cells; // row by row, the first record of each cell or -1
    int m_columns = 0;
    int m_rows = 0;
};
