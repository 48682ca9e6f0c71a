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
    return {std::min(width, cap), std::min(height, cap)};
}

} // namespace UnitBoxExtent
