/*
 * Flattens a connection list into two parallel corner tables and measures the area they cover. A
 * rebuild writes the cards first and then derives the filler entries from them, so the order of
 * the two steps matters. The tables don't store how many entries are real cards; callers of the
 * filling and measuring steps pass that count.
 */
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
    const int cards = writeCards(list);
    if (cards < 0)
        return false;
    fillBeyond(cards);
    return true;
}

int UnitBoxPositionTables::writeCards(const QList<RecvCardPosInoListInSend>& list)
{
    // Counted before the first write, so that a refused list changes nothing.
    const int cards = cardCount(list);
    if (cards > kEntries)
        return -1;
    int k = 0;
    for (const RecvCardPosInoListInSend& entry : list) {
        for (const RecvCardPosInfo& card : entry.recvCardList) {
            unitBoxStartTable[size_t(k)] = {uint16_t(card.startX), uint16_t(card.startY)};
            // The end corner is inclusive: a start of 128 and a width of 128 end at 255.
            unitBoxEndTable[size_t(k)] = {uint16_t(card.startX + card.width - 1),
                                          uint16_t(card.startY + card.height - 1)};
            ++k;
        }
    }
    return cards;
}

// Expects cards to be at most kEntries, which writeCards ensures for a rebuild.
void UnitBoxPositionTables::fillBeyond(int cards)
{
    // The 16-bit values are read as unsigned numbers; an end before its start adds nothing.
    int largestWidth = 0;
    int largestHeight = 0;
    for (int i = 0; i < cards; ++i) {
        const Corner& start = unitBoxStartTable[size_t(i)];
        const Corner& end = unitBoxEndTable[size_t(i)];
        // One less than the width, which is the end corner of such a card placed at 0: 128 to 255
        // gives 127. Width and height may come from different cards.
        largestWidth = std::max(largestWidth, int(end.x) - int(start.x));
        largestHeight = std::max(largestHeight, int(end.y) - int(start.y));
    }
    const bool sized = cards > 0 && largestWidth > 0 && largestHeight > 0;
    const Corner fillEnd = sized ? Corner{uint16_t(largestWidth), uint16_t(largestHeight)} : kDefaultEnd;
    // Without a usable size the loop starts at 0 and replaces the card entries too.
    for (int i = sized ? cards : 0; i < kEntries; ++i) {
        unitBoxStartTable[size_t(i)] = {};
        unitBoxEndTable[size_t(i)] = fillEnd;
    }
}

UnitBoxPositionTables::Bounds UnitBoxPositionTables::bounds(int cards) const
{
    // Starting from entry 0 instead of zeros keeps the minimum right for cards that all sit away
    // from the origin.
    Bounds b{unitBoxStartTable[0].x, unitBoxStartTable[0].y, unitBoxEndTable[0].x, unitBoxEndTable[0].y, 0};
    for (int i = 0; i < std::min(cards, kEntries); ++i) {
        const Corner& start = unitBoxStartTable[size_t(i)];
        const Corner& end = unitBoxEndTable[size_t(i)];
        b.minX = std::min(b.minX, int(start.x));
        b.minY = std::min(b.minY, int(start.y));
        b.maxX = std::max(b.maxX, int(end.x));
        b.maxY = std::max(b.maxY, int(end.y));
        b.widest = std::max(b.widest, int(end.x) - int(start.x) + 1);
    }
    return b;
}
