/*
 * Checks how a surface puts its committed picture onto a target image: copied, blended, keyed on
 * black, cropped or turned. Most tests build a Window, which opens a surface at a rectangle, sets
 * its look and commits a picture, and then present it onto a grey target and compare pixels. Grey
 * that survives marks what the surface left alone, and coordinate pictures tell which source pixel
 * landed where. DrawStep's corner geometry and number lookup are also called directly, without a
 * surface.
 */
#include "surface/DisplaySub.h"
#include "surface/DrawStep.h"
#include "surface/tests/SurfaceTestImages.h"
#include "transitions/PixelOps.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace SurfaceTestImages;

namespace {

bool inside(const QRect& r, int x, int y)
{
    return r.contains(x, y);
}

// A surface laid on a window at the rectangle, showing the picture.
struct Window {
    // The transparency goes to the surface as a pointer, so the tests that pass one declare the
    // integer before the Window, which keeps it alive until the surface is gone.
    Window(const QRect& rect, const QImage& picture, const MaterialLook& look, const int32_t* transparency = nullptr)
        : surface(transparency)
    {
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor. A failed open is reported, but the rest of the setup still runs.
        EXPECT_EQ(surface.open(nullptr, false, rect), 0);
        surface.setMaterial(look);
        commitPicture(surface, picture);
    }
    DisplaySub surface;
};

TEST(DrawStepPlain, CopiesThePictureToTheRectangleOnly)
{
    const QRect rect(2, 1, 4, 3);
    Window window(rect, coordinates(4, 3), MaterialLook{});
    QImage target = solid(10, 6, kGrey);
    EXPECT_EQ(window.surface.present(&target), 1);
    // The window's offset is taken off to find the source pixel: target (2, 1) must show source
    // (0, 0) and target (5, 3) source (3, 2).
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(target.pixel(x, y), inside(rect, x, y) ? coordinatePixel(x - 2, y - 1) : kGrey) << x << "," << y;
}

TEST(DrawStepPlain, PresentAtAnotherRectangle)
{
    Window window(QRect(2, 1, 4, 3), coordinates(4, 3), MaterialLook{});
    QImage target = solid(4, 3, kGrey);
    const QRect origin(0, 0, 4, 3);
    // The second argument replaces the rectangle the window was opened at, so the picture lands at
    // 0, 0 and fills the 4x3 target exactly.
    EXPECT_EQ(window.surface.present(&target, &origin), 1);
    EXPECT_EQ(target, coordinates(4, 3));
}

TEST(DrawStepAlpha, BlendsWithTheWindowsTransparency)
{
    struct Case {
        int32_t transparency;
        int alpha;
    };
    // The expected alpha is 255 less the low byte of the transparency: 55 gives 200, 128 gives
    // 127, and 0x1FF, with a low byte of 0xFF, gives 0.
    for (const Case c : {Case{0, 255}, Case{55, 200}, Case{0x1FF, 0}, Case{128, 127}}) {
        MaterialLook look;
        look.windowTransparent = true;
        const QRect rect(1, 1, 3, 2);
        int32_t transparency = c.transparency;
        Window window(rect, solid(3, 2, opaque(kRed)), look, &transparency);
        QImage target = solid(5, 4, kGrey);
        window.surface.present(&target);
        // Red over grey 128, rounded to nearest. For alpha 200, red is (51000 + 7040) / 255 =
        // 227.6, so 228, and green and blue are 7040 / 255 = 27.6, so 28.
        const uint32_t red = uint32_t((255 * c.alpha + 128 * (255 - c.alpha)) / 255.0 + 0.5);
        const uint32_t grey = uint32_t(128 * (255 - c.alpha) / 255.0 + 0.5);
        const uint32_t expected = 0xFF000000u | red << 16 | grey << 8 | grey;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                const uint32_t want = inside(rect, x, y) ? expected : kGrey;
                // One step of difference per channel is allowed, so the blend may round
                // differently from the floating point sum above.
                EXPECT_LE(channelDistance(target.pixel(x, y), want), 1)
                    << "transparency " << c.transparency << " at " << x << "," << y;
            }
    }
}

