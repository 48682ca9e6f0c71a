/*
 * Registers the tree's pointer types and the node kind by name, as queued signals that carry them
 * need.
 */
#include "TreeNodeTypes.h"

#include "ItemType.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"

void registerTreeNodeTypes()
{
    qRegisterMetaType<Act*>("Act*");
    qRegisterMetaType<ActContent*>("ActContent*");
    qRegisterMetaType<DisplayDevice*>("DisplayDevice*");
    qRegisterMetaType<Material*>("Material*");
    qRegisterMetaType<ItemType>("ItemType");
}
