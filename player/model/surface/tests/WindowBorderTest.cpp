/*
 * Checks a window border that is drawn from a picture file, tiled along the four edges and moved
 * or flashed as draw is called again. The fixture writes small marked pictures to a temporary
 * directory; the tests load them, draw onto a grey target and read single pixels or the phase. A
 * border carries its step counter and phase from one draw to the next, so the number and order of
 * calls decide what is expected. Tests that need a known start therefore make a new border.
 */
#include "surface/tests/SurfaceTestImages.h"
#include "surface/WindowBorder.h"
#include "transitions/PixelOps.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace SurfaceTestImages;

namespace {

class WindowBorderTest : public ::testing::Test {
protected:
    // A picture whose top row is red and the rest blue: the red shows which way it faces.
    QString writePicture(int w, int h)
    {
        QImage picture = solid(w, h, opaque(kBlue));
        PixelOps::fill(picture, QRect(0, 0, w, 1), opaque(kRed));
        // The size is in the name, so pictures of different sizes do not overwrite each other. PNG
        // is lossless, which the exact colour comparisons need.
        const QString path = dir.filePath(QString("border-%1x%2.png").arg(w).arg(h));
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(WindowBorderTest, WithoutAPictureNothingIsDrawn)
{
    WindowBorder border;
    QImage target = solid(40, 40, kGrey);
    EXPECT_EQ(border.draw(target, 0, 0, 4, 4, 40, 40, 5, 1), -1);
    EXPECT_EQ(border.load(dir.filePath("missing.png")), -1);
    EXPECT_FALSE(border.isLoaded());
    EXPECT_EQ(border.draw(target, 0, 0, 4, 4, 40, 40, 5, 1), -1);
    EXPECT_EQ(target, solid(40, 40, kGrey));

    // A good load first, so that the -1 from the last draw can only come from the failed load
    // after it.
    ASSERT_EQ(border.load(writePicture(10, 4)), 0);
    EXPECT_EQ(border.load(dir.filePath("missing.png")), -1);
    EXPECT_EQ(border.draw(target, 0, 0, 4, 4, 40, 40, 5, 1), -1) << "a failed load drops the old picture";
}

TEST_F(WindowBorderTest, EveryEdgeFacesOutwardsWhateverTheAspectRatio)
{
    for (QSize size : {QSize(12, 4), QSize(4, 12), QSize(7, 7)}) {
        for (int style : {1, 2}) {
            WindowBorder border;
            ASSERT_EQ(border.load(writePicture(size.width(), size.height())), 0);
            QImage target = solid(60, 50, kGrey);
            // Thickness equal to the picture's height: no stretching across the edge.
            const int t = size.height();
            // The border covers x 5 to 54 and y 5 to 44, so its outermost lines are the ones read
            // below. Speed 0 keeps the pattern still.
            ASSERT_EQ(border.draw(target, 5, 5, t, t, 50, 40, 0, style), 0);
            const QString what = QString("%1x%2 style %3").arg(size.width()).arg(size.height()).arg(style);
            EXPECT_EQ(target.pixel(20, 5), opaque(kRed)) << what.toStdString() << " top";
            EXPECT_EQ(target.pixel(20, 44), opaque(kRed)) << what.toStdString() << " bottom";
            EXPECT_EQ(target.pixel(5, 25), opaque(kRed)) << what.toStdString() << " left";
            EXPECT_EQ(target.pixel(54, 25), opaque(kRed)) << what.toStdString() << " right";
            if (t > 2) {
                // The innermost line of the edge shows the picture's last row, which is blue. With
                // t = 4 that is y = 8 at the top and x = 8 at the left.
                EXPECT_EQ(target.pixel(20, 5 + t - 1), opaque(kBlue)) << what.toStdString();
                EXPECT_EQ(target.pixel(5 + t - 1, 25), opaque(kBlue)) << what.toStdString();
            }
            EXPECT_EQ(target.pixel(30, 25), kGrey) << "the inside stays untouched";
            EXPECT_EQ(target.pixel(2, 2), kGrey) << "and so does the outside";
        }
    }
}

TEST_F(WindowBorderTest, SpeedAndStyleSetHowThePhaseMoves)
{
    struct Case {
        int speed;
        int style;
        std::vector<int> phases; // after each call
    };
    // Speed 10 is the fastest: one step every second call; speed 9 every other call
    // too (10 - 9 = 1); speed 8 every third; 0 and style 0 never move.
    for (const Case& c : {Case{10, 1, {1, 3, 3, 5}}, Case{9, 2, {1, 3, 3, 5}}, Case{8, 1, {1, 1, 3, 3, 3, 5}},
                          Case{0, 1, {1, 1, 1}}, Case{10, 0, {1, 1, 1}}, Case{-3, 1, {1, 1}}, Case{21, 1, {1, 1, 1}}}) {
        // A new border for each case, because the counter and phase would otherwise carry over
        // from the case before.
        WindowBorder border;
        ASSERT_EQ(border.load(writePicture(10, 4)), 0);
        QImage target = solid(40, 40, kGrey);
        for (size_t i = 0; i < c.phases.size(); ++i) {
            border.draw(target, 0, 0, 4, 4, 40, 40, c.speed, c.style);
            // The phase starts at 1 and moves by 2 per step. Speed 8 steps on calls 3 and 6,
            // giving 1, 1, 3, 3, 3, 5, while -3 and 21 hold it at 1.
            EXPECT_EQ(border.phase(), c.phases[i]) << "speed " << c.speed << " style " << c.style << " call " << i;
        }
    }
}

TEST_F(WindowBorderTest, PhaseWrapsAtTheTilingUnit)
{
    WindowBorder border;
    ASSERT_EQ(border.load(writePicture(10, 4)), 0); // unit 11
    QImage target = solid(40, 40, kGrey);
    std::vector<int> phases;
    for (int i = 0; i < 12; ++i) {
        border.draw(target, 0, 0, 4, 4, 40, 40, 10, 1);
        phases.push_back(border.phase());
    }
    // The phase wraps by remainder: 9 + 2 = 11 becomes 0 for a unit of 11, and the next step gives
    // 2, so it is even from then on.
    EXPECT_EQ(phases, (std::vector<int>{1, 3, 3, 5, 5, 7, 7, 9, 9, 0, 0, 2}));
}

TEST_F(WindowBorderTest, FlashingStyleDrawsOnceEveryStepCountPlusOneCalls)
{
    WindowBorder border;
    ASSERT_EQ(border.load(writePicture(10, 4)), 0);
    std::vector<bool> drawn;
    for (int i = 0; i < 4; ++i) {
        // A fresh target for each call, so that an earlier flash cannot be taken for a new one.
        QImage target = solid(40, 40, kGrey);
        // The result is 0 on the calls that draw nothing too; only the pixels tell them apart.
        EXPECT_EQ(border.draw(target, 0, 0, 4, 4, 40, 40, 10, 3), 0);
        drawn.push_back(target != solid(40, 40, kGrey));
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(border.phase(), 1) << "flashing never moves the pattern";
}

TEST_F(WindowBorderTest, MovingPhaseShiftsThePatternAlongTheEdge)
{
    WindowBorder border;
    // A picture with one red column at x = 0 marks where each piece starts.
    QImage picture = solid(10, 4, opaque(kBlue));
    PixelOps::fill(picture, QRect(0, 0, 1, 4), opaque(kRed));
    const QString path = dir.filePath("marker.png");
    ASSERT_TRUE(picture.save(path));
    ASSERT_EQ(border.load(path), 0);

    // Each call draws once and so also advances the border's counter, which is why the order and
    // number of calls matter. It reads row 1, inside the 4 pixel top edge, and leaves out the
    // corners at both ends.
    auto markers = [&]() {
        QImage target = solid(60, 60, kGrey);
        border.draw(target, 0, 0, 4, 4, 60, 60, 10, 1);
        std::vector<int> at;
        for (int x = 4; x < 56; ++x)
            if (target.pixel(x, 1) == opaque(kRed))
                at.push_back(x);
        return at;
    };
    const std::vector<int> before = markers(); // phase 1
    markers();                                 // phase 3
    const std::vector<int> after = markers();  // still 3
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // Phase 1 against phase 3: the markers must have moved along the edge.
    EXPECT_NE(before, after);
    EXPECT_EQ(after[1] - after[0], 10) << "whole pieces lie one picture width apart";
}

} // namespace
