/*
 * Turns a single-line text record into the parameters the OpenGL renderer takes. applyParams
 * passes the material's own record through textEffectParam, which copies the numbers and flags,
 * converts the two texts and gets its colours from colourList. Both conversions are static and
 * need neither a material nor a renderer, only a record.
 */
#include "colourtext/DynamicText.h"

#include "archive/TextConversion.h"
#include "text/ColourMode.h"

namespace {

// The variant that also takes the plain colour after the mode's list.
constexpr int kPlainColourVariant = 300;

QString rendererText(const std::string& utf8)
{
    return toWideString(utf8ToAnsi(utf8));
}

}  // namespace

DynamicText::DynamicText() : RendererMaterial(kKind, kFrameMs)
{
    data() = SingleLineTxtData(kKind);
}

std::vector<std::uint32_t> DynamicText::colourList(const SingleLineTxtData& record)
{
    const QRgb plain = ColourMode::storedColour(record.FontColor);
    std::vector<QRgb> list = ColourMode::buildColourList(record, plain);
    // Appended even when the mode's list already holds it: mode 0 with variant 300 sends the plain
    // colour twice, and an unknown mode's empty list becomes that one colour.
    if (record.SimpleTxtType == kPlainColourVariant)
        list.push_back(plain);
    std::vector<std::uint32_t> colours;
    // Red and blue change places here: 0x123456 goes out as 0x563412.
    for (QRgb colour : list)
        colours.push_back(static_cast<std::uint32_t>(toRendererColour(static_cast<int>(colour))));
    return colours;
}

TextEffectParam DynamicText::textEffectParam(const SingleLineTxtData& record, int width, int height)
{
    TextEffectParam param;
    param.text = rendererText(record.simpletext);
    param.fontFace = rendererText(record.Font);
    param.fontSize = record.FontSize;
    param.colourEffect = record.TxtColorMode;
    param.colours = colourList(record);
    param.bold = record.BeBold;
    param.textStyle = record.TxtEffect;
    param.italic = record.BeItalic;
    param.continuous = record.closeMove;
    param.speed = record.AnimationSpeed;
    param.letterSpacing = record.FontSpace;
    param.topOffset = record.y;
    param.effect = record.TxtColorTemplate;
    param.variant = record.SimpleTxtType;
    param.repeatCount = record.Times;
    param.pauseMs = record.AnimationTime;
    param.width = width;
    param.height = height;
    // The record counts quarter turns, so 3 becomes 270 degrees.
    param.angleZ = record.RotateDirection * 90;
    return param;
}

void DynamicText::applyParams(IExportOpenGLLib& renderer, int width, int height)
{
    renderer.SetTextEffectParam(textEffectParam(data(), width, height));
}
