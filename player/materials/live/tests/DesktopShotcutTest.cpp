#include "live/DesktopShotcut.h"
#include "MessageLog.h"
#include "playback/tests/PlaybackFixture.h"

#include <QTest>
#include <QWidget>

namespace {

// A window at the desktop's corner: left half blue, right half red.
class ColourWindow : public QWidget {
public:
    ColourWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(0, 0, 200, 200);
        QWidget* left = new QWidget(this);
        left->setGeometry(0, 0, 100, 200);
        paint(left, Qt::blue);
        paint(this, Qt::red);
    }

private:
    static void paint(QWidget* widget, QColor colour)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
};

class DesktopCapture : public PlaybackFixture {
protected:
    void SetUp() override
    {
        desktop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop, hangDeadlineMs()));
        QCoreApplication::processEvents();
        attach();
    }
    DesktopShotcut* play(int zoom, int timeLast = 10, bool gray = false, int invert = 0)
    {
        Act* act = addAct(false);
        window = addWindow(act, {0, 0, 100, 100});
        auto* capture = new DesktopShotcut();
        WinPrintData& d = capture->data();
        d.width = 200;
        d.height = 200;
        d.zoom = zoom;
        d.timeLast = timeLast;
        d.MidAnimationTime = 500;
        d.grayLevelData.enableGray = gray;
        d.invert = invert;
        window->addMaterial(capture);
        after = addSolid(window, kWhite, 60000);
        EXPECT_EQ(screen->play(act), 0);
        return capture;
    }
    ColourWindow desktop;
    ActContent* window = nullptr;
    SolidMaterial* after = nullptr;
};

// Scaled, the window shows the whole 200 x 200 rectangle; copied 1:1, only its
// top-left 100 x 100, which is all blue.
TEST_F(DesktopCapture, ShowsTheDesktopScaledOrFromItsCorner)
{
    for (int zoom : {1, 0}) {
        play(zoom);
        run(40);
        EXPECT_EQ(sink.pixel(20, 50), kBlue) << zoom;
        EXPECT_EQ(sink.pixel(90, 50), zoom ? kRed : kBlue) << zoom;
        screen->stopPlay();
        engine.runPending();
    }
}

// Steps at 1, 501 and 1001 ms after the start; the one at 1001 finds the second
// past, so the next one, at 1501, finishes.
TEST_F(DesktopCapture, FinishesOnTheStepAfterItsTimeHasPassed)
{
    DesktopShotcut* capture = play(1, 1);
    run(1490);
    EXPECT_EQ(window->currentMaterial(), capture);
    run(20);
    EXPECT_EQ(window->currentMaterial(), after);
}

// Each copy is combined with what the window shows by exclusive or: the first turns
// its black into the desktop's colours, the second turns them back to black.
TEST_F(DesktopCapture, InvertCombinesEachCopyWithTheWindowsPicture)
{
    play(1, 10, false, 1);
    run(40);
    EXPECT_EQ(sink.pixel(20, 50), kBlue);
    EXPECT_EQ(sink.pixel(90, 50), kRed);
    run(500);
    EXPECT_EQ(sink.pixel(20, 50), 0u);
    EXPECT_EQ(sink.pixel(90, 50), 0u);
}

// Nothing of the desktop can be grabbed (an empty rectangle): the capture keeps its
// time, and its play is logged as a failure, said once; gray draws nothing by
// choice and is a play like any other.
TEST_F(DesktopCapture, APlayThatGrabbedNothingIsLoggedAsAFailure)
{
    root.config().mEnblelayerlog = true;
    MessageLog log;
    for (bool gray : {false, true}) {
        DesktopShotcut* capture = play(1, 1, gray);
        capture->data().width = 0;
        run(1510);
        ASSERT_EQ(window->currentMaterial(), after) << gray;
        const std::vector<PlayLog> plays = capture->takePlayLogs();
        ASSERT_EQ(plays.size(), 1u) << gray;
        EXPECT_EQ(plays[0].failed, !gray);
        screen->stopPlay();
        engine.runPending();
    }
    EXPECT_EQ(log.lines().filter(QStringLiteral("could not be captured")).size(), 1);
}

TEST_F(DesktopCapture, GrayDrawsNothingAndStillFinishesOnTime)
{
    play(1, 1, true);
    run(40);
    EXPECT_EQ(sink.pixel(20, 50), 0u);
    run(1490);
    EXPECT_EQ(window->currentMaterial(), after);
}

} // namespace
