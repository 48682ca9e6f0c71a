/*
 * Checks the wizard and connection-order windows through PatternStage, which opens, hands out and
 * closes them, with a fixed display list instead of the machine's own screens. The wizard tests
 * set values and count dots or lines, then read the outcome from getParaWindow or from the pixels
 * of a grabbed picture. Some of those values change only when the window paints, so the place of a
 * repaint within a test matters.
 */
#include "PatternStage.h"

#include "FixedDisplayList.h"
#include "PatternColours.h"
#include "UnitBoxPara.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>

namespace {

std::unique_ptr<IDisplayList> displays(std::initializer_list<QRect> geometries)
{
    return std::make_unique<FixedDisplayList>(geometries);
}

UnitBoxPara unitBox(int boxWidth, int boxHeight, int moduleWidth, int moduleHeight)
{
    UnitBoxPara box;
    // Clears the whole record first, so fields not set below are 0 rather than leftover stack
    // bytes.
    std::memset(&box, 0, sizeof box);
    box.boxWidth = boxWidth;
    box.boxHeight = boxHeight;
    box.moduleWidth = moduleWidth;
    box.moduleHeight = moduleHeight;
    return box;
}

TEST(WizardWindowPlacement, FollowsTheDisplays)
{
    const QRect requested(50, 60, 320, 240);
    struct Case {
        const char* name;
        // The lists outlive the braces they are written in because the cases array is initialised
        // as an aggregate, which extends their storage to its own lifetime.
        std::initializer_list<QRect> screens;
        QRect expected;
    };
    const Case cases[] = {
        {"one display: as asked", {QRect(0, 0, 1920, 1080)}, requested},
        {"two displays: on the one not at the origin",
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)},
         QRect(1920, 0, 320, 240)},
        {"primary listed second", {QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)}, QRect(-1280, 0, 320, 240)},
    };
    for (const Case& c : cases) {
        PatternStage stage(nullptr, displays(c.screens));
        // With a second display, the requested corner (50, 60) gives way to that display's corner,
        // while the requested size of 320 by 240 is kept.
        stage.openParamSettingWindow(requested);
        ASSERT_NE(stage.getParaSettingWindow(), nullptr);
        EXPECT_EQ(stage.getParaSettingWindow()->geometry(), c.expected) << c.name;
        EXPECT_TRUE(stage.getParaSettingWindow()->isVisible());
    }
}

// Both displays start at the origin, so there is no other one to move to. The second call asks for
// a different position and size, so that a change of either would show.
TEST(WizardWindowPlacement, EveryDisplayPrimaryLeavesTheGeometry)
{
    PatternStage stage(nullptr, displays({QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)}));
    stage.openParamSettingWindow(QRect(0, 0, 100, 100));
    const QRect before = stage.getParaSettingWindow()->geometry();
    stage.openParamSettingWindow(QRect(10, 10, 300, 300));
    EXPECT_EQ(stage.getParaSettingWindow()->geometry(), before);
}

TEST(WizardWindowPlacement, ListsTheDisplaysWithTheirNumbers)
{
    PatternStage stage(nullptr, displays({QRect(1920, 0, 1280, 1024), QRect(0, 0, 1920, 1080)}));
    stage.openParamSettingWindow(QRect(0, 0, 10, 10));
    // The index follows the order of the list, while the primary display is the one at the origin,
    // here the second entry.
    const QList<MScreenInfo> screens = stage.getParaSettingWindow()->GetMScreenInfo();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0].index, 0);
    EXPECT_FALSE(screens[0].isPrimary);
    EXPECT_EQ(screens[0].x, 1920);
    EXPECT_EQ(screens[0].width, 1280);
    EXPECT_EQ(screens[0].height, 1024);
    EXPECT_EQ(screens[1].index, 1);
    EXPECT_TRUE(screens[1].isPrimary);

    stage.closeParamSettingWindow();
    // A null result is how callers can tell that no wizard window is open.
    EXPECT_EQ(stage.getParaSettingWindow(), nullptr);
}

// Gives each test a new stage and an open wizard of 64 by 32. The pointer is borrowed from the
// stage and is not deleted here. The single display matters: with a second one the window would be
// moved.
class WizardWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        stage.openParamSettingWindow(QRect(0, 0, 64, 32));
        window = stage.getParaSettingWindow();
    }

    // A repaint, which also runs the geometry and line bookkeeping.
    QImage repaint() { return window->grab().toImage(); }

    PatternStage stage{nullptr, displays({QRect(0, 0, 1920, 1080)})};
    ParamSettingDisplayWindow* window = nullptr;
};

