#include "MergeIndex.h"

#include <algorithm>

namespace {

// The tree spans the sheet's rows 1 to 2^20.
constexpr int kTreeRows = 1 << 20;

} // namespace

void MergeIndex::build(const QVector<QRect>& areas)
{
    areas_ = areas;
    nodes_.clear();
    for (int i = 0; i < areas_.size(); ++i) {
        const QRect& area = areas_[i];
        if (area.top() >= 1 && area.bottom() <= kTreeRows && area.top() <= area.bottom())
            file(1, 1, kTreeRows, i);
    }
    for (QVector<int>& filed : nodes_) {
        std::stable_sort(filed.begin(), filed.end(),
                         [this](int a, int b) { return areas_[a].left() < areas_[b].left(); });
    }
}

void MergeIndex::file(int node, int first, int last, int index)
{
    const QRect& area = areas_[index];
    if (area.top() <= first && last <= area.bottom()) {
        nodes_[node].append(index);
        return;
    }
    const int middle = first + (last - first) / 2;
    if (area.top() <= middle)
        file(2 * node, first, middle, index);
    if (area.bottom() > middle)
        file(2 * node + 1, middle + 1, last, index);
}

const QRect* MergeIndex::find(int row, int column) const
{
    if (nodes_.isEmpty() || row < 1 || row > kTreeRows)
        return nullptr;
    int node = 1;
    int first = 1;
    int last = kTreeRows;
    for (;;) {
        const auto filed = nodes_.constFind(node);
        if (filed != nodes_.cend()) {
            // The last area starting at or before the column is the only one that can hold it.
            const auto after = std::upper_bound(filed->cbegin(), filed->cend(), column,
                                                [this](int c, int index) { return c < areas_[index].left(); });
            if (after != filed->cbegin() && areas_[*(after - 1)].right() >= column)
                return &areas_[*(after - 1)];
        }
        if (first == last)
            return nullptr;
        const int middle = first + (last - first) / 2;
        node *= 2;
        if (row <= middle) {
            last = middle;
        } else {
            first = middle + 1;
            ++node;
        }
    }
}
