/*
 * Serializes the picture record: the shared material part comes first and the picture's own
 * settings follow, in one order for both directions.
 */
#include "records/ImageData.h"

#include "archive/RecordStream.h"

int ImageData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "ImageData");
    s.field("animationname", animationname);
    s.field("Native", Native);
    s.field("path", path);
    s.field("imageFitMode", imageFitMode);
    s.field("ReserveColor", ReserveColor, ILedFile::FlagLast);
    return s.result();
}
