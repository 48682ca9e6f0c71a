/*
 * Paints gradients as runs of one-colour positions, where a position is a column, a row or a
 * diagonal chain of squares. fillColourBand turns a range into blended colours and paintPosition
 * draws each one through fillRect, which does the clipping.
 */
#include "text/ColourBand.h"

#include "text/ColourMode.h"

#include <algorithm>

namespace ColourBand {
namespace {

constexpr int kSquare = 10;

void fillRect(QImage& image, QRect rect, QRgb colour)
{
    // Clipping here lets callers pass positions left of or beyond the image, as sliding bands do.
    rect &= image.rect();
    if (rect.isEmpty())
        return;
    const QRgb pixel = 0xFF000000u | colour;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + rect.left(), line + rect.right() + 1, pixel);
    }
}

} // namespace

void paintPosition(QImage& image, int position, int kind, QRgb colour, int b, int d)
{
    switch (kind) {
    case Columns:
        fillRect(image, QRect(position, 0, 1, d), colour);
        break;
    case Rows:
        fillRect(image, QRect(0, position, b, 1), colour);
        break;
    case Rising:
        // With d = 32, k runs from 0 to 3 and the last square starts at row -8, so the top rows
        // are still covered.
        for (int k = 0; kSquare * k < d; ++k)
            fillRect(image, QRect(position - kSquare * k, d - kSquare * k - kSquare, kSquare, kSquare), colour);
        break;
    case Falling:
        for (int k = 0; kSquare * k < d; ++k)
            fillRect(image, QRect(position - kSquare * k, kSquare * k, kSquare, kSquare), colour);
        break;
    default:
        break;
    }
}

void fillColourBand(QImage& image, int a, int b, int c, int d, QRgb from, QRgb to, int kind)
{
    const int first = kind == Rows ? c : a;
    const int end = kind == Rows ? d : b;
    blendSteps(end - first, [&](int i, float t) {
        paintPosition(image, first + i, kind, ColourMode::blendColour(from, to, t), b, d);
    });
}

} // namespace ColourBand
