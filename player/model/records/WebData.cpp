/*
 * Serializes the web page record: the shared material part, then the page's position, size, zoom
 * and address.
 */
#include "records/WebData.h"

#include "archive/RecordStream.h"

int WebData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "WebData");
    s.field("startX", startX);
    s.field("startY", startY);
    s.field("width", width);
    s.field("height", height);
    s.field("zoom", zoom);
    s.field("url", url, ILedFile::FlagLast);
    return s.result();
}
