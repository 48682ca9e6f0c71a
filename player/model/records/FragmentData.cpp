/*
 * Moves one program's settings between memory and an archive. A single field list serves both
 * directions, so reading and writing follow the same order.
 */
#include "records/FragmentData.h"

#include "archive/RecordStream.h"

int FragmentData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("FragmentData");
    s.field("uid", uid);
    s.field("type", type);
    s.field("name", name);
    s.field("playMode", playMode);
    s.field("PlayTime", PlayTime);
    s.field("PlayCount", PlayCount);
    s.field("duration", duration);
    // The task list handles its own part on the same archive, so its place between duration and
    // triggleTimeToPlay is part of the file layout.
    timingtask_list.serialize(archive, save);
    s.field("triggleTimeToPlay", triggleTimeToPlay);
    s.field("HasDateLimited", HasDateLimited);
    s.field("HasWeeklyLimited", HasWeeklyLimited);
    s.list("imgListCount", imgList);
    s.field("DateContinuously", DateContinuously);
    s.field("bGlobal", bGlobal);
    s.field("bTemplet", bTemplet);
    s.field("colorName", colorName);
    s.field("bgImagePath", bgImagePath);
    s.field("startDateStr", startDateStr);
    s.field("endDateStr", endDateStr);
    s.field("startTimeStr", startTimeStr);
    // FlagLast marks the end of the record, so a new field goes before this one.
    s.field("endTimeStr", endTimeStr, ILedFile::FlagLast);
    return s.result();
}
