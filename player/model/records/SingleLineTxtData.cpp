/*
 * Sets up, serializes and partly copies the record behind both text materials. The constructor's
 * type selects the sample text, serialize handles every archived field in file order, and
 * copyTextLook passes the appearance from one record to another without touching its identity or
 * text.
 */
#include "records/SingleLineTxtData.h"

#include "archive/RecordStream.h"

namespace {

// Must match the type number the header gives for colourful text, as the constructor picks the
// sample text by it.
const int kColourfulTextType = 33;

} // namespace

// Any type other than 33 gets the plain sample text; the type is handed to the base without a
// check.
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
    // The colours are stored as a counted list, in the middle of the single fields.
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

// Copies field by field because assigning the whole struct would also take over uid, parentUid,
// the name and the text. A new field that affects the look has to be added here by hand as well as
// to serialize.
void copyTextLook(const SingleLineTxtData& from, SingleLineTxtData& to)
{
    to.closeMove = from.closeMove;
    to.SimpleTxtType = from.SimpleTxtType;
    to.AnimationTime = from.AnimationTime;
    to.BeBold = from.BeBold;
    to.BeItalic = from.BeItalic;
    to.BeUnderline = from.BeUnderline;
    to.SwitchToSimpleTxtMode = from.SwitchToSimpleTxtMode;
    to.WenliAnimationType = from.WenliAnimationType;
    to.AnimationSpeed = from.AnimationSpeed;
    to.WenliSpeed = from.WenliSpeed;
    to.FontSize = from.FontSize;
    to.FontWidth = from.FontWidth;
    to.FontColor = from.FontColor;
    to.TxtColorMode = from.TxtColorMode;
    // Replaces the list rather than adding to it: a target with five colours that receives two
    // ends up with two.
    to.FontColorList = from.FontColorList;
    to.TxtEffect = from.TxtEffect;
    to.FontSpace = from.FontSpace;
    to.Font = from.Font;
    to.x = from.x;
    to.y = from.y;
    to.viewwidth = from.viewwidth;
    to.viewheight = from.viewheight;
    to.Times = from.Times;
    to.RotateDirection = from.RotateDirection;
}
