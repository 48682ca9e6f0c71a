/*
 * Drives the test window through PatternStage and checks its caption, position, timers or pixels.
 * open stores a rectangle and has the stage create the window, testWindow finds it again among the
 * application's top-level widgets, and picture grabs what it paints. Patterns advance in two ways:
 * tickTimer addresses a running timer by its interval, and stage.stopTestTimer moves the pattern
 * on by one step by hand. Expected colours follow from the window's starting state, red at level
 * 255 with a grid spacing of 8, unless a test changes it.
 */
#include "PatternStage.h"

#include "FixedDisplayList.h"
#include "PatternColours.h"
#include "TimerTicks.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Two displays side by side give the F2 key somewhere to go and leave F3 without a target.
class TestWindowTest : public testing::Test {
protected:
    PatternStage stage{nullptr,
                       std::make_unique<FixedDisplayList>(
                           std::initializer_list<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)})};

    static QList<TestWidget*> testWindows()
    {
        QList<TestWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<TestWidget*>(widget))
                found.append(window);
        }
        return found;
    }

    // Null unless exactly one test window exists, so a leftover second window cannot be mistaken
    // for the one under test. picture does not check for null and needs an open window.
    static TestWidget* testWindow()
    {
        const auto windows = testWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    TestWidget* open(TestMode mode, QRect rect = QRect(0, 0, 100, 40))
    {
        // The rectangle must be stored before the window is added, because the new window takes
        // its geometry from it. Opening replaces an earlier window, so pointers from a previous
        // open must not be used afterwards.
        stage.setTestWindowGeometry(rect);
        stage.slotAddTestWindow(mode);
        return testWindow();
    }

    static QImage picture() { return testWindow()->grab().toImage(); }

    // Finds caption text without fixing where the glyphs fall, which depends on the fonts
    // installed. The callers' thresholds of 100 leave room for antialiased edges, while their
    // fills, with green at 1 or red equal to green, cannot meet them.
    template <typename Predicate>
    static bool anyPixel(const QImage& image, Predicate predicate)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (predicate(image.pixel(x, y)))
                    return true;
            }
        }
        return false;
    }

    // Replaces the starting diagonals with one family.
    void showOnlyLines(LineType type)
    {
        // A new window starts with the rising and falling families on, so both have to be switched
        // off; call this after open.
        stage.testSetLineType(false, LineRising);
        stage.testSetLineType(false, LineFalling);
        stage.testSetLineType(true, type);
    }

    // Asks the event dispatcher, not the window, so a timer that runs without any effect is listed
    // too. Sorting makes the result independent of registration order, so expected lists must be
    // ascending.
    static QList<int> timerIntervals(QObject* object)
    {
        QList<int> intervals;
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
            intervals.append(timer.interval);
        std::sort(intervals.begin(), intervals.end());
        return intervals;
    }
};

TEST_F(TestWindowTest, OpeningReplacesTheWindowAndModeSixOrUnknownOnlyCloses)
{
    open(TestFullColor);
    open(TestColorBars);
    EXPECT_EQ(testWindows().size(), 1);

    stage.slotAddTestWindow(TestNone);
    EXPECT_TRUE(testWindows().isEmpty());

    open(TestFullColor);
    // 10 is not a known mode: the old window still closes, and none takes its place.
    stage.slotAddTestWindow(static_cast<TestMode>(10));
    EXPECT_TRUE(testWindows().isEmpty());

    open(TestFullColor);
    stage.removeTestWindow();
    EXPECT_TRUE(testWindows().isEmpty());
    // With no window every operation is a no-op.
    stage.changeRGB(10);
    stage.stopTestTimer();
    stage.moveTestWidget(Qt::Key_F2);
}

TEST_F(TestWindowTest, WithoutAStoredRectangleTheWindowIs256SquareAndThatStaysStored)
{
    // Calls the stage directly, since open would store a rectangle and the default would not be
    // used.
    stage.slotAddTestWindow(TestFullColor);
    ASSERT_NE(testWindow(), nullptr);
    EXPECT_EQ(testWindow()->geometry(), QRect(0, 0, 256, 256));

    stage.slotAddTestWindow(TestColorBars);
    EXPECT_EQ(testWindow()->geometry(), QRect(0, 0, 256, 256));
}

