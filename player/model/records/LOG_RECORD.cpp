/*
 * Fills a play-log entry from a window rectangle and a finished play, then writes it out. The
 * setters and the name fields must be filled before serialize, which only writes.
 */
#include "records/LOG_RECORD.h"

#include "archive/RecordStream.h"
#include "records/PlayLog.h"

namespace {

// The log keeps the low 32 bits of every time, as signed numbers.
int32_t low32(int64_t value)
{
    // Going through uint32_t drops the high half and keeps the low bits: 2147483648 comes out as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace

void LOG_RECORD::setWindowRect(const QRect& rect)
{
    left = rect.x();
    top = rect.y();
    // The edge is exclusive, one more than QRect::right() gives, so that serialize gets the width
    // back as right - left: x 10 and width 100 give 110, then w:100.
    right = rect.x() + rect.width();
    bottom = rect.y() + rect.height();
}

void LOG_RECORD::setPlay(const PlayLog& play)
{
    startTime = play.startTime;
    endTime = play.endTime;
    playResult = play.failed ? kPlayFailed : kPlayed;
    duration = play.shownSeconds;
}

int LOG_RECORD::serialize(ILedFile& archive)
{
    RecordStream s(archive, true);
    s.begin("LOG_RECORD");
    s.field("mledname", screenName);
    s.field("mactname", actName);
    s.field("mcontextname", windowName);
    s.field("mMaterialname", materialName);
    // The parts join without separators, for example x:10y:20w:100h:50.
    std::string region = "x:" + std::to_string(left) + "y:" + std::to_string(top) + "w:" + std::to_string(right - left)
        + "h:" + std::to_string(bottom - top);
    s.field("Region", region);
    s.field("mDuration", duration);
    s.field("mfPlayResult", playResult);
    // The shortened times go into locals, so the record itself keeps its full 64-bit values.
    int64_t start = low32(startTime);
    int64_t stop = low32(endTime);
    s.field("mStartTime", start);
    return s.field("mStopTime", stop, ILedFile::FlagLast);
}