// Three columns times two broken lines allow 6 dots, so the last four of the ten calls must have
// no effect. describeDot comes first because it puts the wizard into the step that counts dots.
TEST_F(WizardWindowTest, DotCountStopsAtColumnWidthTimesBrokenLines)
{
    window->setColumnWidth(3);
    window->setBrokeLineCount(2);
    window->describeDot();
    for (int i = 0; i < 10; ++i)
        window->increaseDots();
    EXPECT_EQ(window->dotsCount(), 6);
}

TEST_F(WizardWindowTest, LineCountDoesNotGoBelowOne)
{
    window->describeDot();
    window->increaseLine();
    // A dot is counted before the step back, so the 0 expected below shows that going back a line
    // also drops its dots.
    window->increaseDots();
    window->slotDescreaseLine();
    EXPECT_EQ(window->getParaWindow().lineIndex, 1);
    EXPECT_EQ(window->dotsCount(), 0);
}

TEST_F(WizardWindowTest, ReachingTheScreenWidthCompletesTheLineAtTheNextRepaint)
{
    // With one broken line, a column width of 16 would allow 16 dots, so the screen width of 4 is
    // the limit reached first.
    window->setColumnWidth(16);
    window->setFactScreenWidth(4);
    window->describeDot();
    for (int i = 0; i < 4; ++i)
        window->increaseDots();
    // The fourth dot reaches the width, yet the line is not booked until the window paints. Code
    // that reads the state straight after counting still sees the old line count.
    EXPECT_EQ(window->getParaWindow().linesDone, 0);

    repaint();
    ParSettingParam para = window->getParaWindow();
    EXPECT_EQ(para.linesDone, 1);
    EXPECT_EQ(para.lineDots, 4);
    EXPECT_EQ(para.dotIndex, 0);

    // Going back from dot 0 re-enters the completed line at its last dot.
    window->slotDescreaseDot();
    para = window->getParaWindow();
    EXPECT_EQ(para.linesDone, 0);
    EXPECT_EQ(para.dotIndex, 3);
}

// With no completed line to go back into, the count is held at 0 instead of turning negative.
TEST_F(WizardWindowTest, DotDecreaseAtZeroWithoutLinesStaysAtZero)
{
    window->describeDot();
    window->slotDescreaseDot();
    EXPECT_EQ(window->dotsCount(), 0);
}

TEST_F(WizardWindowTest, GeometryComesFromTheUnitBox)
{
    UnitBoxPara box = unitBox(64, 32, 16, 8);
    window->setUnitBoxPara(&box);
    window->setBrokeLineCount(2);
    // Mode 13 draws two box widths, 2 * 64 = 128, and mode 1 below draws one, 64. The module
    // counts come from the box alone: 64 / 16 = 4 across and 32 / 8 = 4 down.
    window->setWorkingMode(13);
    window->reSetParParam();

    ParSettingParam para = window->getParaWindow();
    EXPECT_EQ(para.drawWidth, 128);
    EXPECT_EQ(para.drawHeight, 32);
    EXPECT_EQ(para.lineWidth, 128);
    EXPECT_EQ(para.moduleWidth, 16);
    EXPECT_EQ(para.modulesAcross, 4);
    EXPECT_EQ(para.modulesDown, 4);
    EXPECT_EQ(para.boxPerWidth, 1);
    EXPECT_EQ(para.boxPerHeight, 1);

    window->setWorkingMode(1);
    window->reSetParParam();
    para = window->getParaWindow();
    EXPECT_EQ(para.drawWidth, 64);
    EXPECT_EQ(para.boxPerWidth, 1) << "0 boxes across becomes 1";

    // Without the record, or with no broken lines, the last geometry stays.
    window->setUnitBoxPara(nullptr);
    repaint();
    EXPECT_EQ(window->getParaWindow().modulesAcross, 4);
    window->setUnitBoxPara(&box);
    window->setBrokeLineCount(0);
    window->describeDot();
    repaint();
    EXPECT_EQ(window->getParaWindow().modulesAcross, 4);
    EXPECT_EQ(window->getParaWindow().lineWidth, 128);
}

