/*
 * Converts between preset hues and their red, green and blue shares, and formats shares and gamma
 * steps as text.
 */
#include "ColourTemperature.h"

#include <iterator>

namespace ColourTemperature {

namespace {

const Shares kPresets[] = {
    {191, 191, 204}, // Standard
    {229, 191, 191}, // Warm
    {204, 229, 204}, // Nature
    {204, 229, 255}, // Cool Colour
    {250, 250, 250}, // Bright Colored
};

} // namespace

Shares presetOf(int hue)
{
    if (hue >= 0 && hue < int(std::size(kPresets)))
        return kPresets[hue];
    return {255, 255, 255};
}

int hueOf(int red, int green, int blue)
{
    for (int hue = 0; hue < int(std::size(kPresets)); ++hue) {
        const Shares& preset = kPresets[hue];
        if (preset.red == red && preset.green == green && preset.blue == blue)
            return hue;
    }
    // Only an exact match of all three shares counts as a preset.
    return kCustom;
}

QString percentText(int share)
{
    // The fraction is cut off, not rounded: 191 gives 74.9 and shows as "74%".
    return QStringLiteral("%1%").arg(int(float(share) / 2.55f));
}

QString gammaText(int gamma)
{
    // Step 28 gives "2.4".
    return QString::number(1.0f + 0.05f * float(gamma), 'g', 6);
}

} // namespace ColourTemperature
