/*
 * Builds and combines lists of receiving cards that are grouped by sending card and port. A group
 * is found by a linear search for that pair and the first match wins. A card is numbered and filed
 * in a screen's own list, and that list is then laid over the groups of the screens before. A
 * caller that wants a group's least start as the origin of its port map must read it before the
 * positions are made relative, since it is (0, 0) afterwards.
 */
#include "UnitBoxInfoLists.h"

#include <algorithm>

namespace {

// start picks the coordinate to compare, so X and Y share one search.
template <typename Start>
int smallestStart(const QList<RecvCardPosInfo>& cards, Start start)
{
    // For an empty list min_element gives the end iterator, which must not be dereferenced below.
    if (cards.isEmpty())
        return 0;
    const auto least = std::min_element(cards.cbegin(), cards.cend(), [&](const RecvCardPosInfo& a,
                                                                          const RecvCardPosInfo& b) {
        return start(a) < start(b);
    });
    return start(*least);
}

} // namespace

int findUnitBoxInfoList(const QList<RecvCardPosInoListInSend>& groups, int sendNum, int portNum)
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).sendNum == sendNum && groups.at(i).portNum == portNum)
            return i;
    return -1;
}

int getMinStartX(const QList<RecvCardPosInfo>& cards)
{
    return smallestStart(cards, [](const RecvCardPosInfo& card) { return card.startX; });
}

int getMinStartY(const QList<RecvCardPosInfo>& cards)
{
    return smallestStart(cards, [](const RecvCardPosInfo& card) { return card.startY; });
}

int nextCardNumber(const QList<RecvCardPosInoListInSend>& groups, int sendNum, int portNum)
{
    const int group = findUnitBoxInfoList(groups, sendNum, portNum);
    // The last card in list order counts, not the highest number: a group holding 7 and then 3
    // gives 4.
    if (group < 0 || groups.at(group).recvCardList.isEmpty())
        return 0;
    return groups.at(group).recvCardList.last().num + 1;
}

void appendToGroup(QList<RecvCardPosInoListInSend>& groups, const RecvCardPosInfo& card)
{
    const int group = findUnitBoxInfoList(groups, card.sendNum, card.portNum);
    if (group >= 0) {
        groups[group].recvCardList.append(card);
        return;
    }
    RecvCardPosInoListInSend entry;
    entry.sendNum = card.sendNum;
    entry.portNum = card.portNum;
    entry.recvCardList.append(card);
    groups.append(entry);
}

void appendInChain(QList<RecvCardPosInoListInSend>& own, const QList<RecvCardPosInoListInSend>& before,
                   RecvCardPosInfo card)
{
    const bool started = findUnitBoxInfoList(own, card.sendNum, card.portNum) >= 0;
    // Only one list is asked. If before ends at 4 on this port, the first card gets 5 from before,
    // and the next gets 6 from own, which has the group by then. The number the card came with is
    // overwritten.
    card.num = nextCardNumber(started ? own : before, card.sendNum, card.portNum);
    appendToGroup(own, card);
}

void mergeUnitBoxInfoLists(QList<RecvCardPosInoListInSend>& merged, const QList<RecvCardPosInoListInSend>& own)
{
    for (const RecvCardPosInoListInSend& entry : own) {
        // Searched anew for each entry, so if own held the same port twice, the later group would
        // replace the earlier one.
        const int pre = findUnitBoxInfoList(merged, entry.sendNum, entry.portNum);
        if (pre >= 0)
            merged[pre] = entry;
        else
            merged.append(entry);
    }
}

void makePositionsRelative(QList<RecvCardPosInoListInSend>& groups)
{
    for (RecvCardPosInoListInSend& entry : groups) {
        // Both minima are taken before a card moves, because the least start would change once the
        // first card is shifted. X and Y are independent: cards at (10, 50) and (40, 20) become
        // (0, 30) and (30, 0).
        const int left = getMinStartX(entry.recvCardList);
        const int top = getMinStartY(entry.recvCardList);
        for (RecvCardPosInfo& box : entry.recvCardList) {
            box.startX -= left;
            box.startY -= top;
        }
    }
}

SendCardPortShip portShipOf(const RecvCardPosInoListInSend& group, QPoint origin, QPoint size)
{
    SendCardPortShip area;
    area.sendNum = group.sendNum;
    area.portNum = group.portNum;
    area.portPosMap.insert(group.portNum, origin);
    area.portSizeMap.insert(group.portNum, size);
    return area;
}