TEST_F(TestWindowTest, ColourBarsAtSpacingEightOverHundredPixelsAreThirteenTheLastCut)
{
    open(TestColorBars);
    const QImage image = picture();

    // Starts at 1 for the first bar and adds one at each colour change, which works because
    // neighbouring bars never share a colour.
    int bars = 1;
    for (int x = 1; x < image.width(); ++x)
        bars += image.pixel(x, 20) != image.pixel(x - 1, 20);
    EXPECT_EQ(bars, 13);

    const QRgb expected[] = {kRed, kGreen, kBlue, kWhite};
    // Columns 96 to 99 belong to bar 12, and 12 % 4 = 0 makes that cut bar red again.
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(image.pixel(x, 39), expected[(x / 8) % 4]) << "column " << x;
}

TEST_F(TestWindowTest, CheckerboardInvertsOnEachBlinkStep)
{
    open(TestCheckerBlink);
    const QRgb grey = QColor(Qt::gray).rgb();

    // Started with the blink phase off: the first row starts with the background.
    QImage image = picture();
    EXPECT_EQ(image.pixel(0, 0), kPatternBackground);
    EXPECT_EQ(image.pixel(1, 0), grey);
    EXPECT_EQ(image.pixel(0, 1), grey);
    // Both coordinates are odd, so the last pixel has the same colour as the first.
    EXPECT_EQ(image.pixel(99, 39), kPatternBackground);

    stage.stopTestTimer();
    image = picture();
    EXPECT_EQ(image.pixel(0, 0), grey);
    EXPECT_EQ(image.pixel(1, 0), kPatternBackground);
    EXPECT_EQ(image.pixel(0, 1), kPatternBackground);
    EXPECT_EQ(image.pixel(99, 39), grey);
}

TEST_F(TestWindowTest, GreyScanCaptionsRunThroughTheLevelsThenTheNextChannel)
{
    TestWidget* window = open(TestGrayScan);
    EXPECT_EQ(window->caption(), "R[0]");
    ASSERT_TRUE(tickTimer(window, 300));
    EXPECT_EQ(window->caption(), "R[1]");
    // Goes back to level 0 after the timer step, so that the 255 steps below end exactly on 255.
    stage.changeRGB(0);

    for (int step = 0; step < 255; ++step)
        stage.stopTestTimer();
    EXPECT_EQ(window->caption(), "R[255]");
    // The scan keeps the other two channels at 5, unlike the grey ramp, which has them at 0. The
    // corner pixel is clear of the centred caption.
    EXPECT_EQ(picture().pixel(0, 0), qRgb(255, 5, 5));

    stage.stopTestTimer();
    EXPECT_EQ(window->caption(), "G[0]");
    stage.stopTestTimer();
    EXPECT_EQ(window->caption(), "G[1]");
    EXPECT_EQ(picture().pixel(0, 0), qRgb(5, 1, 5));

    // The caption is drawn white (antialiased) over the fill.
    EXPECT_TRUE(anyPixel(picture(), [](QRgb pixel) { return qGreen(pixel) > 100; }));
}

TEST_F(TestWindowTest, GreyScanOnWhiteKeepsTheColourAndShowsNoPrefix)
{
    TestWidget* window = open(TestGrayScan);
    // changeColor counts from 0 while the channels count from 1, so 3 selects channel 4, white.
    stage.changeColor(3);
    EXPECT_EQ(window->caption(), "0]");
    const QRgb before = picture().pixel(0, 0);

    stage.stopTestTimer();
    EXPECT_EQ(window->caption(), "1]");
    EXPECT_EQ(picture().pixel(0, 0), before);
}

