#pragma once

#include "UnitBoxPara.h"

#include <QList>
#include <QSize>

// The extent the receiving cards cover: the largest right and bottom edge over all
// cards, each capped. Both managers take their print area from it.
namespace UnitBoxExtent {

QSize of(const QList<UnitBoxPara*>& cards, int cap);

} // namespace UnitBoxExtent
