#pragma once

#include <QImage>
#include <QRgb>

// Gradients painted position by position into a colour image (Format_RGB32).
namespace ColourBand {

enum Kind {
    Columns = 0, // position x: the column x, from row 0 to d
    Rows = 1,    // position y: the row y, from column 0 to b
    Rising = 2,  // position p: 10 x 10 squares rising to the left from (p, d)
    Falling = 3, // position p: 10 x 10 squares falling to the left from (p, 0)
};

// Calls visit(i, t) for i = 0 to count - 1 with t going from 0 to 1 in equal steps,
// summed in double precision; the last position takes exactly 1, so a run of one
// position takes the far end.
template <typename Visit>
void blendSteps(int count, Visit&& visit)
{
    const double step = count > 1 ? 1.0 / (count - 1) : 0.0;
    double t = 0.0;
    for (int i = 0; i < count; ++i, t += step)
        visit(i, static_cast<float>(i == count - 1 ? 1.0 : t));
}

// Paints the positions a to b - 1 (kinds 0, 2, 3) or c to d - 1 (kind 1) from one
// colour to the other in equal steps; the last position takes exactly the second.
void fillColourBand(QImage& image, int a, int b, int c, int d, QRgb from, QRgb to, int kind);

// Paints one position of the kind in one colour, over an area b wide and d high.
void paintPosition(QImage& image, int position, int kind, QRgb colour, int b, int d);

} // namespace ColourBand
