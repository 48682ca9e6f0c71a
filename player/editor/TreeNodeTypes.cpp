#include "TreeNodeTypes.h"

#include "ItemType.h"

void registerTreeNodeTypes()
{
    qRegisterMetaType<Act*>("Act*");
    qRegisterMetaType<ActContent*>("ActContent*");
    qRegisterMetaType<DisplayDevice*>("DisplayDevice*");
    qRegisterMetaType<ItemType>("ItemType");
}
