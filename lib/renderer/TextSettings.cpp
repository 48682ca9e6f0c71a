/*
 * Turns a text record into the numbers the renderer draws with, mostly pixels and speeds into GL
 * units. apply copies the record's values and ends in updateUnits, which needs them in place to
 * work out scales, line position and per-effect changes. setView refits the scales to another
 * frame size.
 */
#include "TextSettings.h"

#include <cmath>

// 0x000080FF gives red 1, green about 0.502 and blue 0; the top byte stays only in value.
TextColour TextColour::fromValue(std::uint32_t value)
{
    TextColour colour;
    colour.value = value;
    colour.red = static_cast<float>(value & 0xFF) / 255.0f;
    colour.green = static_cast<float>((value >> 8) & 0xFF) / 255.0f;
    colour.blue = static_cast<float>((value >> 16) & 0xFF) / 255.0f;
    return colour;
}

void TextSettings::reset()
{
    const TextSettings defaults;
    const float keptSizeFactor = sizeFactor;
    const float keptUnitZ = unitZ;
    const int keptEffect = effect;
    std::vector<TextColour> keptColours = std::move(colours);
    *this = defaults;
    sizeFactor = keptSizeFactor;
    unitZ = keptUnitZ;
    effect = keptEffect;
    colours = std::move(keptColours);
}

void TextSettings::setColours(const std::vector<std::uint32_t>& values)
{
    colours.clear();
    for (std::uint32_t value : values)
        colours.push_back(TextColour::fromValue(value));
}

float TextSettings::stepForSpeed(int speed)
{
    if (speed <= 0)
        return 0;
    // Speed 10 gives 83.3 frames, rounded to 83, so a step of about 0.0241. Speed 2000 gives 0.42,
    // which rounds to no frame at all.
    const float crossing = 2.0f / (static_cast<float>(speed) * 0.0024f);
    const int frames = static_cast<int>(static_cast<double>(crossing) + 0.5);
    // A very high speed would give no whole frame: cross in one.
    return 2.0f / static_cast<float>(frames < 1 ? 1 : frames);
}

void TextSettings::apply(const TextEffectParam& param)
{
    areaWidth = param.width;
    areaHeight = param.height;
    fontFace = param.fontFace;
    variant = param.variant;
    colourEffect = param.colourEffect;
    setColours(param.colours);
    // A negative number leaves the earlier setting alone, here and for the spins and spacing;
    // speed 0 counts and stops the motion.
    if (param.speed >= 0) {
        rawSpeed = static_cast<float>(param.speed);
        step = stepForSpeed(param.speed);
    }
    if (param.spinX >= 0)
        spinX = static_cast<float>(param.spinX);
    if (param.spinY >= 0)
        spinY = static_cast<float>(param.spinY);
    textStyle = param.textStyle;
    italic = param.italic;
    continuous = param.continuous;
    if (param.fontSize > 0)
        sizeFactor = static_cast<float>(param.fontSize) * 0.002f;
    bold = param.bold;
    if (param.letterSpacing >= 0)
        spacing = static_cast<float>(param.letterSpacing) * 0.05f;
    // Still in pixels here. updateUnits turns it into GL units, so it must run just once after
    // this: 50 in a height of 200 becomes 1 - 2 × 50 / 200 = 0.5.
    lineTop = static_cast<float>(param.topOffset);
    effect = param.effect;
    repeatCount = param.repeatCount;
    pauseMs = param.pauseMs;
    baseAngleZ = static_cast<float>(param.angleZ);
    updateUnits();
}

void TextSettings::updateUnits()
{
    if (effect == 3 || effect == 4)
        spinY = 5;
    // An area without height has no pixel scale: the line then starts at the top.
    lineTop = areaHeight > 0 ? topEdge - (topEdge - bottomEdge) * lineTop / static_cast<float>(areaHeight)
                             : topEdge;
    if (!horizontalScroll())
        continuous = false;
    if (effect == 28 || effect == 29)
        sizeFactor *= 1.5f;
    // These scales make the font size come out in pixels: size 100 gives a factor of 0.2, width
    // 500 a unit of 2, and the product 0.4 out of 2 units across is 100 pixels.
    if (areaWidth > 0 && areaHeight > 0) {
        unitX = unitZ = 1000.0f / static_cast<float>(areaWidth);
        unitY = 1000.0f / static_cast<float>(areaHeight);
    }
}

// Only the edges and scales change; lineTop and the stored area stay as apply left them.
void TextSettings::setView(int width, int height)
{
    topEdge = 1;
    bottomEdge = -1;
    if (width > 0 && height > 0) {
        unitX = unitZ = 1000.0f / static_cast<float>(width);
        unitY = 1000.0f / static_cast<float>(height);
    }
}

bool TextSettings::horizontalScroll() const
{
    return effect == 3 || effect == 4 || (effect == 0 && (variant == 402 || variant == 404));
}

bool TextSettings::verticalScroll() const
{
    return effect == 0 && (variant == 405 || variant == 406);
}
