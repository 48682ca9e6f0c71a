#include "MergeIndex.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>

namespace {

// The tree spans the sheet's rows 1 to 2^20; level 0 has a node per row, level 20 one for all.
constexpr int kTreeBits = 20;
constexpr int kTreeRows = 1 << kTreeBits;
constexpr quint32 kTreeNodes = (2u << kTreeBits) - 1;

// The level where rows first and last (counted from 0) part: the highest bit in
// which they differ, plus one; 0 when they are the same row.
int partingLevel(int first, int last)
{
    const quint32 differ = quint32(first ^ last);
    return differ == 0 ? 0 : 32 - __builtin_clz(differ);
}

// The node of a level holding the row (counted from 0): the levels one after the
// other, from the rows' own upwards.
quint32 nodeOf(int level, int row)
{
    const quint32 levelStart = kTreeNodes + 1 - (2u << (kTreeBits - level));
    return levelStart + (quint32(row) >> level);
}

// Whether any two of the filed areas share a cell. A sweep down the rows keeps the
// areas that hold the current row by first column; while none overlap their column
// spans are apart, so a new area need only be compared with its two neighbours.
bool anyOverlap(const QVector<QRect>& areas, const std::vector<std::pair<quint32, int>>& filed)
{
    std::vector<int> byTop;
    byTop.reserve(filed.size());
    for (const auto& f : filed)
        byTop.push_back(f.second);
    std::sort(byTop.begin(), byTop.end(), [&areas](int a, int b) { return areas[a].top() < areas[b].top(); });
    std::map<int, int> open; // first column to last column
    // The open areas by last row, the first to end on top.
    using Ending = std::pair<int, int>; // last row, first column
    std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> ending;
    for (int i : byTop) {
        const QRect& area = areas[i];
        for (; !ending.empty() && ending.top().first < area.top(); ending.pop())
            open.erase(ending.top().second);
        const auto next = open.lower_bound(area.left());
        if (next != open.end() && next->first <= area.right())
            return true;
        if (next != open.begin() && std::prev(next)->second >= area.left())
            return true;
        open.emplace(area.left(), area.right());
        ending.emplace(area.bottom(), area.left());
    }
    return false;
}

} // namespace

bool MergeIndex::build(const QVector<QRect>& areas)
{
    areas_.clear();
    groups_.clear();
    occupied_.clear();
    levels_ = 0;

    std::vector<std::pair<quint32, int>> filed;
    filed.reserve(std::size_t(areas.size()));
    quint32 levels = 0;
    for (int i = 0; i < areas.size(); ++i) {
        const QRect& area = areas[i];
        if (area.top() < 1 || area.bottom() > kTreeRows || area.top() > area.bottom())
            continue;
        const int level = partingLevel(area.top() - 1, area.bottom() - 1);
        filed.emplace_back(nodeOf(level, area.top() - 1), i);
        levels |= 1u << level;
    }
    if (filed.empty())
        return true;
    if (anyOverlap(areas, filed))
        return false;
    std::sort(filed.begin(), filed.end(), [&areas](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : areas[a.second].left() < areas[b.second].left();
    });
    levels_ = levels;
    group(areas, filed);
    return true;
}

void MergeIndex::group(const QVector<QRect>& areas, const std::vector<std::pair<quint32, int>>& filed)
{
    occupied_.assign((kTreeNodes + 63) / 64, Word());
    areas_.reserve(filed.size());
    for (std::size_t i = 0; i < filed.size(); ++i) {
        const QRect& area = areas[filed[i].second];
        areas_.push_back(area);
        if (i == 0 || filed[i].first != filed[i - 1].first) {
            groups_.push_back(Group{int(i), area.top(), area.bottom()});
            occupied_[filed[i].first / 64].bits |= quint64(1) << (filed[i].first % 64);
        } else {
            groups_.back().top = std::min(groups_.back().top, area.top());
            groups_.back().bottom = std::max(groups_.back().bottom, area.bottom());
        }
    }
    groups_.push_back(Group{int(filed.size()), 0, 0});
    quint32 before = 0;
    for (Word& word : occupied_) {
        word.before = before;
        before += quint32(__builtin_popcountll(word.bits));
    }
}

int MergeIndex::groupOf(quint32 node) const
{
    const Word& word = occupied_[node / 64];
    const quint64 bit = quint64(1) << (node % 64);
    if (!(word.bits & bit))
        return -1;
    return int(word.before) + __builtin_popcountll(word.bits & (bit - 1));
}

// The group's area holding the cell, or nullptr. All of them hold the parting row and
// the one below it, so only the last starting at or left of the column can hold it;
// for a row above the line it need only start at or above it, for a row below only
// end at or below it.
const QRect* MergeIndex::holding(int group, int row, int column, int parting) const
{
    const Group& g = groups_[std::size_t(group)];
    if (row < g.top || row > g.bottom)
        return nullptr;
    const auto begin = areas_.cbegin() + g.begin;
    const auto at = std::upper_bound(begin, areas_.cbegin() + groups_[std::size_t(group) + 1].begin, column,
                                     [](int c, const QRect& area) { return c < area.left(); });
    if (at == begin)
        return nullptr;
    const QRect& area = *(at - 1);
    const bool holdsRow = row <= parting ? area.top() <= row : area.bottom() >= row;
    return area.right() >= column && holdsRow ? &area : nullptr;
}

const QRect* MergeIndex::find(int row, int column) const
{
    if (areas_.empty() || row < 1 || row > kTreeRows)
        return nullptr;
    const int at = row - 1;
    for (quint32 levels = levels_; levels != 0; levels &= levels - 1) {
        const int level = __builtin_ctz(levels);
        const int group = groupOf(nodeOf(level, at));
        if (group < 0)
            continue;
        // The last row above the line where this node's areas part.
        const int parting = level == 0 ? row : ((at >> level) << level) + (1 << (level - 1));
        if (const QRect* area = holding(group, row, column, parting))
            return area;
    }
    return nullptr;
}
