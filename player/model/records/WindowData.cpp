/*
 * Saves or loads one window, its list of background effects included, through a single sequence of
 * calls for both directions.
 */
#include "records/WindowData.h"

#include "archive/RecordStream.h"

int WindowData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    // Starts with begin and not beginKind, as a window has no MaterialBase part.
    s.begin("WindowData");
    s.field("uid", uid);
    s.field("type", type);
    s.field("isTopWindow", isTopWindow);
    s.field("name", name);
    s.field("x", x);
    s.field("y", y);
    s.field("width", width);
    s.field("height", height);
    s.field("LeftBorder", LeftBorder);
    s.field("TopBorder", TopBorder);
    s.field("bBackBorder", bBackBorder);
    s.field("BorderType", BorderType);
    s.field("BorderStyle_", BorderStyle_);
    s.field("BorderWidth", BorderWidth);
    s.field("BorderHeight", BorderHeight);
    s.field("BorderColor", BorderColor);
    s.field("strBorderPath", strBorderPath);
    s.field("BorderSpeed", BorderSpeed);
    s.field("Transparency", Transparency);
    s.field("Maximize", Maximize);
    s.field("IsTransparent", IsTransparent);
    s.field("BackImgPath", BackImgPath);
    s.field("BackStretch", BackStretch);
    s.field("PlayMode", PlayMode);
    s.field("BackColor", BackColor);
    s.field("PlayTime", PlayTime);
    s.field("PlayCount", PlayCount);
    s.field("LockPosition", LockPosition);
    s.field("Level", Level);
    s.field("bGlobal", bGlobal);
    s.field("bTemplet", bTemplet);
    s.field("winType", winType);
    s.field("bBackGround", bBackGround);
    s.field("bBackColorEnable", bBackColorEnable);
    s.field("BackGroundSpeed", BackGroundSpeed);
    // The list is stored under the name of its count, which differs from the member's name. Keep
    // the ending "Count": FillingArchive knows a list by it and answers 2.
    s.records("iGroundEffectListCount", GroundEffectList);
    s.field("orbWidth", orbWidth);
    s.field("orbHeight", orbHeight);
    s.field("orbUid", orbUid);
    // The flag closes the window's record, so it has to stay on whichever field is stored last.
    s.field("orbName", orbName, ILedFile::FlagLast);
    return s.result();
}
