#pragma once

#include "RecvCardPosInfo.h"
#include "UnitBoxPara.h"

#include <QList>
#include <QSize>

// Where the receiving cards sit on the screen, and the extent they cover.
namespace UnitBoxExtent {

// The largest right and bottom edge over all cards, each capped. Both managers
// take their print area from it.
QSize of(const QList<UnitBoxPara*>& cards, int cap);

// Puts a card at the place the connection editor gave it (16 bits a value).
void place(UnitBoxPara& card, const RecvCardPosInfo& at);

} // namespace UnitBoxExtent
