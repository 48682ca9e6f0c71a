#include "DesktopGrab.h"
#include "DirectFramePut.h"
#include "DisplayScreenWidget.h"
#include "RecordingHost.h"
#include "SharedFrameMemory.h"
#include "surface/DisplaySub.h"
#include "surface/FrameMemory.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Large enough for a segment of shared memory of its own.
constexpr QSize kViewSize(320, 240);

// Pixels no two nearby of which are alike, different for each seed.
void drawPattern(QImage& picture, int seed)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb((x + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x * y + 7 * seed) & 0xFF);
    }
}

QImage patternIn(QImage picture, int seed)
{
    drawPattern(picture, seed);
    return picture;
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A screen view away from its window's corner, in a window away from the desktop's,
// on an X server of its own, the surfaces' buffers in memory shared with it.
class DirectFramePutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        memory_ = SharedFrameMemory::forDisplay();
        if (!memory_)
            GTEST_SKIP() << "this X server shares no memory";
        DirectFramePut::drawSurfacesInSharedMemory();
        host_.playing = true;
        window_.setGeometry(40, 30, 400, 300);
        view_.setScreenRect(QRect(QPoint(17, 9), kViewSize));
        window_.show();
        ASSERT_TRUE(waitUntil([&] { return window_.windowHandle()->isExposed(); }));
    }
    void TearDown() override { FrameMemory::setMaker(nullptr); }

    QImage shared(int seed) const { return patternIn(FrameMemory::make(kViewSize, QImage::Format_RGB32), seed); }
    QRect viewOnDesktop() const { return QRect(QPoint(57, 39), kViewSize); }
    // The desktop shows the picture where the view lies (or from corner), all but except.
    bool shows(const QImage& picture, const QRect& except = QRect(), const QPoint& corner = QPoint(57, 39)) const
    {
        const QImage desktop = DesktopGrab::grab(QRect(corner, picture.size()));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!except.contains(x, y) && (desktop.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF))
                    return false;
            }
        }
        return true;
    }
    bool showsFrame(const QImage& frame, const QRect& except = QRect())
    {
        view_.frameSink()->showFrame(frame);
        return waitUntil([&] { return shows(frame, except); });
    }

    std::shared_ptr<SharedFrameMemory> memory_;
    RecordingHost host_;
    QWidget window_{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
    DisplayScreenWidget view_{host_, &window_};
    PaintCount paints_{view_};
};

// The view drawn in its window's X window, or in one of its own.
class DirectFramePutInWindowTest : public DirectFramePutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DirectFramePutInWindowTest, FramesInSharedMemoryReachTheWindowWithoutAPaintOfTheView)
{
    if (GetParam())
        view_.winId();
    ASSERT_TRUE(showsFrame(patternIn(QImage(kViewSize, QImage::Format_RGB32), 1)));
    const int painted = paints_.paints;
    for (int seed = 2; seed <= 4; ++seed) {
        const QImage frame = shared(seed);
        ASSERT_TRUE(memory_->holds(frame));
        EXPECT_TRUE(showsFrame(frame)) << "frame " << seed;
    }
    EXPECT_EQ(paints_.paints, painted);
}

INSTANTIATE_TEST_SUITE_P(AlienOrNative, DirectFramePutInWindowTest, ::testing::Bool());

// Where the server cannot show the frame as it is, the view paints it.
TEST_F(DirectFramePutTest, FramesThatCannotBePutAsTheyAreArePainted)
{
    ASSERT_TRUE(showsFrame(shared(1)));
    struct Case {
        const char* what;
        QImage frame;
    };
    const Case cases[] = {
        {"a frame in memory of its own", patternIn(QImage(kViewSize, QImage::Format_RGB32), 2)},
        {"a frame smaller than the view", patternIn(FrameMemory::make(kViewSize - QSize(1, 0), QImage::Format_RGB32), 3)},
    };
    for (const Case& tried : cases) {
        const int painted = paints_.paints;
        view_.frameSink()->showFrame(tried.frame);
        EXPECT_TRUE(waitUntil([&] { return paints_.paints > painted; })) << tried.what;
    }
}