TEST_F(TestWindowTest, SolidColourCaptionNamesTheChannel)
{
    TestWidget* window = open(TestSolidColor);
    EXPECT_EQ(window->caption(), "R[255]");
    // Sampled below the caption, which fills most of the small window's width.
    EXPECT_EQ(picture().pixel(0, 39), kRed);

    struct Case {
        int type;
        QString caption;
        QRgb fill;
    };
    const Case cases[] = {{1, "G[255]", kGreen}, {2, "B[255]", kBlue}, {3, "White[255]", kWhite}};
    for (const Case& c : cases) {
        stage.changeColor(c.type);
        EXPECT_EQ(window->caption(), c.caption);
        EXPECT_EQ(picture().pixel(0, 39), c.fill) << c.type;
    }

    // On white the caption is red.
    EXPECT_TRUE(anyPixel(picture(), [](QRgb pixel) { return qRed(pixel) - qGreen(pixel) > 100; }));

    // On white the level applies to red, green and blue alike, so 100 gives a grey.
    stage.changeRGB(100);
    EXPECT_EQ(window->caption(), "White[100]");
    EXPECT_EQ(picture().pixel(0, 39), qRgb(100, 100, 100));
}

TEST_F(TestWindowTest, GreyRampRisesAcrossTheWidthInTheChosenChannel)
{
    // Wider than 256 pixels, so that the restart of the ramp is visible: column 260 shows level
    // 260 - 256 = 4.
    open(TestGrayRamp, QRect(0, 0, 300, 10));
    QImage image = picture();
    EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(200, 5), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(260, 9), qRgb(4, 0, 0));

    stage.changeColor(3);
    image = picture();
    EXPECT_EQ(image.pixel(200, 5), qRgb(200, 200, 200));
}

TEST_F(TestWindowTest, DiagonalsTakeTheBarColoursInTurn)
{
    open(TestColorDiagonals);
    const QImage image = picture();
    // At a width of 100 the falling lines start at x = 92, 84 and so on down to 4, so they miss
    // the multiples of 8 read here and each pixel belongs to a single rising line.
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(8, 0), kGreen);
    EXPECT_EQ(image.pixel(16, 0), kBlue);
    EXPECT_EQ(image.pixel(24, 0), kWhite);
    EXPECT_EQ(image.pixel(4, 4), kGreen) << "rising line 1 passes (4, 4)";
    EXPECT_EQ(image.pixel(92, 0), kGreen) << "falling line 1 starts at (w - 8, 0)";
    EXPECT_EQ(image.pixel(2, 0), kPatternBackground);
}

TEST_F(TestWindowTest, MovingLinesDrawTheChosenFamiliesAtTheGridSpacing)
{
    open(TestMovingLines);
    showOnlyLines(LineHorizontal);
    stage.testSetGridSpace(10);

    QImage image = picture();
    for (int y = 0; y < 40; ++y)
        ASSERT_EQ(image.pixel(50, y), y % 10 == 0 ? kRed : kPatternBackground) << "row " << y;

    // One tick moves the lines by one pixel, from rows 0, 10, 20 and 30 to rows 1, 11, 21 and 31.
    ASSERT_TRUE(tickTimer(testWindow(), 200)) << "the line timer runs";
    image = picture();
    for (int y = 0; y < 40; ++y)
        ASSERT_EQ(image.pixel(50, y), y % 10 == 1 ? kRed : kPatternBackground) << "row " << y << " moved";
}

TEST_F(TestWindowTest, FourColourModeCyclesGreenBlueWhiteRed)
{
    open(TestMovingLines);
    // Vertical lines on every column fill the window in the current colour.
    showOnlyLines(LineVertical);
    stage.testSetGridSpace(1);
    stage.testSetColorMode(ColorFour);

    // The window starts on red, so the first step already shows green; the four steps below go
    // once round and end on green again.
    ASSERT_TRUE(tickTimer(testWindow(), 2000)) << "the colour timer runs";
    EXPECT_EQ(picture().pixel(50, 20), kGreen);

    // The by-hand step follows the same four-colour sequence.
    for (QRgb expected : {kBlue, kWhite, kRed, kGreen}) {
        stage.stopTestTimer();
        EXPECT_EQ(picture().pixel(50, 20), expected);
    }
}

TEST_F(TestWindowTest, UnknownColourModeKeepsTheColour)
{
    open(TestMovingLines);
    showOnlyLines(LineVertical);
    stage.testSetGridSpace(1);
    stage.testSetColorMode(static_cast<ColorChangeMode>(ColorFour + 1));

    // Once round what would be its sequence, past the four colours there are.
    for (int step = 0; step < 5; ++step) {
        // The tick is asserted before the colour, because a timer that never ran would leave the
        // window red as well.
        ASSERT_TRUE(tickTimer(testWindow(), 2000)) << "the colour timer runs for any mode above 0";
        EXPECT_EQ(picture().pixel(50, 20), kRed) << "step " << step;
    }
}

