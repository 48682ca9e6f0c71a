/*
 * Maps the effect numbers of the attribute editor to names, in two shapes. Where numbers run
 * without gaps from 0, a plain array is used, the position is the number, and lookups pass through
 * a bounds-checked helper. Where numbers are sparse or the display order matters, a list carries
 * each number beside its name. Names leave here as untranslated source texts, so the caller
 * translates them before display.
 */
#include "EffectTables.h"

#include <QtGlobal>


// Expands to the bare literal, so the tables stay constant data and nothing is translated here. A
// later lookup must use this same context, or it falls back to the source text.
#define EFFECT_NAME(text) QT_TRANSLATE_NOOP("CommonDlgAttrWidget", text)

namespace EffectTables {

namespace {

// The position is the effect number: "3DRotateLeft" is 3 and "TxtColorRotateZ" is 39. Inserting or
// reordering a name would change the meaning of every number after it. A list shorter than the
// declared count still compiles and leaves null names at its end.
const char* const kColorWordNames[kColorWordEffectCount] = {
    EFFECT_NAME("Custom"), EFFECT_NAME("TxtColorStatic"), EFFECT_NAME("TxtColor3DRotateUpMove"),
    EFFECT_NAME("3DRotateLeft"), EFFECT_NAME("3DRotateRight"), EFFECT_NAME("3DRotateFlyin"),
    EFFECT_NAME("ColorBomb1"), EFFECT_NAME("ColorBomb2"), EFFECT_NAME("ColorFireWork1"),
    EFFECT_NAME("ColorFireWork2"), EFFECT_NAME("TxtColorSplit"), EFFECT_NAME("TxtColorDivision"),
    EFFECT_NAME("TxtColorSpot"), EFFECT_NAME("TxtColorScan"), EFFECT_NAME("TxtColorBorder1"),
    EFFECT_NAME("TxtColorLight"), EFFECT_NAME("TxtColorExpand"), EFFECT_NAME("TxtColorFlag"),
    EFFECT_NAME("3DRotateDown"), EFFECT_NAME("3DRotateUp"), EFFECT_NAME("TxtColorComein"),
    EFFECT_NAME("TxtColorRollLeft"), EFFECT_NAME("TxtColorRollRight"), EFFECT_NAME("TxtColorWave1"),
    EFFECT_NAME("TxtColorWave2"), EFFECT_NAME("TxtColorWave3"), EFFECT_NAME("TxtColorLoopCW"),
    EFFECT_NAME("TxtColorLoopCCW"), EFFECT_NAME("TxtColorRingLeft"), EFFECT_NAME("TxtColorRingRight"),
    EFFECT_NAME("TxtColorSearchLight"), EFFECT_NAME("TxtColorMagnifier"), EFFECT_NAME("TxtColorFlash"),
    EFFECT_NAME("TxtColorTypeWrite"), EFFECT_NAME("TxtColorWaterRipple"), EFFECT_NAME("TxtColorBlur"),
    EFFECT_NAME("TxtColorMirror"), EFFECT_NAME("TxtColorRotateX"), EFFECT_NAME("TxtColorRotateY"),
    EFFECT_NAME("TxtColorRotateZ"),
};

const char* const kFontEffectNames[kFontEffectCount] = {
    EFFECT_NAME("None"), EFFECT_NAME("TxtEffectPath"), EFFECT_NAME("TxtEffectShadow"), EFFECT_NAME("TxtEffect3D"),
};

struct Gradient {
    const char* name;
    // 0 marks a gradient that takes no chosen colours, such as the rainbow ones.
    int colors;
};

// Indexed by gradient number, so the order is fixed: "VerticalColor4" sits at 8 and takes 4
// colours, "GradientRainBow1" at 31 takes none.
const Gradient kGradients[kGradientCount] = {
    {EFFECT_NAME("None"), 0},
    {EFFECT_NAME("HorizontalColor2"), 2}, {EFFECT_NAME("HorizontalColor3"), 3}, {EFFECT_NAME("HorizontalColor4"), 4},
    {EFFECT_NAME("HorizontalColor5"), 5}, {EFFECT_NAME("HorizontalColor6"), 6},
    {EFFECT_NAME("VerticalColor2"), 2}, {EFFECT_NAME("VerticalColor3"), 3}, {EFFECT_NAME("VerticalColor4"), 4},
    {EFFECT_NAME("VerticalColor5"), 5}, {EFFECT_NAME("VerticalColor6"), 6},
    {EFFECT_NAME("SlantColor2"), 2}, {EFFECT_NAME("SlantColor3"), 3}, {EFFECT_NAME("SlantColor4"), 4},
    {EFFECT_NAME("SlantColor5"), 5}, {EFFECT_NAME("SlantColor6"), 6},
    {EFFECT_NAME("AntiSlantColor2"), 2}, {EFFECT_NAME("AntiSlantColor3"), 3}, {EFFECT_NAME("AntiSlantColor4"), 4},
    {EFFECT_NAME("AntiSlantColor5"), 5}, {EFFECT_NAME("AntiSlantColor6"), 6},
    {EFFECT_NAME("AnimationColor2"), 2}, {EFFECT_NAME("AnimationColor3"), 3}, {EFFECT_NAME("AnimationColor4"), 4},
    {EFFECT_NAME("AnimationColor5"), 5}, {EFFECT_NAME("AnimationColor6"), 6},
    {EFFECT_NAME("FlashColor2"), 2}, {EFFECT_NAME("FlashColor3"), 3}, {EFFECT_NAME("FlashColor4"), 4},
    {EFFECT_NAME("FlashColor5"), 5}, {EFFECT_NAME("FlashColor6"), 6},
    {EFFECT_NAME("GradientRainBow1"), 0}, {EFFECT_NAME("GradientRainBow2"), 0},
    {EFFECT_NAME("GradientRainBow3"), 0}, {EFFECT_NAME("GradientRainBow4"), 0},
    {EFFECT_NAME("EachColor2"), 2}, {EFFECT_NAME("EachColor3"), 3}, {EFFECT_NAME("EachColor4"), 4},
    {EFFECT_NAME("EachColor5"), 5}, {EFFECT_NAME("EachColor6"), 6},
    {EFFECT_NAME("TransitionColor2"), 2}, {EFFECT_NAME("GradientFade"), 0},
};

// N is deduced from the array itself, so the bound follows the table's size. With the four font
// effects, 3 gives the last element, while 4 and -1 give null.
template <typename T, int N>
const T* at(const T (&table)[N], int n)
{
    return n >= 0 && n < N ? &table[n] : nullptr;
}

} // namespace

const QVector<Entry>& transitionEffects()
{
    // Built once, on the first call, so the returned reference stays valid until program exit.
    // Numbers have gaps: "MoveUp" is number 20 but stands at index 3, so search by number and
    // never index with it.
    static const QVector<Entry> effects{
        {0, EFFECT_NAME("None")},          {1, EFFECT_NAME("Random")},
        {kMoveUpConnect, EFFECT_NAME("MoveUpConnect")},
        {20, EFFECT_NAME("MoveUp")},       {21, EFFECT_NAME("MoveDown")},
        {22, EFFECT_NAME("MoveLeft")},     {23, EFFECT_NAME("MoveRight")},
        {40, EFFECT_NAME("GradientFade")}, {81, EFFECT_NAME("CoverBottom")},
        {140, EFFECT_NAME("BliendsHorizontal")}, {141, EFFECT_NAME("BliendsVertical")},
    };
    return effects;
}

QVector<Entry> transitionEffectsWithoutConnect()
{
    // A fresh copy on each call, owned by the caller, with the remaining ten entries in their
    // original order.
    QVector<Entry> effects;
    for (const Entry& entry : transitionEffects())
        if (entry.number != kMoveUpConnect)
            effects.append(entry);
    return effects;
}

const QVector<Entry>& textEffects()
{
    // The order is that of the list, not of the numbers: 404 comes before 403.
    static const QVector<Entry> effects{
        {402, EFFECT_NAME("TextMoveLeft")}, {404, EFFECT_NAME("TextMoveRight")}, {403, EFFECT_NAME("TextStatic")},
        {405, EFFECT_NAME("TextMoveUp")},   {406, EFFECT_NAME("TextMoveDown")},
    };
    return effects;
}

const QVector<Entry>& fitModes()
{
    static const QVector<Entry> modes{
        {0, EFFECT_NAME("FitStretch")}, {1, EFFECT_NAME("FitOriginalSize")}, {2, EFFECT_NAME("FitHeight")},
        {3, EFFECT_NAME("FitWidth")},   {4, EFFECT_NAME("Zoom")},
    };
    return modes;
}

const QVector<Entry>& cameraRemainModes()
{
    // Number 1 is absent, so the entry at index 1 carries number 2.
    static const QVector<Entry> modes{{0, EFFECT_NAME("Custom")}, {2, EFFECT_NAME("Waitting")}};
    return modes;
}

const QVector<Entry>& rotations()
{
    // The number counts quarter turns: 3 stands for 270 degrees.
    static const QVector<Entry> rotations{
        {0, EFFECT_NAME("0 degrees")}, {1, EFFECT_NAME("90 degrees")},
        {2, EFFECT_NAME("180 degrees")}, {3, EFFECT_NAME("270 degrees")},
    };
    return rotations;
}

const QVector<Entry>& borderEffects()
{
    static const QVector<Entry> effects{
        {0, EFFECT_NAME("Fixed")}, {1, EFFECT_NAME("Clockwise")},
        {2, EFFECT_NAME("Counterclockwise")}, {3, EFFECT_NAME("Flashes")},
    };
    return effects;
}

const char* colorWordEffectSource(int n)
{
    // The helper returns the address of the table element, here a pointer to a name, so it is
    // tested before being dereferenced.
    const auto* name = at(kColorWordNames, n);
    return name ? *name : nullptr;
}

const char* fontEffectSource(int n)
{
    const auto* name = at(kFontEffectNames, n);
    return name ? *name : nullptr;
}

const char* gradientSource(int n)
{
    const Gradient* gradient = at(kGradients, n);
    return gradient ? gradient->name : nullptr;
}

int gradientColorCount(int gradient)
{
    // "None" and an unknown number both give 0; only gradientSource tells them apart, by returning
    // null for the unknown one.
    const Gradient* entry = at(kGradients, gradient);
    return entry ? entry->colors : 0;
}

const char* borderStaticSource()
{
    return EFFECT_NAME("Static");
}

QString borderStyleIcon(int style)
{
    // Picture files count from 0 and styles with a picture from 1, so style 1 loads
    // border0_icon.png and style 7 border6_icon.png. Style 0 has no picture and takes its text
    // from borderStaticSource.
    return QStringLiteral(":/main_page/images/Border_Icon/border%1_icon.png").arg(style - 1);
}

const QVector<QRgb>& defaultPickerColors()
{
    // The position in the list is the picker's position, and qRgb makes each colour fully opaque.
    static const QVector<QRgb> colors{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                      qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 255)};
    return colors;
}

} // namespace EffectTables
