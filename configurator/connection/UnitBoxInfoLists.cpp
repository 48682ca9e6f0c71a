#include "UnitBoxInfoLists.h"

#include <algorithm>

namespace {

template <typename Start>
int smallestStart(const QList<RecvCardPosInfo>& cards, Start start)
{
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
