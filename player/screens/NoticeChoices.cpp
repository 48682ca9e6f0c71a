/*
 * Builds the value-and-name lists for the notice's combo boxes and answers questions about those
 * values. The fixed lists are made at the first call and returned by reference, so they stay valid
 * until the program ends; colorWords asks a temporary renderer object and returns a new list at
 * each call. Names remain untranslated until displayName looks them up.
 */
#include "NoticeChoices.h"

#include <QCoreApplication>

#include <array>

namespace NoticeChoiceLists {

namespace {

// The effect names' translations are the editor's text pages'.
const char* const kChoiceContext = "CommonDlgAttrWidget";

// These limits mirror the order in which buildShades appends: 1 to 30 are six families of five, 31
// to 34 the rainbows, 35 to 39 "EachColor", then 40 and 41. Change both together.
constexpr int kFamilySize = 5;
constexpr int kRainbowShades = 31;
constexpr int kEachColourShades = 35;
constexpr int kTransitionShade = 40;
constexpr int kLastColorWord = 39;

// Colour-word names by value; values 2 and 37 to 39 have none.
const std::array<const char*, kLastColorWord + 1> kColorWordNames = {
    "Custom", "TxtColorStatic", "", "3DRotateLeft", "3DRotateRight",
    "3DRotateFlyin", "ColorBomb1", "ColorBomb2", "ColorFireWork1", "ColorFireWork2", "TxtColorSplit",
    "TxtColorDivision", "TxtColorSpot", "TxtColorScan", "TxtColorBorder1", "TxtColorLight", "TxtColorExpand",
    "TxtColorFlag", "3DRotateDown", "3DRotateUp", "TxtColorComein", "TxtColorRollLeft", "TxtColorRollRight",
    "TxtColorWave1", "TxtColorWave2", "TxtColorWave3", "TxtColorLoopCW", "TxtColorLoopCCW", "TxtColorRingLeft",
    "TxtColorRingRight", "TxtColorSearchLight", "TxtColorMagnifier", "TxtColorFlash", "TxtColorTypeWrite",
    "TxtColorWaterRipple", "TxtColorBlur", "TxtColorMirror", "", "", ""};

// A shade's value is its position, taken from the list's size before the append. The families end
// at 6 * 5 = 30, four rainbows at 34 and five "EachColor" entries at 39, so the two fixed values
// 40 and 41 continue without a gap.
NoticeChoices buildShades()
{
    NoticeChoices list{{0, "None"}};
    for (const char* family : {"HorizontalColor", "VerticalColor", "SlantColor", "AntiSlantColor", "AnimationColor",
                               "FlashColor"})
        for (int colours = 2; colours <= 6; ++colours)
            list.append({list.size(), QByteArray(family) + QByteArray::number(colours)});
    for (int rainbow = 1; rainbow <= 4; ++rainbow)
        list.append({list.size(), "GradientRainBow" + QByteArray::number(rainbow)});
    for (int colours = 2; colours <= 6; ++colours)
        list.append({list.size(), "EachColor" + QByteArray::number(colours)});
    list.append({kTransitionShade, "TransitionColor2"});
    list.append({kLastShade, "GradientFade"});
    return list;
}

} // namespace

const NoticeChoices& textEffects()
{
    static const NoticeChoices list{
        {402, "TextMoveLeft"}, {404, "TextMoveRight"}, {kStaticText, "TextStatic"}, {405, "TextMoveUp"},
        {406, "TextMoveDown"}};
    return list;
}

bool movesSideways(int textEffect)
{
    return textEffect == 402 || textEffect == 404;
}

const NoticeChoices& fontEffects()
{
    static const NoticeChoices list{{0, "None"}, {1, "TxtEffectPath"}, {2, "TxtEffectShadow"}, {3, "TxtEffect3D"}};
    return list;
}

const NoticeChoices& rotations()
{
    static const NoticeChoices list{{0, "0 degrees"}, {1, "90 degrees"}, {2, "180 degrees"}, {3, "270 degrees"}};
    return list;
}

const NoticeChoices& shades()
{
    static const NoticeChoices list = buildShades();
    return list;
}

// Within a family the count runs from 2 to 6. Shade 8 gives (8 - 1) % 5 + 2 = 4, which is
// "VerticalColor4"; shade 37 gives 37 - 35 + 2 = 4, "EachColor4".
int shadeColourCount(int shade)
{
    if (shade >= 1 && shade < kRainbowShades)
        return (shade - 1) % kFamilySize + 2;
    if (shade >= kEachColourShades && shade < kTransitionShade)
        return shade - kEachColourShades + 2;
    // "None", the rainbows, the fade and values outside the list take no chosen colours.
    return shade == kTransitionShade ? 2 : 0;
}

NoticeChoices colorWords(const PixelForgeLibrary::Exports& renderer)
{
    NoticeChoices list{{0, kColorWordNames[0]}};
    IExportOpenGLLib* object = renderer.create ? renderer.create() : nullptr;
    if (!object)
        return list;
    // Unsupported effects are left out, so an entry's position can differ from its value; look
    // entries up by value.
    for (int value = 1; value <= kLastColorWord; ++value)
        if (object->IsEffectSupported(value, 0))
            list.append({value, kColorWordNames[value]});
    // The object goes back through the same exports that created it.
    if (renderer.destroy)
        renderer.destroy(object);
    return list;
}

QString displayName(const NoticeChoice& choice)
{
    // Without a matching translation this returns the untranslated name.
    return QCoreApplication::translate(kChoiceContext, choice.name.constData());
}

} // namespace NoticeChoiceLists
