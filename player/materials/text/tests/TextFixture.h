#pragma once

#include "records/SingleLineTxtData.h"
#include "text/ColourCounters.h"
#include "text/TextLine.h"

#include <QImage>
#include <QRect>

#include <string>

// Records and surfaces for the single-line text tests. The full block "█" fills its
// whole cell, so its pixels show the colours and places exactly. The texts are drawn
// in "DejaVu Serif", which has the block in the face the thin weight picks: a face
// without it would leave the block to whatever fallback font the machine has.
namespace TextFixture {

const std::string kBlock = "\xE2\x96\x88";

// Plain colours (0xRRGGBB) the tests draw with and look for.
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kMagenta = 0xFF00FF;
constexpr QRgb kYellow = 0xFFFF00;

inline SingleLineTxtData textRecord(const std::string& text, int motion, int size = 20)
{
    SingleLineTxtData r;
    r.simpletext = text;
    r.Font = "DejaVu Serif";
    r.FontSize = size;
    r.FontColor = 0xFFFFFF;
    r.SimpleTxtType = motion;
    r.AnimationSpeed = 3;
    r.FontSpace = 0;
    r.y = -1;
    return r;
}

inline QImage blackSurface(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Runs `steps` steps and returns the last picture.
inline QImage runSteps(TextLine& line, QSize size, int steps, ColourCounters& counters)
{
    QImage surface;
    for (int i = 0; i < steps; ++i) {
        surface = blackSurface(size);
        line.drawStep(surface, counters);
    }
    return surface;
}

// The picture after `steps` steps of a new text laid out from the record.
inline QImage drawFresh(const SingleLineTxtData& record, QSize size, ColourCounters& counters, int steps = 1)
{
    TextLine line(record, size);
    return runSteps(line, size, steps, counters);
}

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0;
}

// The smallest rectangle holding every pixel that is not black.
inline QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline int inkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isInk(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Whether the columns [from, from + width) of a equal the columns [from + shift, ...) of b.
inline bool shiftedEqual(const QImage& a, const QImage& b, int shift)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x + shift < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x + shift, y))
                return false;
    return true;
}

} // namespace TextFixture