TEST(DrawStepTransparent, BlackLetsTheTargetShowThrough)
{
    MaterialLook look;
    look.transparentBlack = true;
    look.windowTransparent = true; // the black key wins over blending
    QImage picture = solid(4, 2, opaque(kRed));
    picture.setPixel(1, 0, 0xFF000000u);
    picture.setPixel(2, 1, 0x00000000u); // black whatever its alpha byte
    picture.setPixel(3, 1, 0xFF000001u); // nearly black is no key
    // Blending with this value would give alpha 55 and a mixed colour, so the full red expected
    // below shows that no blending took place.
    const int32_t transparency = 200;
    Window window(QRect(1, 1, 4, 2), picture, look, &transparency);
    QImage target = solid(6, 4, kGrey);
    window.surface.present(&target);
    // Window offset (1, 1) added: picture pixel (1, 0) is read at target (2, 1), (2, 1) at (3, 2)
    // and (3, 1) at (4, 2).
    EXPECT_EQ(target.pixel(2, 1), kGrey);
    EXPECT_EQ(target.pixel(3, 2), kGrey);
    EXPECT_EQ(target.pixel(4, 2), 0xFF000001u);
    EXPECT_EQ(target.pixel(1, 1), opaque(kRed));
    EXPECT_EQ(target.pixel(0, 0), kGrey);
    // Of the 4 x 2 = 8 red pixels three were overwritten, which leaves five.
    EXPECT_EQ(count(target, [](int, int, uint32_t p) { return p == opaque(kRed); }), 5);
}

TEST(DrawStepCrop, ShowsTheSourceRectangleCentred)
{
    MaterialLook look;
    look.cropped = true;
    look.sourceRect = QRect(1, 1, 3, 2); // of a 8x6 frame: margins (8-3)/2 = 2, (6-2)/2 = 2
    look.transparentBlack = true;       // ignored once the picture is cropped
    // A turn is set too, yet the pixels below are expected upright: cropping takes precedence over
    // turning as well.
    look.rotateVal = 90;
    const QRect rect(10, 20, 8, 6);
    Window window(rect, coordinates(8, 6), look);
    QImage target = solid(30, 30, kGrey);
    window.surface.present(&target);
    // The window's corner plus the margins: 10 + 2 = 12 and 20 + 2 = 22, at the size of the source
    // rectangle.
    const QRect shown(12, 22, 3, 2);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // The first shown pixel, target (12, 22), must be source (1, 1), the corner of the
            // source rectangle, and not (0, 0).
            const uint32_t want = shown.contains(x, y) ? coordinatePixel(x - 12 + 1, y - 22 + 1) : kGrey;
            ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
        }
}

TEST(DrawStepCrop, SourceLargerThanTheWindowStaysInside)
{
    MaterialLook look;
    look.cropped = true;
    look.sourceRect = QRect(0, 0, 8, 6);
    const QRect rect(2, 2, 8, 6);
    Window window(rect, coordinates(8, 6), look);
    // Centring 8x6 in 4x4 gives margins of (4 - 8) / 2 = -2 and (4 - 6) / 2 = -1, so an unclipped
    // frame would start outside the window, at (0, 1).
    window.surface.resize(false, QRect(2, 2, 4, 4)); // the frame now overhangs the window
    commitPicture(window.surface, coordinates(4, 4));
    QImage target = solid(12, 12, kGrey);
    window.surface.present(&target);
    // Only the outside is checked; what shows within the 4x4 window is left open.
    EXPECT_EQ(count(target, [](int x, int y, uint32_t p) { return p != kGrey && !QRect(2, 2, 4, 4).contains(x, y); }),
              0);
}

TEST(DrawStepRotate, GeometryOfTheTurnedPicture)
{
    // The corners are outer edges, not last pixels: the right one is 100 + 100 = 200 and the lower
    // one 50 + 80 = 130.
    const DrawStep::Parallelogram none = DrawStep::rotated(QRect(100, 50, 100, 80), 0);
    EXPECT_EQ(none.topLeft, QPoint(100, 50));
    EXPECT_EQ(none.topRight, QPoint(200, 50));
    EXPECT_EQ(none.bottomLeft, QPoint(100, 130));

    // A quarter turn clockwise of 100x80: the 80x100 box is centred on the window.
    const DrawStep::Parallelogram quarter = DrawStep::rotated(QRect(100, 50, 100, 80), 90);
    // The centre is (150, 90), so the turned box spans x 110 to 190 and y 40 to 140. The picture's
    // top left corner moves to the box's top right, and its top edge runs down the right side.
    EXPECT_EQ(quarter.topLeft, QPoint(190, 40));
    EXPECT_EQ(quarter.topRight, QPoint(190, 140));
    EXPECT_EQ(quarter.bottomLeft, QPoint(110, 40));
}

