#include "records/SingleLineTxtData.h"

#include "archive/RecordStream.h"

namespace {

const int kColourfulTextType = 33;

} // namespace

SingleLineTxtData::SingleLineTxtData(int type)
    : MaterialBase(type, "简单文字"), simpletext(type == kColourfulTextType ? "炫彩字测试文本" : "Korvane")
{
}

int SingleLineTxtData::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    beginKind(s, "SingleLineTxtData");
    s.field("animationname", animationname);
    s.field("isTopTxt", isTopTxt);
    s.field("closeMove", closeMove);
    s.field("SimpleTxtType", SimpleTxtType);
    s.field("AnimationTime", AnimationTime);
    s.field("BeBold", BeBold);
    s.field("BeItalic", BeItalic);
    s.field("BeUnderline", BeUnderline);
    s.field("FromFile", FromFile);
    s.field("FilePath", FilePath);
    s.field("SwitchToSimpleTxtMode", SwitchToSimpleTxtMode);
    s.field("BorderStyle", BorderStyle);
    s.field("WenliAnimationType", WenliAnimationType);
    s.field("AnimationSpeed", AnimationSpeed);
    s.field("BorderWidth", BorderWidth);
    s.field("WenliSpeed", WenliSpeed);
    s.field("FontSize", FontSize);
    s.field("FontWidth", FontWidth);
    s.field("FontColor", FontColor);
    s.field("TxtColorMode", TxtColorMode);
    s.list("iFontColorListCount", FontColorList);
    s.field("TxtEffect", TxtEffect);
    s.field("TxtColorTemplate", TxtColorTemplate);
    s.field("FontSpace", FontSpace);
    s.field("Font", Font);
    s.field("x", x);
    s.field("y", y);
    s.field("simpletext", simpletext);
    s.field("viewwidth", viewwidth);
    s.field("viewheight", viewheight);
    s.field("Times", Times);
    s.field("RotateDirection", RotateDirection, ILedFile::FlagLast);
    return s.result();
}
