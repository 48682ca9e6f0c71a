/*
 * Checks the colour images laid over drawn text, by probing single pixels after a given number of
 * steps. Most cases start from an all-white surface, so that the pixels show the overlay's own
 * colours. Each test keeps its ColourCounters apart from the overlay and passes them to every
 * draw; they carry the fade and jump positions from step to step. The last test calls the band
 * filling directly, without an overlay.
 */
#include "text/ColourBand.h"
#include "text/ColourCounters.h"
#include "text/ColourMode.h"
#include "text/ColourOverlay.h"
#include "text/tests/TextFixture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using TextFixture::kBlue;
using TextFixture::kGreen;
using TextFixture::kMagenta;
using TextFixture::kRed;
using TextFixture::kYellow;

// A surface on which white text covers everything, so it shows the image itself.
QImage white(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QRgb at(const QImage& image, int x, int y)
{
    // QImage returns the pixel with its alpha byte set, which would never equal a plain 0xRRGGBB
    // colour.
    return image.pixel(x, y) & 0xFFFFFF;
}

bool near(QRgb a, QRgb b)
{
    // A channel may be off by one, as the cut-off fraction of a blend can fall either way.
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// Six colours twice over, the same list that buildColourList gives for mode 31.
const std::vector<QRgb> kRainbow{kRed, kGreen, kBlue, 0x00FFFF, kMagenta, kYellow,
                                 kRed, kGreen, kBlue, 0x00FFFF, kMagenta, kYellow};

// One representative of each family, on a surface of its own size, after a number of
// steps: the colour at a chosen pixel.
TEST(ColourOverlay, EachFamilyGivesTheExpectedColours)
{
    struct Probe {
        QPoint pixel;
        QRgb colour;
    };
    struct Case {
        const char* name;
        int mode;
        std::vector<QRgb> list;
        // The size sets the fractions: with 101 columns, column 50 lies at exactly 50 / 100, and
        // with 40 x 20 the rising squares have 40 + 20 - 1 = 59 as divisor.
        QSize size;
        // The fade moves one position a step: step 99 reaches 99 / 99, the second colour, and step
        // 100 wraps to 0. The jump keeps a colour for 50 steps, counting before it draws, so step
        // 49 is still the first colour, step 50 the second, and step 150 the first again.
        int steps;
        std::vector<Probe> probes;
    } cases[] = {
        {"gradient across", 3, {kRed, kBlue}, {101, 4}, 1,
         {{{0, 2}, kRed}, {{100, 2}, kBlue}, {{50, 0}, qRgb(128, 0, 127) & 0xFFFFFF}}},
        {"gradient across, three colours", 2, {kRed, kGreen, kBlue}, {21, 2}, 1,
         {{{0, 0}, kRed}, {{9, 0}, kGreen}, {{10, 0}, kGreen}, {{20, 1}, kBlue}}},
        {"gradient down", 8, {kRed, kBlue}, {5, 11}, 1, {{{3, 0}, kRed}, {{3, 10}, kBlue}}},
        // Position p paints squares from (p, H) to the upper left; a pixel shows the last
        // position that covers it: x in the bottom row of squares, x + 10 above it.
        {"squares rising", 13, {kRed, kBlue}, {40, 20}, 1,
         {{{0, 19}, kRed},
          {{0, 0}, ColourMode::blendColour(kRed, kBlue, 10 / 59.0f)},
          {{39, 19}, ColourMode::blendColour(kRed, kBlue, 39 / 59.0f)},
          {{39, 5}, ColourMode::blendColour(kRed, kBlue, 49 / 59.0f)}}},
        {"squares falling", 18, {kRed, kBlue}, {40, 20}, 1,
         {{{0, 0}, kRed}, {{0, 19}, ColourMode::blendColour(kRed, kBlue, 10 / 59.0f)}}},
        {"fade, first step", 22, {kRed, kBlue}, {8, 8}, 1, {{{4, 4}, ColourMode::blendColour(kRed, kBlue, 1 / 99.0f)}}},
        {"fade, at the second colour", 22, {kRed, kBlue}, {8, 8}, 99, {{{4, 4}, kBlue}}},
        {"fade, back at the first", 22, {kRed, kBlue}, {8, 8}, 100, {{{4, 4}, kRed}}},
        {"jump, first colour", 27, {kRed, kGreen, kBlue}, {8, 8}, 49, {{{1, 1}, kRed}}},
        {"jump, second colour", 27, {kRed, kGreen, kBlue}, {8, 8}, 50, {{{1, 1}, kGreen}}},
        {"jump, third colour", 27, {kRed, kGreen, kBlue}, {8, 8}, 149, {{{1, 1}, kBlue}}},
        {"jump, first again", 27, {kRed, kGreen, kBlue}, {8, 8}, 150, {{{1, 1}, kRed}}},
        // Bands of W / 11 = 10 columns begin at -12 x 10; the second step has moved
        // them on by 3 x speed (15): column 0 is half-way into the band magenta→yellow.
        {"slide, first step", 31, kRainbow, {110, 4}, 1,
         {{{0, 0}, kRed}, {{9, 0}, kGreen}, {{10, 0}, kGreen}}},
        {"slide, second step", 31, kRainbow, {110, 4}, 2,
         {{{0, 0}, ColourMode::blendColour(kMagenta, kYellow, 5 / 9.0f)}}},
    };
    for (const Case& c : cases) {
        // New counters for each case, so that the fade and jump cases count their steps from zero.
        ColourCounters counters;
        ColourOverlay overlay(c.mode, c.list, 402, 5);
        QImage surface;
        for (int i = 0; i < c.steps; ++i) {
            // The overlay changes the surface in place, so each step needs fresh white; otherwise
            // it would colour the result of the step before.
            surface = white(c.size.width(), c.size.height());
            overlay.drawColourOverlay(surface, counters);
        }
        // Only the picture of the last step is probed.
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(near(at(surface, probe.pixel.x(), probe.pixel.y()), probe.colour))
                << c.name << " at " << probe.pixel.x() << "," << probe.pixel.y() << ": " << std::hex
                << at(surface, probe.pixel.x(), probe.pixel.y()) << " instead of " << probe.colour;
    }
}

TEST(ColourOverlay, BlackBackgroundStaysBlackAndTextTakesTheImage)
{
    ColourCounters counters;
    ColourOverlay overlay(3, {kRed, kBlue}, 402, 5);
    QImage surface(11, 2, QImage::Format_RGB32);
    surface.fill(Qt::black);
    surface.setPixel(0, 0, 0xFFFFFFFF);
    // Grey at the blue end of the gradient keeps its own brightness in the blue channel and loses
    // red and green, giving 0x000080.
    surface.setPixel(10, 1, 0xFF808080);
    overlay.drawColourOverlay(surface, counters);
    EXPECT_EQ(at(surface, 0, 0), kRed);
    EXPECT_EQ(at(surface, 10, 1), 0x000080u);
    EXPECT_EQ(at(surface, 5, 0), 0u);
}

TEST(ColourOverlay, EdgeFadeFollowsTheDirectionOfTheMotion)
{
    struct Case {
        // 402 darkens the left edge, 404 the right and 405 the top; 403 leaves even column 0 at
        // full brightness.
        int motion;
        QSize size;
        QPoint pixel;
        // What is left of white: 255 less f for every column between the pixel and the inner end
        // of the fade. Column 0 of a 50-column fade is 49 away, 255 - 5 x 49 = 10; column 160 of
        // 200 is 10 away from column 150, giving 205.
        int brightness;
    } cases[] = {
        // 200 wide: a fade over 50 columns with f = 5.
        {402, {200, 2}, {0, 0}, 10},
        {402, {200, 2}, {49, 0}, 255},
        {404, {200, 2}, {199, 1}, 10},
        {404, {200, 2}, {160, 1}, 255 - 5 * 10},
        // 800 wide: over 80 columns with f = 3.
        {402, {800, 1}, {0, 0}, 255 - 3 * 79},
        // 60 wide: over half the width, f = 8.
        {402, {60, 1}, {0, 0}, 255 - 8 * 29},
        {405, {4, 200}, {2, 0}, 10},
        {406, {4, 200}, {2, 100}, 255},
        {403, {200, 2}, {0, 0}, 255},
    };
    for (const Case& c : cases) {
        ColourCounters counters;
        ColourOverlay overlay(41, {kRed}, c.motion, 5);
        QImage surface = white(c.size.width(), c.size.height());
        overlay.drawColourOverlay(surface, counters);
        const QRgb pixel = at(surface, c.pixel.x(), c.pixel.y());
        EXPECT_EQ(qRed(pixel), c.brightness) << c.motion << " at " << c.pixel.x() << "," << c.pixel.y();
        // Blue as bright as red shows that the list's red was not laid over: in mode 41 only the
        // edge fade acts.
        EXPECT_EQ(qBlue(pixel), c.brightness);
    }
}

TEST(ColourOverlay, TooFewColoursLayNothingOver)
{
    ColourCounters counters;
    // One mode each of the gradient, fade and jump families, all of which need at least two
    // colours.
    for (int mode : {3, 22, 27}) {
        ColourOverlay overlay(mode, {0xFFFFFF}, 402, 5);
        QImage surface = white(10, 10);
        overlay.drawColourOverlay(surface, counters);
        EXPECT_EQ(at(surface, 5, 5), 0xFFFFFFu) << mode;
    }
    // A draw that lays nothing over must not advance the counters either, or it would shift the
    // colours of other texts that use them.
    EXPECT_EQ(counters.fadePosition, 0);
    EXPECT_EQ(counters.jumpSteps, 0);
}

TEST(ColourBand, ARunOfOnePositionTakesTheSecondColour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The ends are exclusive, so 2 to 3 is column 2 alone. Its first and last position coincide,
    // and the second colour wins.
    ColourBand::fillColourBand(image, 2, 3, 0, 3, kRed, kBlue, ColourBand::Columns);
    EXPECT_EQ(at(image, 2, 0), kBlue);
    EXPECT_EQ(at(image, 2, 2), kBlue);
    EXPECT_EQ(at(image, 1, 0), 0u);
    ColourBand::fillColourBand(image, 0, 4, 0, 2, kRed, kGreen, ColourBand::Rows);
    EXPECT_EQ(at(image, 3, 0), kRed);
    EXPECT_EQ(at(image, 3, 1), kGreen);
    // Row 2 lies outside the second band and still holds the blue of the first, so a band leaves
    // the rest of the image as it was.
    EXPECT_EQ(at(image, 2, 2), kBlue);
}

} // namespace