// While the operator edits, the view draws the windows and labels over its frames.
TEST_F(DirectFramePutTest, FramesOfAViewThatDrawsOverThemArePainted)
{
    ASSERT_TRUE(showsFrame(shared(1)));
    host_.playing = false;
    const int painted = paints_.paints;
    view_.frameSink()->showFrame(shared(2));
    EXPECT_TRUE(waitUntil([&] { return paints_.paints > painted; }));
}

TEST_F(DirectFramePutTest, AWidgetOverTheViewStaysOverTheFrames)
{
    QLabel over(&view_);
    over.setAutoFillBackground(true);
    QPalette palette = over.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    over.setPalette(palette);
    over.setGeometry(10, 10, 30, 20);
    over.show();
    const int painted = paints_.paints;
    EXPECT_TRUE(showsFrame(shared(5), over.geometry()));
    EXPECT_GT(paints_.paints, painted);
    EXPECT_EQ(DesktopGrab::grab(viewOnDesktop()).pixel(20, 20) & 0xFFFFFF, QColor(Qt::magenta).rgb() & 0xFFFFFF);
}

// Two screens' views side by side in one window: each frame lands in its own view.
TEST_F(DirectFramePutTest, TwoViewsInOneWindowEachShowTheirOwnFrames)
{
    window_.resize(720, 300);
    DisplayScreenWidget second(host_, &window_);
    second.setScreenRect(QRect(QPoint(370, 40), kViewSize));
    second.show();
    PaintCount secondPaints(second);
    const QPoint secondOnDesktop(410, 70);
    const QImage painted = patternIn(QImage(kViewSize, QImage::Format_RGB32), 8);
    second.frameSink()->showFrame(painted);
    ASSERT_TRUE(waitUntil([&] { return shows(painted, QRect(), secondOnDesktop); }));
    const int paintsBefore = paints_.paints + secondPaints.paints;
    const QImage first = shared(9);
    const QImage other = shared(10);
    view_.frameSink()->showFrame(first);
    second.frameSink()->showFrame(other);
    EXPECT_TRUE(waitUntil([&] { return shows(first) && shows(other, QRect(), secondOnDesktop); }));
    EXPECT_EQ(paints_.paints + secondPaints.paints, paintsBefore);
}

// The window's backing store still holds the last frame the view painted: when the
// window is exposed again, it shows the frame put since, not that one.
TEST_F(DirectFramePutTest, AnExposedWindowShowsTheLatestFrame)
{
    ASSERT_TRUE(showsFrame(patternIn(QImage(kViewSize, QImage::Format_RGB32), 6)));
    const QImage latest = shared(7);
    ASSERT_TRUE(showsFrame(latest));
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    cover.setGeometry(viewOnDesktop().adjusted(-5, -5, 5, 5));
    cover.show();
    ASSERT_TRUE(waitUntil([&] { return cover.windowHandle()->isExposed(); }));
    cover.hide();
    EXPECT_TRUE(waitUntil([&] { return shows(latest); }));
}

// The video's road: the engine's thread draws each frame into a memory-mode surface
// and presents it to the view while the GUI thread puts them.
TEST_F(DirectFramePutTest, FramesStreamedFromTheEngineThreadEndOnTheLast)
{
    DisplaySub surface;
    ASSERT_EQ(surface.open(view_.frameSink(), true, QRect(QPoint(0, 0), kViewSize)), 0);
    constexpr int kFrames = 120;
    std::atomic<bool> done{false};
    std::thread engine([&] {
        for (int seed = 1; seed <= kFrames; ++seed) {
            drawPattern(surface.beginDraw(), seed);
            surface.endDraw(true);
            surface.present(*view_.frameSink());
        }
        done = true;
    });
    waitUntil([&] { return done.load(); });
    engine.join();
    EXPECT_TRUE(waitUntil([&] { return shows(patternIn(QImage(kViewSize, QImage::Format_RGB32), kFrames)); }));
}

} // namespace
