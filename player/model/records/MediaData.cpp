/*
 * Serializes the record shared by video and camera materials: the common part, then playback,
 * excerpt and crop settings. The field builtInPlayer is left out on purpose, so a load does not
 * change it.
 */
#include "records/MediaData.h"

#include "archive/RecordStream.h"

int MediaData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "MediaData");
    s.field("DelayTime", DelayTime);
    s.field("Volume", Volume);
    s.field("IsMuted", IsMuted);
    s.field("NeedsStretchRatio", NeedsStretchRatio);
    s.field("NeedsExcerpt", NeedsExcerpt);
    s.field("NeedsAeraCrop", NeedsAeraCrop);
    s.field("ExcerptStartTime", ExcerptStartTime);
    s.field("ExcerptEndTime", ExcerptEndTime);
    s.field("Native", Native);
    s.field("widgetdisplaypath", widgetdisplaypath);
    s.field("RomanceMode", RomanceMode);
    s.field("ForwardFlag", ForwardFlag);
    s.field("mfstart", mfstart);
    s.field("mfend", mfend);
    s.field("mcuttop", mcuttop);
    s.field("mcutdown", mcutdown);
    s.field("mcutleft", mcutleft);
    // Last of the four crop values and of the record; new fields go above it.
    s.field("mcutright", mcutright, ILedFile::FlagLast);
    return s.result();
}