TEST(DrawStepRotate, TurnedPictureOfAWindowAt100x50StaysInsideIt)
{
    const QRect rect(100, 50, 60, 40);
    for (int degrees : {30, 45, 90, 180, 300}) {
        MaterialLook look;
        look.rotateVal = degrees;
        Window window(rect, solid(60, 40, opaque(kRed)), look);
        QImage target = solid(400, 300, kGrey);
        EXPECT_EQ(window.surface.present(&target), 1);
        EXPECT_EQ(count(target, [&](int x, int y, uint32_t p) { return p != kGrey && !rect.contains(x, y); }), 0)
            << degrees << " degrees";
        // Clipping costs part of the picture, so only more than half of the window must be red. At
        // 90 degrees the 40x60 box keeps 40 x 40 = 1600 pixels, above the limit of 1200.
        EXPECT_GT(count(target, [](int, int, uint32_t p) { return p == opaque(kRed); }), 60 * 40 / 2) << degrees;
    }
}

TEST(DrawStepRotate, HalfTurnMirrorsBothAxes)
{
    MaterialLook look;
    look.rotateVal = 180;
    Window window(QRect(4, 4, 8, 8), coordinates(8, 8), look);
    QImage target = solid(16, 16, kGrey);
    window.surface.present(&target);
    // The centre of the window shows the opposite corner's content.
    EXPECT_LE(channelDistance(target.pixel(5, 5), coordinatePixel(6, 6)), 40);
    EXPECT_LE(channelDistance(target.pixel(10, 10), coordinatePixel(1, 1)), 40);
}

TEST(DrawStepRotate, KeyedAndBlendedPicturesKeepTheirLookWhenTurned)
{
    const QRect rect(2, 2, 10, 10);
    QImage picture = solid(10, 10, opaque(kRed));
    PixelOps::fill(picture, QRect(0, 0, 10, 5), 0xFF000000u);

    MaterialLook keyed;
    keyed.transparentBlack = true;
    keyed.rotateVal = 180;
    Window turned(rect, picture, keyed);
    QImage target = solid(14, 14, kGrey);
    turned.surface.present(&target);
    // Turned over, the black top half lands at the bottom and lets the grey through.
    EXPECT_EQ(target.pixel(6, 10), kGrey);
    // Target row 3 is window row 1, which after a half turn shows picture row 9 - 1 = 8, in the
    // red half. Row 10 above is window row 8 and shows picture row 1, in the black half.
    EXPECT_EQ(target.pixel(6, 3), opaque(kRed));

    MaterialLook blended;
    blended.windowTransparent = true;
    blended.rotateVal = 180;
    const int32_t transparency = 255;
    Window hidden(rect, solid(10, 10, opaque(kRed)), blended, &transparency);
    target = solid(14, 14, kGrey);
    hidden.surface.present(&target);
    EXPECT_EQ(target, solid(14, 14, kGrey)) << "a fully transparent window stays invisible when turned";
}

TEST(DrawStepChoice, SetDrawStepTakesOneKindAndFallsBackToPlainCopy)
{
    EXPECT_EQ(DrawStep::fromNumber(2), DrawStep::Transparent);
    EXPECT_EQ(DrawStep::fromNumber(7), DrawStep::PlainCopy);
    EXPECT_EQ(DrawStep::fromNumber(-1), DrawStep::PlainCopy);

    QImage picture = solid(4, 4, opaque(kRed));
    picture.setPixel(0, 0, 0xFF000000u);
    // The plain look asks for no black key, so the grey pixel seen first comes from setDrawStep
    // alone.
    Window window(QRect(0, 0, 4, 4), picture, MaterialLook{});
    window.surface.setDrawStep(DrawStep::Transparent);
    QImage target = solid(4, 4, kGrey);
    window.surface.present(&target);
    EXPECT_EQ(target.pixel(0, 0), kGrey);
    // A number without a draw step falls back to plain copy. The same target is presented onto
    // again without a new commit, and the black pixel now covers the grey kept before.
    window.surface.setDrawStep(9);
    window.surface.present(&target);
    EXPECT_EQ(target.pixel(0, 0), 0xFF000000u);
}

} // namespace