TEST_F(WizardWindowTest, CountedDotsAndTheBlinkingDotShowAtEveryModule)
{
    UnitBoxPara box = unitBox(32, 16, 16, 8);
    window->setUnitBoxPara(&box);
    window->setColumnWidth(16);
    window->setFactScreenWidth(16);
    window->describeDot();
    for (int i = 0; i < 3; ++i)
        window->increaseDots();

    const QImage image = repaint();
    // The box of 32 by 16 holds four modules of 16 by 8, and these are their top left corners. In
    // each, x = 0 to 2 are the three counted dots and x = 3 is the blinking one, still lit.
    for (QPoint module : {QPoint(0, 0), QPoint(16, 0), QPoint(0, 8), QPoint(16, 8)}) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(module + QPoint(x, 0)), kWhite) << module.x() << "," << module.y() << " +" << x;
        EXPECT_EQ(image.pixel(module + QPoint(4, 0)), kBlack);
        EXPECT_EQ(image.pixel(module + QPoint(0, 1)), kBlack);
    }

    // The twinkle tick hides the dot; the counted ones stay.
    window->doSpaceDescrible();
    const QImage blinked = repaint();
    EXPECT_EQ(blinked.pixel(2, 0), kWhite);
    EXPECT_EQ(blinked.pixel(3, 0), kBlack);
}

TEST_F(WizardWindowTest, WireFormCarriesTheWizardState)
{
    // 300 does not fit in one byte, so both halves of the field get checked.
    window->setColumnWidth(300);
    window->describeDot();
    window->increaseDots();
    // The call receives a bare pointer and cannot check the length, so the buffer must have the
    // full wire size.
    uchar wire[ParSettingParam::kWireSize];
    window->getParaWindow(wire);
    EXPECT_EQ(wire[0], 6) << "counting dots is step 6";
    EXPECT_EQ(wire[1], 1) << "one broken line";
    EXPECT_EQ(wire[9 + 2 * 5], 1) << "dot index";
    // The fields read from byte 9 on take two bytes, low byte first: 300 is 0x012C, stored as
    // 0x2C, then 0x01.
    EXPECT_EQ(wire[9 + 2 * 11], 300 & 0xFF);
    EXPECT_EQ(wire[9 + 2 * 11 + 1], 300 >> 8);
}

TEST(ConnectionOrderWindow, OutlinesTheCardOnItsOwnPixelsAndLabelsItRightOfCentre)
{
    PatternStage stage(nullptr, displays({QRect(0, 0, 1920, 1080)}));
    const QList<CardMessage> cards{{1, 0, 0, 64, 32}};
    stage.openBoxConnectWindow(cards, QRect(0, 0, 200, 100));
    QWidget* boxWindow = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Matches by class name at run time, so the window's own type need not be known here.
        if (widget->inherits("BoxConnectWindow"))
            boxWindow = widget;
    }
    ASSERT_NE(boxWindow, nullptr);
    EXPECT_EQ(boxWindow->geometry(), QRect(0, 0, 200, 100));
    const QImage image = boxWindow->grab().toImage();

    // The outline lies inside the card: a width of 64 from x = 0 ends at 63, a height of 32 at row
    // 31. The first pixels beyond must stay black.
    for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 31), QPoint(63, 31)})
        EXPECT_EQ(image.pixel(corner), kWhite) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixel(64, 0), kBlack);
    EXPECT_EQ(image.pixel(0, 32), kBlack);

    // The order number starts at x = 34; "x1=0," ends there, "y1=0" starts there.
    const int fh = QFontMetrics([] {
                       QFont font;
                       font.setPointSize(7);
                       return font;
                   }())
                       .height();
    // The upper bounds are exclusive: searching x from 34 to 63 leaves out column 63, where the
    // outline would count as ink. Starting at 1 skips the outline at 0 in the same way.
    auto inkIn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (image.pixel(x, y) != kBlack) // text is antialiased
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkIn(34, 63, 1, fh + 1)) << "order number right of centre";
    EXPECT_FALSE(inkIn(1, 33, 1, fh - 1)) << "nothing left of centre on the first line";
    EXPECT_TRUE(inkIn(1, 34, fh + 1, 2 * fh + 1)) << "x1 left of centre";
    EXPECT_TRUE(inkIn(34, 63, fh + 1, 2 * fh + 1)) << "y1 right of centre";

    // The wizard window's rectangle view draws the same picture.
    stage.openParamSettingWindow(QRect(0, 0, 200, 100));
    stage.getParaSettingWindow()->setRects(cards);
    EXPECT_EQ(stage.getParaSettingWindow()->grab().toImage(), image);

    // No events are processed before the check, so the window must be gone when this call returns.
    stage.closeBoxConnectWindow();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->inherits("BoxConnectWindow"));
}

} // namespace
