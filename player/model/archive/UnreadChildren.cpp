/*
 * Indexes a record's child elements by name, so that reads out of document order need no new scan.
 * takeNext moves the position forward, takeEarlier fills the gaps behind it, and both hand out
 * elements through take, which marks them read.
 */
#include "archive/UnreadChildren.h"

#include <algorithm>

UnreadChildren::UnreadChildren(const TiXmlElement* first)
{
    for (const TiXmlElement* child = first; child; child = child->NextSiblingElement()) {
        // The size before the push is this child's own index, so this line must come first.
        // Positions end up ascending, as upper_bound requires.
        byName_[child->Value()].positions.push_back(static_cast<int>(children_.size()));
        children_.push_back(child);
    }
    read_.assign(children_.size(), false);
}

const TiXmlElement* UnreadChildren::take(int position)
{
    read_[static_cast<size_t>(position)] = true;
    return children_[static_cast<size_t>(position)];
}

// Every child after the position is unread: reads in order move the position, and
// reads out of order look only before it.
const TiXmlElement* UnreadChildren::takeNext(const char* name)
{
    int found = -1;
    if (!name) {
        if (position_ + 1 < static_cast<int>(children_.size()))
            found = position_ + 1;
    } else {
        auto it = byName_.find(name);
        if (it == byName_.end())
            return nullptr;
        const std::vector<int>& positions = it->second.positions;
        // With positions 0, 3 and 5 and position_ at 3, this finds 5.
        auto after = std::upper_bound(positions.begin(), positions.end(), position_);
        if (after != positions.end())
            found = *after;
    }
    if (found < 0)
        return nullptr;
    position_ = found;
    return take(found);
}

const TiXmlElement* UnreadChildren::takeEarlier(const char* name)
{
    if (!name)
        return nullptr;
    auto it = byName_.find(name);
    if (it == byName_.end())
        return nullptr;
    Named& named = it->second;
    // takeNext marks children without moving firstUnread, so it catches up here. It never moves
    // back, which keeps the total skipping to one step per child.
    while (named.firstUnread < named.positions.size() && read_[static_cast<size_t>(named.positions[named.firstUnread])])
        ++named.firstUnread;
    if (named.firstUnread == named.positions.size() || named.positions[named.firstUnread] > position_)
        return nullptr;
    return take(named.positions[named.firstUnread]);
}
