/*
 * Sets the table's default transitions and serializes its record, which ends with two picture
 * lists.
 */
#include "records/TableData.h"

#include "archive/RecordStream.h"

TableData::TableData() : MaterialBase(23, "表格")
{
    // The base constructor takes only type and name, so the animation defaults are replaced here.
    EnterAnimationType = 20;
    LeaveAnimationType = 20;
    EnterAnimationTime = 1000;
    MidAnimationTime = 5000;
    LeaveAnimationTime = 1000;
}

int TableData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "TableData");
    s.field("tab_json_path", tab_json_path);
    s.field("Native", Native);
    s.field("animationname", animationname);
    s.field("RTFpath", RTFpath);
    s.field("isTopTxt", isTopTxt);
    s.field("freezeHeader", freezeHeader);
    s.field("headerHeight", headerHeight);
    s.field("BackGroundColor", BackGroundColor);
    s.field("imageFitMode", imageFitMode);
    s.list("imgListCount", imgList);
    // Both lists use the same count name, so the order matters: page pictures first, strip
    // pictures second.
    s.list("imgListCount", stripImgList);
    // The record ends with a list, not a field with FlagLast, so it is closed here.
    s.end();
    return s.result();
}
