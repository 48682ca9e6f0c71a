#include "MergeIndex.h"

#include <algorithm>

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

} // namespace

void MergeIndex::build(const QVector<QRect>& areas)
{
    entries_.clear();
    groups_.clear();
    occupied_.clear();
    levels_ = 0;

    std::vector<std::pair<quint32, int>> filed;
    filed.reserve(std::size_t(areas.size()));
    for (int i = 0; i < areas.size(); ++i) {
        const QRect& area = areas[i];
        if (area.top() < 1 || area.bottom() > kTreeRows || area.top() > area.bottom())
            continue;
        const int level = partingLevel(area.top() - 1, area.bottom() - 1);
        filed.emplace_back(nodeOf(level, area.top() - 1), i);
        levels_ |= 1u << level;
    }
    std::sort(filed.begin(), filed.end(), [&areas](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const int left = areas[a.second].left();
        const int otherLeft = areas[b.second].left();
        return left != otherLeft ? left < otherLeft : a.second < b.second;
    });
    if (!filed.empty())
        group(areas, filed);
}

void MergeIndex::group(const QVector<QRect>& areas, const std::vector<std::pair<quint32, int>>& filed)
{
    occupied_.assign((kTreeNodes + 63) / 64, Word());
    entries_.reserve(filed.size());
    for (std::size_t i = 0; i < filed.size(); ++i) {
        const QRect& area = areas[filed[i].second];
        const bool opens = i == 0 || filed[i].first != filed[i - 1].first;
        entries_.push_back(
            Entry{area, filed[i].second, opens ? area.right() : std::max(entries_.back().reach, area.right())});
        if (opens) {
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

// The entry of the first in file order of the group's areas holding the cell, or -1. All of
// them hold the parting row and the one below it, so for a row above the line an
// area need only start at or above it, for a row below only end at or below it.
int MergeIndex::firstHolding(int group, int row, int column, int parting) const
{
    const Group& g = groups_[std::size_t(group)];
    if (row < g.top || row > g.bottom)
        return -1;
    const auto begin = entries_.cbegin() + g.begin;
    auto at = std::upper_bound(begin, entries_.cbegin() + groups_[std::size_t(group) + 1].begin, column,
                               [](int c, const Entry& e) { return c < e.area.left(); });
    int first = -1;
    // Those starting further left reach the column only while the reach says so:
    // in a sound sheet that is the one entry just before.
    while (at != begin && (at - 1)->reach >= column) {
        --at;
        const QRect& area = at->area;
        const bool holdsRow = row <= parting ? area.top() <= row : area.bottom() >= row;
        if (area.right() >= column && holdsRow && (first < 0 || at->index < entries_[std::size_t(first)].index))
            first = int(at - entries_.cbegin());
    }
    return first;
}

const QRect* MergeIndex::find(int row, int column) const
{
    if (entries_.empty() || row < 1 || row > kTreeRows)
        return nullptr;
    const int at = row - 1;
    int first = -1;
    for (quint32 levels = levels_; levels != 0; levels &= levels - 1) {
        const int level = __builtin_ctz(levels);
        const int group = groupOf(nodeOf(level, at));
        if (group < 0)
            continue;
        // The last row above the line where this node's areas part.
        const int parting = level == 0 ? row : ((at >> level) << level) + (1 << (level - 1));
        const int found = firstHolding(group, row, column, parting);
        if (found >= 0 && (first < 0 || entries_[std::size_t(found)].index < entries_[std::size_t(first)].index))
            first = found;
    }
    return first < 0 ? nullptr : &entries_[std::size_t(first)].area;
}
