/*
 * Overwrites the first record in place, so pointers to it stay valid.
 */
#include "UnitBoxTemplate.h"

namespace UnitBoxTemplate {

void refresh(QList<UnitBoxPara*>& list, const UnitBoxPara& current)
{
    if (list.isEmpty())
        list.append(new UnitBoxPara(current));
    else
        *list.first() = current;
}

} // namespace UnitBoxTemplate
