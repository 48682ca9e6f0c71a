/*
 * Serializes the timer record: the shared material part, then the timing, the text style, the
 * colours and the switches for each time unit. One list serves both directions, so its order is
 * the file's order.
 */
#include "records/TimingData.h"

#include "archive/RecordStream.h"

int TimingData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "TimingData");
    s.field("animationname", animationname);
    s.field("AnimationTime", AnimationTime);
    s.field("Times", Times);
    s.field("fixedText", fixedText);
    s.field("dest_time", dest_time);
    s.field("dateStyle", dateStyle);
    s.field("displayMulti", displayMulti);
    s.field("font", font);
    s.field("size", size);
    s.field("bold", bold);
    s.field("italic", italic);
    s.field("underline", underline);
    s.field("fontColor", fontColor);
    s.field("dayColor", dayColor);
    s.field("hourColor", hourColor);
    s.field("minuteColor", minuteColor);
    s.field("secondColor", secondColor);
    s.field("displayDay", displayDay);
    s.field("displayHour", displayHour);
    s.field("displayMinute", displayMinute);
    s.field("displaySecond", displaySecond);
    s.field("leftx", leftx);
    // The flag for the end of the record belongs to the final field; insert others before it.
    s.field("center", center, ILedFile::FlagLast);
    return s.result();
}
