/*
 * Saves or loads one timed task through a single list of fields, so both directions share names
 * and order. The week days travel as text, and the end mode selects the extension value that
 * follows.
 */
#include "records/timingtask_data.h"

#include "archive/RecordStream.h"

#include <string>

namespace {

// The seven week-day flags as one text of "0" and "1".
std::string weekdayText(const std::array<bool, 7>& flags)
{
    std::string text;
    for (bool flag : flags)
        text += flag ? '1' : '0';
    return text;
}

// Missing characters count as clear and extra ones are ignored: "101" sets the first and third
// day.
void setWeekdays(std::array<bool, 7>& flags, const std::string& text)
{
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = i < text.size() && text[i] == '1';
}

} // namespace

int timingtask_data::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("timingtask_data");
    s.field("current_status", current_status);
    s.field("tasknum", tasknum);
    s.field("datelimited", datelimited);
    s.field("weeklylimited", weeklylimited);
    s.field("seqenceId", seqenceId);
    s.field("seqence", seqence);
    std::string weekdays = weekdayText(weekdayflag);
    s.field("weekdayflag", weekdays);
    // Stores the loaded text; when saving, it puts the same flags back.
    setWeekdays(weekdayflag, weekdays);
    s.field("starttime", starttime);
    s.field("endtime", endtime);
    // Must precede the branch, which on loading tests the value just read.
    s.field("extend_data.endMode", extend_data.endMode);
    if (extend_data.endMode == 3)
        s.field("extend_data.count", extend_data.count);
    else if (extend_data.endMode == 8)
        s.field("proFilePath", extend_data.proFilePath);
    else if (extend_data.endMode == 9)
        s.field("extend_data.brightValue", extend_data.brightValue);
    s.end();
    return s.result();
}
