/*
 * Saves or loads one background effect; WindowData runs it for the items of its list.
 */
#include "records/WindowDataBackGroundEffect.h"

#include "archive/RecordStream.h"

int WindowDataBackGroundEffect::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("WindowDataBackGroundEffect");
    s.field("uid", uid);
    s.field("BackGroundMode", BackGroundMode);
    s.field("BackGroundEffect", BackGroundEffect);
    s.field("BackGroundGraphic", BackGroundGraphic);
    s.field("BackGroundColor", BackGroundColor);
    s.field("BackGroundGifFilePath", BackGroundGifFilePath);
    // Last value of the record: the flag ends it, so that the next effect in the list starts
    // cleanly.
    s.field("BackGroundFilePath", BackGroundFilePath, ILedFile::FlagLast);
    return s.result();
}
