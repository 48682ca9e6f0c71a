#include "UnitBoxPositionTables.h"

#include <algorithm>

namespace {

constexpr UnitBoxPositionTables::Corner kDefaultEnd{127, 127};

} // namespace

int UnitBoxPositionTables::cardCount(const QList<RecvCardPosInoListInSend>& list)
{
    int count = 0;
    for (const RecvCardPosInoListInSend& entry : list)
        count += entry.recvCardList.size();
    return count;
}

bool UnitBoxPositionTables::rebuild(const QList<RecvCardPosInoListInSend>& list)
{
    const int cards = cardCount(list);
    if (cards > kEntries)
        return false;
    int k = 0;
    for (const RecvCardPosInoListInSend& entry : list) {
        for (const RecvCardPosInfo& card : entry.recvCardList) {
            unitBoxStartTable[size_t(k)] = {uint16_t(card.startX), uint16_t(card.startY)};
            unitBoxEndTable[size_t(k)] = {uint16_t(card.startX + card.width - 1),
                                          uint16_t(card.startY + card.height - 1)};
            ++k;
        }
    }
    // The 16-bit values are read as unsigned numbers; an end before its start adds nothing.
    int largestWidth = 0;
    int largestHeight = 0;
    for (int i = 0; i < cards; ++i) {
        const Corner& start = unitBoxStartTable[size_t(i)];
        const Corner& end = unitBoxEndTable[size_t(i)];
        largestWidth = std::max(largestWidth, int(end.x) - int(start.x));
        largestHeight = std::max(largestHeight, int(end.y) - int(start.y));
    }
    const bool sized = cards > 0 && largestWidth > 0 && largestHeight > 0;
    const Corner fillEnd = sized ? Corner{uint16_t(largestWidth), uint16_t(largestHeight)} : kDefaultEnd;
    for (int i = sized ? cards : 0; i < kEntries; ++i) {
        unitBoxStartTable[size_t(i)] = {};
        unitBoxEndTable[size_t(i)] = fillEnd;
    }
    return true;
}
