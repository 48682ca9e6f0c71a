#pragma once

#include <QHash>
#include <QRect>
#include <QVector>

// Finds the merged area that holds a cell among many: every area is filed under
// the few nodes of a tree over the sheet's rows that together cover its rows, so
// that a look-up walks one path of that tree, not every area. Areas on the same
// rows do not overlap in a sound sheet; where a damaged one has them overlap, one
// of them is found.
class MergeIndex {
public:
    // Areas as x column and y row, both counted from 1; rows beyond the sheet's
    // 1048576 are left out.
    void build(const QVector<QRect>& areas);
    // The area holding the cell, or nullptr.
    const QRect* find(int row, int column) const;

private:
    void file(int node, int first, int last, int index);

    QVector<QRect> areas_;
    // Tree node to its areas, ordered by their first column.
    QHash<int, QVector<int>> nodes_;
};
