/*
 * Measures the area that placed cards cover from the screen origin, and writes an editor's
 * placement into a card record.
 */
#include "UnitBoxExtent.h"

#include <algorithm>

namespace UnitBoxExtent {

QSize of(const QList<UnitBoxPara*>& cards, int cap)
{
    int width = 0;
    int height = 0;
    for (const UnitBoxPara* card : cards) {
        width = std::max(width, card->boxStartX + card->boxWidth);
        height = std::max(height, card->boxStartY + card->boxHeight);
    }
    // Each side is capped by itself; no cards give 0 x 0.
    return {std::min(width, cap), std::min(height, cap)};
}

void place(UnitBoxPara& card, const RecvCardPosInfo& at)
{
    card.boxStartX = uint16_t(at.startX);
    card.boxStartY = uint16_t(at.startY);
    card.boxWidth = uint16_t(at.width);
    card.boxHeight = uint16_t(at.height);
}

} // namespace UnitBoxExtent
