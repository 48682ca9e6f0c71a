/*
 * Checks the transitions that hide or reveal a picture over time, first as bare effects and then
 * as run by a surface. A ManualClock that moves only when a test advances it makes each frame
 * exact. The effect tests make an effect by id and direction, advance the clock, draw into a frame
 * and compare it with bands of a coordinate picture. The surface tests start transitions with
 * beginTransition, present frames and watch the reported type and the callback. Time counts from
 * the making of the effect, so the clock is advanced after that.
 */
#include "ManualClock.h"
#include "surface/DisplaySub.h"
#include "surface/tests/SurfaceTestImages.h"
#include "transitions/ISpecialeffects.h"
#include "transitions/PixelOps.h"
#include "transitions/ShuttersWindow_Horizontal.h"
#include "transitions/ShuttersWindow_Vertical.h"
#include "transitions/SpecialeffectsGradientFade.h"
#include "transitions/SpecialeffectsServices.h"
#include "transitions/StraightenToBottom.h"
#include "transitions/UnfoldFromDown.h"
#include "transitions/UnfoldFromLeft.h"
#include "transitions/UnfoldFromRight.h"
#include "transitions/UnfoldFromTop.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace SurfaceTestImages;

namespace {

// 56 = 7 strips of 8 for the blinds and 8 strips of 7 for the straightening strips,
// so every frame lands on whole pixels.
constexpr int kSide = 56;
const QRect kWindow(0, 0, kSide, kSide);

using Effect = std::unique_ptr<Specialeffects_Base>;

// Makes an effect owned by the caller. An id that create does not know gives an empty pointer, so
// tests check the result before drawing with it. The effect is given the clock by reference, and
// the clock has to outlive it.
Effect make(int id, int direction, ManualClock& clock, unsigned ms = 1000, QRect window = kWindow)
{
    return Effect(SpecialeffectsServices::instance().create(window, id, ms, direction, clock));
}

// Where a band of the source lands in the frame, along the transition's axis.
struct Band {
    int dest;
    int source;
    int length;
};

// The frame expected when only the given bands of the source show, black elsewhere.
QImage expectedFrame(bool columns, const std::vector<Band>& bands)
{
    QImage frame = solid(kSide, kSide, PixelOps::kBlack);
    for (const Band& b : bands)
        for (int i = 0; i < b.length; ++i)
            for (int across = 0; across < kSide; ++across) {
                // Each band line is copied over the full width of the other axis. Nothing is
                // clipped here, so dest + length and source + length must stay within kSide.
                const int d = b.dest + i;
                const int s = b.source + i;
                if (columns)
                    frame.setPixel(d, across, coordinatePixel(s, across));
                else
                    frame.setPixel(across, d, coordinatePixel(across, s));
            }
    return frame;
}

std::vector<Band> stripsOfEight()
{
    std::vector<Band> bands;
    // Halfway each strip of 8 shows its first 4 lines in their own place: 0 to 3, 8 to 11 and so
    // on up to 48 to 51.
    for (int i = 0; i < 7; ++i)
        bands.push_back({8 * i, 8 * i, 4});
    return bands;
}

std::vector<Band> straightenHalfway()
{
    std::vector<Band> bands;
    for (int i = 0; i < 8; ++i)
        bands.push_back({int(float(i) * 3.5f), 7 * i, 3});
    return bands;
}

struct MiddleCase {
    int id;
    int direction;
    // Chooses whether the bands are read as columns or as rows in expectedFrame.
    bool columns;
    std::vector<Band> bands;
};

TEST(TransitionFrames, HalfwayFrameOfEveryCopyingTransition)
{
    const int reveal = Specialeffects_Base::Reveal;
    const int hide = Specialeffects_Base::Hide;
    // Halfway the strip effects look alike in both directions, but the sliding ones do not. Id 21
    // reveals with the lower half of the source at the top of the frame, and hides with the upper
    // half at the bottom. Id 20 has the same two frames with the directions swapped, and 22 and 23
    // do likewise with columns.
    const std::vector<MiddleCase> cases = {
        {140, reveal, false, stripsOfEight()}, {140, hide, false, stripsOfEight()},
        {141, reveal, true, stripsOfEight()},  {141, hide, true, stripsOfEight()},
        {21, reveal, false, {{0, 28, 28}}},    {21, hide, false, {{28, 0, 28}}},
        {20, reveal, false, {{28, 0, 28}}},    {20, hide, false, {{0, 28, 28}}},
        {23, reveal, true, {{0, 28, 28}}},     {23, hide, true, {{28, 0, 28}}},
        {22, reveal, true, {{28, 0, 28}}},     {22, hide, true, {{0, 28, 28}}},
        {81, reveal, false, straightenHalfway()}, {81, hide, false, straightenHalfway()},
    };
    const QImage source = coordinates(kSide, kSide);
    for (const MiddleCase& c : cases) {
        // A clock of its own for each case, so that 500 ms is half of this effect's 1000 ms.
        ManualClock clock;
        Effect effect = make(c.id, c.direction, clock);
        ASSERT_TRUE(effect);
        QImage frame = solid(kSide, kSide, PixelOps::kBlack);
        clock.advance(500);
        // The result 1 means the transition is still running; 0 comes with its last frame.
        EXPECT_EQ(effect->draw(frame, kWindow, source, kWindow), 1);
        EXPECT_EQ(frame, expectedFrame(c.columns, c.bands)) << "id " << c.id << " direction " << c.direction;
    }
}

// Counts what is not black. Coordinate pixels have blue = 1, so an unchanged source pixel is never
// mistaken for black, not even the one from (0, 0).
int sourcePixels(const QImage& frame)
{
    return count(frame, [](int, int, uint32_t p) { return p != PixelOps::kBlack; });
}

TEST(TransitionFrames, FirstAndLastFrames)
{
    struct Case {
        int id;
        int hideFirstShown; // source pixels in the first frame of a hide
    };
    const int full = kSide * kSide;
    const QImage source = coordinates(kSide, kSide);
    // A hide's first frame is drawn with 999/1000 left, and line counts are cut down. A strip of 8
    // keeps 7 lines, a slide keeps 55 of 56, and the eight strips of 7 keep 6 each, 48 in all. The
    // fade only dims, so all pixels still count.
    for (const Case c : {Case{140, full * 7 / 8}, Case{141, full * 7 / 8}, Case{20, kSide * 55}, Case{21, kSide * 55},
                         Case{22, kSide * 55}, Case{23, kSide * 55}, Case{81, kSide * 48}, Case{40, full}}) {
        ManualClock clock;
        Effect reveal = make(c.id, Specialeffects_Base::Reveal, clock);
        Effect hide = make(c.id, Specialeffects_Base::Hide, clock);
        QImage revealed = solid(kSide, kSide, PixelOps::kBlack);
        QImage hidden = revealed;

        EXPECT_EQ(reveal->draw(revealed, kWindow, source, kWindow), 1);
        EXPECT_EQ(sourcePixels(revealed), 0) << "a reveal starts from nothing, id " << c.id;
        EXPECT_EQ(hide->draw(hidden, kWindow, source, kWindow), 1);
        EXPECT_EQ(sourcePixels(hidden), c.hideFirstShown) << "id " << c.id;

        clock.advance(1000);
        // At exactly the full duration draw returns 0 but still has to paint the final frame. The
        // frames are reused from the first draw, so the hide must also blacken the lines it left
        // there.
        EXPECT_EQ(reveal->draw(revealed, kWindow, source, kWindow), 0);
        EXPECT_EQ(revealed, source) << "a reveal ends on the whole picture, id " << c.id;
        EXPECT_EQ(hide->draw(hidden, kWindow, source, kWindow), 0);
        EXPECT_EQ(sourcePixels(hidden), 0) << "a hide ends black, id " << c.id;
    }
}

TEST(TransitionFrames, FadeScalesThePictureTowardsBlack)
{
    struct Case {
        int direction;
        int64_t at;
        int alpha;
    };
    const QImage source = solid(kSide, kSide, 0xFFFFC864u);
    // Drawn at once the progress is 1/1000, not 0: a hide starts at 254 and a reveal at 0.
    for (const Case c : {Case{Specialeffects_Base::Hide, 0, 254}, Case{Specialeffects_Base::Hide, 500, 127},
                         Case{Specialeffects_Base::Hide, 1000, 0}, Case{Specialeffects_Base::Reveal, 0, 0},
                         Case{Specialeffects_Base::Reveal, 250, 63}, Case{Specialeffects_Base::Reveal, 1000, 255}}) {
        ManualClock clock;
        Effect fade = make(40, c.direction, clock);
        clock.advance(c.at);
        // Starts neither black nor like the source, so a fade that left or mixed in the old
        // content would miss the expected colour, even at alpha 0.
        QImage frame = solid(kSide, kSide, 0xFF123456u);
        fade->draw(frame, kWindow, source, kWindow);
        // At alpha 127 the source bytes 255, 200 and 100 become 127, 100 and 50.
        const uint32_t expected = scaled(0xFFFFC864u, c.alpha);
        EXPECT_LE(channelDistance(frame.pixel(0, 0), expected), 1) << "direction " << c.direction << " at " << c.at;
        EXPECT_EQ(frame.pixel(kSide - 1, kSide - 1), frame.pixel(0, 0));
    }
}

TEST(TransitionFrames, UnfoldingHideStopsCopyingBelowFivePercent)
{
    const QImage source = coordinates(kSide, kSide);
    for (int id : {20, 21, 22, 23}) {
        ManualClock clock;
        Effect hide = make(id, Specialeffects_Base::Hide, clock);
        QImage frame = solid(kSide, kSide, PixelOps::kBlack);
        clock.advance(940); // 3.36 of 56 rows left: 6 %
        hide->draw(frame, kWindow, source, kWindow);
        EXPECT_EQ(sourcePixels(frame), 3 * kSide) << id;
        clock.advance(20); // 2.24 rows left: 4 %
        hide->draw(frame, kWindow, source, kWindow);
        // Without the limit two rows would remain. The frame is not refilled in between, so the
        // three rows drawn before must have been blackened too.
        EXPECT_EQ(sourcePixels(frame), 0) << id;
    }
}

TEST(TransitionTiming, ShortDurationsRunForOneSecond)
{
    ManualClock clock;
    Effect effect = make(21, Specialeffects_Base::Reveal, clock, 500);
    // 500 ms was asked for, but the effect runs for 1000, so the draws at 500 and 999 ms still
    // return 1.
    EXPECT_EQ(effect->duration(), 1000u);
    QImage frame = solid(kSide, kSide, PixelOps::kBlack);
    const QImage source = coordinates(kSide, kSide);
    clock.advance(500);
    EXPECT_EQ(effect->draw(frame, kWindow, source, kWindow), 1);
    clock.advance(499);
    EXPECT_EQ(effect->draw(frame, kWindow, source, kWindow), 1);
    clock.advance(1);
    EXPECT_EQ(effect->draw(frame, kWindow, source, kWindow), 0);
    clock.advance(5000);
    // Drawing long after the end keeps returning 0; the effect does not start over.
    EXPECT_EQ(effect->draw(frame, kWindow, source, kWindow), 0);
}

TEST(TransitionServices, IdsMakeTheirClassesAndOneIsRandom)
{
    ManualClock clock;
    const std::vector<std::pair<int, const std::type_info*>> table = {
        {140, &typeid(ShuttersWindow_Horizontal)}, {141, &typeid(ShuttersWindow_Vertical)},
        {20, &typeid(UnfoldFromDown)},             {21, &typeid(UnfoldFromTop)},
        {22, &typeid(UnfoldFromRight)},            {23, &typeid(UnfoldFromLeft)},
        {81, &typeid(StraightenToBottom)},         {40, &typeid(SpecialeffectsGradientFade)},
    };
    std::set<std::string> eight;
    for (const auto& [id, type] : table) {
        Effect effect = make(id, Specialeffects_Base::Hide, clock);
        // Must stop the test on failure, because the next line dereferences the effect.
        ASSERT_TRUE(effect) << id;
        // Taking typeid of the object, not the pointer, gives the class that was really made.
        EXPECT_EQ(typeid(*effect), *type) << id;
        EXPECT_EQ(effect->direction(), Specialeffects_Base::Hide);
        eight.insert(type->name());
    }
    std::set<std::string> picked;
    // Were the eight equally likely, the chance of missing one in 400 picks would be about 8 *
    // (7/8)^400, far too small to matter. The sets are compared for equality, so a class outside
    // the table would fail as well.
    for (int i = 0; i < 400; ++i) {
        Effect effect = make(SpecialeffectsServices::kRandom, Specialeffects_Base::Reveal, clock);
        ASSERT_TRUE(effect);
        picked.insert(typeid(*effect).name());
    }
    EXPECT_EQ(picked, eight) << "every one of the eight comes up";
    for (int unknown : {0, 2, 99, -1})
        EXPECT_FALSE(make(unknown, Specialeffects_Base::Reveal, clock)) << unknown;
}

TEST(TransitionShutters, StripCountFollowsTheSmallestDivisor)
{
    EXPECT_EQ(ShuttersWindow_Horizontal::stripCountFor(64), 7);
    EXPECT_EQ(ShuttersWindow_Horizontal::stripCountFor(100), 9);
    EXPECT_EQ(ShuttersWindow_Horizontal::stripCountFor(81), 8);
    // The count does not grow evenly with the size: 100 gives 9, while 101, a prime, gives 27.
    EXPECT_EQ(ShuttersWindow_Horizontal::stripCountFor(101), 27);
}

// Counts its calls, so a second report shows up as well as a missing one. The tests declare it
// after the window, so it is destroyed first; by then the transition it was given to has ended,
// been replaced or been stopped.
class Notified : public ISpecialeffects {
public:
    void transitionOver() override { ++calls; }
    int calls = 0;
};

// A window surface showing one picture, drawn onto a screen-sized target.
struct TransitionWindow {
    TransitionWindow() : surface(nullptr, clock)
    {
        EXPECT_EQ(surface.open(nullptr, false, QRect(10, 10, kSide, kSide)), 0);
        commitPicture(surface, picture);
    }
    QImage presentFrame()
    {
        // A fresh grey target each time. Grey counts as a source pixel in sourcePixels, so a count
        // of 0 proves that the window was painted black and not just left alone.
        QImage target = solid(100, 100, 0xFF808080u);
        surface.present(&target);
        return target.copy(10, 10, kSide, kSide);
    }
    // Must stay declared before the surface: members are built in this order and the surface is
    // constructed with the clock. The picture's initializer has also run by the time the
    // constructor body commits it.
    ManualClock clock;
    DisplaySub surface;
    QImage picture = coordinates(kSide, kSide);
};

TEST(TransitionOnSurface, HideRunsToItsEndAndTellsTheWindowOnce)
{
    TransitionWindow window;
    Notified over;
    // No direction is passed. On a surface showing its picture the transition runs as a hide, as
    // the frames below prove.
    ASSERT_EQ(window.surface.beginTransition(21, 1000, &over), 0);
    EXPECT_EQ(window.surface.transitionType(), 21);

    EXPECT_EQ(sourcePixels(window.presentFrame()), kSide * 55);
    window.clock.advance(500);
    EXPECT_EQ(window.presentFrame(), expectedFrame(false, {{28, 0, 28}}));
    EXPECT_EQ(over.calls, 0);
    window.clock.advance(500);
    // The present that reaches the end still shows the black last frame, and by its return the
    // callback has been made and the type is back to 0.
    EXPECT_EQ(sourcePixels(window.presentFrame()), 0) << "the last frame is the transition's";
    EXPECT_EQ(over.calls, 1);
    EXPECT_EQ(window.surface.transitionType(), 0);

    window.clock.advance(500);
    EXPECT_EQ(window.presentFrame(), window.picture) << "then the picture itself";
    EXPECT_EQ(over.calls, 1) << "told exactly once";
}

TEST(TransitionOnSurface, ReplacingOrStoppingForgetsTheRunningOne)
{
    TransitionWindow window;
    Notified first;
    ASSERT_EQ(window.surface.beginTransition(140, 1000, &first), 0);
    window.presentFrame();
    EXPECT_EQ(window.surface.beginTransition(99, 1000, nullptr), -1) << "an unknown id changes nothing";
    EXPECT_EQ(window.surface.transitionType(), 140);

    // Replaces the running 140 before it ends. The new one gets no callback, so any call counted
    // in first would come from the replaced one.
    ASSERT_EQ(window.surface.beginTransition(SpecialeffectsServices::kRandom, 1000, nullptr), 0);
    window.clock.advance(1000);
    window.presentFrame();
    EXPECT_EQ(first.calls, 0) << "a replaced transition never reports";

    Notified second;
    ASSERT_EQ(window.surface.beginTransition(40, 1000, &second), 0);
    // Id 0 returns -1 like the unknown 99 above, but unlike it stops the running transition.
    EXPECT_EQ(window.surface.beginTransition(0, 1000, nullptr), -1);
    EXPECT_EQ(window.surface.transitionType(), 0);
    window.clock.advance(1000);
    // The time of the stopped fade has run out, yet the plain picture shows instead of the fade's
    // black end.
    EXPECT_EQ(window.presentFrame(), window.picture);
    EXPECT_EQ(second.calls, 0);
}

TEST(TransitionOnSurface, NegativeTimeRunsForOneSecond)
{
    TransitionWindow window;
    Notified over;
    // Merely converted to a 32-bit unsigned number, -5 would be over four billion ms, and the
    // callback would not come after one second.
    ASSERT_EQ(window.surface.beginTransition(20, -5, &over), 0);
    window.clock.advance(999);
    window.presentFrame();
    EXPECT_EQ(over.calls, 0);
    window.clock.advance(1);
    window.presentFrame();
    EXPECT_EQ(over.calls, 1);
}

TEST(TransitionOnSurface, RevealBuildsOnTheLastHiddenFrame)
{
    TransitionWindow window;
    Notified over;
    window.surface.beginTransition(40, 1000, &over);
    window.clock.advance(1000);
    window.presentFrame();
    // The hide must have finished here, since the next transition is expected to run as a reveal
    // because of it.
    ASSERT_EQ(over.calls, 1);

    ASSERT_EQ(window.surface.beginTransition(23, 1000, nullptr), 0);
    window.clock.advance(500);
    // Source columns 28 to 55 have come in at the left; the right half is still black, as the fade
    // left it.
    EXPECT_EQ(window.presentFrame(), expectedFrame(true, {{0, 28, 28}}));
    window.clock.advance(500);
    EXPECT_EQ(window.presentFrame(), window.picture);
    EXPECT_EQ(window.surface.transitionType(), 0);
}

} // namespace
