#pragma once

#include <QRect>
#include <QVector>

#include <utility>
#include <vector>

// Finds the merged area that holds a cell among many. Every area is filed once,
// under the node of a tree over the sheet's rows where its first and last rows
// part; the areas of one node all hold the rows at its parting line and, not
// overlapping, follow each other from left to right, so a cell's column picks the
// one that can hold it by a binary search. A look-up asks the node of each level on
// the cell's row's path that holds areas, found through a bit per node of the tree.
// Areas of a sound sheet do not overlap: a set where some do comes from a damaged
// or hostile file and is refused whole, so that no look-up walks areas piled on a cell.
class MergeIndex {
public:
    // Areas as x column and y row, both counted from 1; rows beyond the sheet's
    // 1048576 are left out. False, with the index left empty, when areas overlap.
    bool build(const QVector<QRect>& areas);
    // The area holding the cell, or nullptr.
    const QRect* find(int row, int column) const;

private:
    // A node's areas, and the rows they reach up and down to.
    struct Group {
        int begin = 0;
        int top = 0;
        int bottom = 0;
    };

    // The areas by node, each node's ordered by first column.
    void group(const QVector<QRect>& areas, const std::vector<std::pair<quint32, int>>& filed);
    // The node's group of areas, or -1 when it holds none.
    int groupOf(quint32 node) const;
    const QRect* holding(int group, int row, int column, int parting) const;

    std::vector<QRect> areas_;
    // Per node holding areas, one more for the end of the last.
    std::vector<Group> groups_;
    // A bit per node of the tree, set when it holds areas, with the bits set in the words before.
    struct Word {
        quint64 bits = 0;
        quint32 before = 0;
    };
    std::vector<Word> occupied_;
    // Bit l set when a node of level l holds areas.
    quint32 levels_ = 0;
};