TEST_F(TestWindowTest, SwitchingPatternsLeavesOnlyTheNewModesTimer)
{
    TestWidget* window = open(TestGrayScan);
    EXPECT_EQ(timerIntervals(window), QList<int>{300});

    stage.testModeChange(TestMovingLines);
    stage.testSetColorMode(ColorThree);
    // The line timer at 200 ms came with the mode; choosing a colour change mode added the one at
    // 2000 ms.
    EXPECT_EQ(timerIntervals(window), (QList<int>{200, 2000}));

    stage.testModeChange(TestColorBars);
    EXPECT_TRUE(timerIntervals(window).isEmpty());

    stage.testModeChange(TestMovingLines);
    stage.testSetGridChangeTime(50);
    // The colour timer stopped by the switch to bars does not return with the mode, so the line
    // timer is alone, now at its new period.
    EXPECT_EQ(timerIntervals(window), QList<int>{50});
    // A period of 0 stops the line timer.
    stage.testSetGridChangeTime(0);
    EXPECT_TRUE(timerIntervals(window).isEmpty());
}

TEST_F(TestWindowTest, StepTimerRunsOnlyWhileAPatternSteps)
{
    TestWidget* window = open(TestCheckerBlink);
    stage.startTestTimer();
    // The step timer at 300 ms runs beside the blink timer at 1000 ms.
    EXPECT_EQ(timerIntervals(window), (QList<int>{300, 1000}));
    // Its ticks change nothing; only the blink timer inverts the board.
    const QImage before = picture();
    tickTimer(window, 300);
    EXPECT_EQ(picture(), before);
    tickTimer(window, 1000);
    EXPECT_NE(picture(), before);

    stage.testModeChange(TestMovingLines);
    stage.startTestTimer();
    // In this mode the timer added beside the line timer runs at 2000 ms, not at 300.
    EXPECT_EQ(timerIntervals(window), (QList<int>{200, 2000}));

    open(TestFullColor);
    stage.startTestTimer();
    // Looks the window up again, because open has replaced the one that window pointed to.
    EXPECT_TRUE(timerIntervals(testWindow()).isEmpty());
}

TEST_F(TestWindowTest, FunctionKeysMoveTheWindowToThatDisplay)
{
    TestWidget* window = open(TestFullColor, QRect(10, 10, 100, 40));

    stage.moveTestWidget(Qt::Key_F2);
    EXPECT_EQ(window->pos(), QPoint(1920, 0));
    stage.moveTestWidget(Qt::Key_F1);
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    stage.moveTestWidget(Qt::Key_F3);
    EXPECT_EQ(window->pos(), QPoint(0, 0)) << "no third display";

    // Sends a real key event to the window, so its own key handler is tested as well as the
    // stage's call above.
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_EQ(window->pos(), QPoint(1920, 0));
}

TEST_F(TestWindowTest, LeftButtonDragsTheWindow)
{
    TestWidget* window = open(TestFullColor, QRect(100, 100, 100, 40));
    auto send = [window](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // The local position is worked out at the moment of sending, so it stays right after an
        // earlier event has moved the window.
        QMouseEvent event(type, window->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };

    send(QEvent::MouseButtonPress, {110, 110}, Qt::LeftButton, Qt::LeftButton);
    // The press at (110, 110) gripped the window 10 pixels in from its corner on both axes, so the
    // pointer at (130, 125) puts the corner at (120, 115).
    send(QEvent::MouseMove, {130, 125}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(120, 115));
    send(QEvent::MouseButtonRelease, {130, 125}, Qt::LeftButton, Qt::NoButton);
    // The drag ended with the release, so this move must leave the window where it is.
    send(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), QPoint(120, 115));

    // Pressed inside the window's current area, so the button is what makes the difference.
    send(QEvent::MouseButtonPress, {130, 125}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(window->pos(), QPoint(120, 115)) << "only the left button drags";
}

} // namespace
