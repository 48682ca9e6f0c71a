/*
 * Saves or loads a desktop capture material through one list of field calls, so stored names and
 * order are the same both ways; save picks the direction.
 */
#include "records/WinPrintData.h"

#include "archive/RecordStream.h"

int WinPrintData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "WinPrintData");
    s.field("timeLast", timeLast);
    s.field("startX", startX);
    s.field("startY", startY);
    s.field("width", width);
    s.field("height", height);
    s.field("zoom", zoom);
    s.field("speed", speed);
    s.field("invert", invert);
    s.field("grayLevelData.enableGray", grayLevelData.enableGray);
    s.field("grayLevelData.red", grayLevelData.red);
    s.field("grayLevelData.green", grayLevelData.green);
    // Ends the record, so a field added later goes above this one or takes over the flag.
    s.field("grayLevelData.blue", grayLevelData.blue, ILedFile::FlagLast);
    return s.result();
}
