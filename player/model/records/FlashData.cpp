/*
 * Serializes the Flash record in either direction: beginKind handles the shared material part,
 * then the kind's own fields follow in file order.
 */
#include "records/FlashData.h"

#include "archive/RecordStream.h"

int FlashData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "FlashData");
    s.field("itemtype", itemtype);
    s.field("uid", uid);
    s.field("name", name);
    s.field("DelayTime", DelayTime);
    s.field("Native", Native);
    s.field("widgetdisplaypath", widgetdisplaypath, ILedFile::FlagLast);
    return s.result();
}
