/*
 * Turns the points of the size box into the document's twips and back by way of whole screen
 * pixels, so both directions round down.
 */
#include "TextUnits.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

TextUnits TextUnits::ofScreen()
{
    TextUnits units;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        units.twipsPerPixel = 1440.0 / screen->logicalDotsPerInchX();
        units.dotsPerInchY = qRound(screen->logicalDotsPerInchY());
    }
    return units;
}

int TextUnits::twipsForPoints(int points) const
{
    const int pixels = points * dotsPerInchY / 72;
    return int(pixels * twipsPerPixel);
}

int TextUnits::pointsForTwips(int twips) const
{
    // At 96 dpi, 13 points make 17 pixels and 255 twips, which come back as 12 points.
    const int pixels = int(twips / twipsPerPixel);
    return std::abs(pixels * 72 / dotsPerInchY);
}

int TextUnits::spacingValueForPercent(double percent)
{
    return int(std::lround(percent / 5.0));
}
