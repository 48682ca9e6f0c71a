#pragma once

// The editor's units. Its size box shows points, the document keeps character
// heights in twips (1/1440 inch, 20 to a point) reached through whole screen
// pixels, so a size can come back one point smaller than it was chosen, as it
// always has. Line spacing is a value v in twentieths of a line (v / 20 lines).
struct TextUnits {
    double twipsPerPixel = 15.0; // 1440 / horizontal dots per inch
    int dotsPerInchY = 96;

    // From the primary screen's logical resolution (96 dots per inch without one).
    static TextUnits ofScreen();

    // pixels = points x dpi / 72 (whole pixels), twips = pixels x twipsPerPixel.
    int twipsForPoints(int points) const;
    // |whole pixels of the height x 72 / dpi|, in whole points.
    int pointsForTwips(int twips) const;

    static double lineHeightPercent(int spacingValue) { return spacingValue * 5.0; }
    static int spacingValueForPercent(double percent);
};
