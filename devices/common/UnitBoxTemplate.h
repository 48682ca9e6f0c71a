#pragma once

#include "UnitBoxPara.h"

#include <QList>

// The receiving-card list of the sending-card and raw-Ethernet managers starts
// with a copy of the manager's current record, the template the cards are set up
// from; the cards found or read follow it.
namespace UnitBoxTemplate {

// Makes the first record of list a copy of current, adding one to an empty list.
void refresh(QList<UnitBoxPara*>& list, const UnitBoxPara& current);

} // namespace UnitBoxTemplate
