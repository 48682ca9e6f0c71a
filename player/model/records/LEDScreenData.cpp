/*
 * Loads or saves one screen's record through a single ordered field list. The save flag picks the
 * direction, and the caller gets the stream's result, where 0 means success.
 */
#include "records/LEDScreenData.h"

#include "archive/RecordStream.h"

int LEDScreenData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("LEDScreenData");
    s.field("uid", uid);
    s.field("containerX", containerX);
    s.field("containerY", containerY);
    s.field("backuped", backuped);
    s.field("screenId", screenId);
    s.field("screenWidth", screenWidth);
    s.field("screenHeight", screenHeight);
    s.field("screenStartX", screenStartX);
    s.field("screenStartY", screenStartY);
    s.field("screenDirection", screenDirection);
    s.field("BackPixPath", BackPixPath);
    s.field("screenIsMove", screenIsMove);
    s.field("topScreen", topScreen);
    s.field("name", name);
    s.field("backcolor", backcolor);
    s.field("SendMode", SendMode);
    // The end-of-record flag sits on type, so a field added after it would fall outside the
    // record.
    s.field("type", type, ILedFile::FlagLast);
    return s.result();
}
