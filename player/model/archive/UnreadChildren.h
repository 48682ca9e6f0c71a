#pragma once

#include <tinyxml.h>

#include <string_view>
#include <unordered_map>
#include <vector>

// The children of one record element that a reader has not read yet, by name.
// A record read in order never needs it; the archive builds it at the first child
// read out of order, so every later lookup costs the same however many children
// the record has, and no child is ever read twice.
class UnreadChildren {
public:
    // Indexes first and the siblings after it; the reading position is before first,
    // and the siblings before it count as read.
    explicit UnreadChildren(const TiXmlElement* first);

    // The first unread child called name (any child for null) after the reading
    // position, which moves to it. Null when there is none.
    const TiXmlElement* takeNext(const char* name);
    // The first unread child called name before the reading position, which stays.
    const TiXmlElement* takeEarlier(const char* name);

private:
    struct Named {
        std::vector<int> positions; // in document order
        size_t firstUnread = 0;
    };

    const TiXmlElement* take(int position);

    std::vector<const TiXmlElement*> children_;
    std::vector<bool> read_;
    // Keys point into the element names, which live as long as the document.
    std::unordered_map<std::string_view, Named> byName_;
    int position_ = -1;
};
