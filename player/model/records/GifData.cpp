/*
 * Serializes the GIF record: the shared material part first, through beginKind, then three fields
 * of its own.
 */
#include "records/GifData.h"

#include "archive/RecordStream.h"

int GifData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "GifData");
    s.field("DelayTime", DelayTime);
    s.field("Native", Native);
    s.field("widgetdisplaypath", widgetdisplaypath, ILedFile::FlagLast);
    return s.result();
}
