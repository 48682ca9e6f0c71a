/*
 * Drives a 200 x 100 screen view with mouse and key events and compares window data, host calls
 * and grabbed pixels with fixed values. A press picks a window and, by where it lands, a handle or
 * the body; moves then change the window's rectangle, even beyond the view, and the release brings
 * it back inside. While the host is playing, the same gestures leave the windows alone and the
 * view paints its background and the engine's frames. Cases in a loop share one view and host, so
 * each starts by dropping the earlier windows.
 */
#include "ScreenFixture.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

using WindowGeometry::rectOf;

namespace {

class ScreenViewTest : public ScreenFixture {
protected:
    // A picture of the view's size in one colour, written by Qt's own writer.
    QString pictureFile(Qt::GlobalColor colour)
    {
        QImage picture(kViewWidth, kViewHeight, QImage::Format_RGB32);
        picture.fill(colour);
        // The colour's number is the file name, so pictures of different colours in one test do
        // not overwrite each other.
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(int(colour)));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QTemporaryDir dir;
};

// The digit in a name is the handle: 1 to 4 are the corners clockwise from the top left, 5 top, 6
// bottom, 7 left, 8 right. A dragged right or bottom edge ends just before the pointer: handle 8
// taken to x 100 gives 100 - 20 = 80 wide, not 50 + 31. A dragged left or top edge lands on the
// pointer while the opposite edge stays. At the minimum width of 8, a window ending at 30 stops
// with its left at 22.
struct DragCase {
    const char* name;
    QRect window;
    QPoint pressAt;
    std::vector<QPoint> path;
    QRect expected;
    bool locked = false;
};

// View 200 x 100; handles sit on the corners and edge middles of the window.
const DragCase kDrags[] = {
    {"body moves without bounds", {20, 20, 50, 30}, {40, 30}, {{50, 45}, {-10, 40}}, {-30, 30, 50, 30}},
    {"1 shrinks", {20, 20, 50, 30}, {20, 20}, {{30, 25}}, {30, 25, 40, 25}},
    {"1 grows", {20, 20, 50, 30}, {20, 20}, {{10, 12}}, {10, 12, 60, 38}},
    {"2 grows right and up", {20, 20, 50, 30}, {69, 20}, {{90, 10}}, {20, 10, 70, 40}},
    {"3 shrinks", {20, 20, 50, 30}, {69, 49}, {{60, 40}}, {20, 20, 40, 20}},
    {"4 grows left and down", {20, 20, 50, 30}, {20, 49}, {{10, 60}}, {10, 20, 60, 40}},
    {"4 shrinks right and up", {20, 20, 50, 30}, {20, 49}, {{30, 40}}, {30, 20, 40, 20}},
    {"4 leaves the bottom at the view's left edge", {0, 20, 50, 30}, {1, 49}, {{1, 70}, {1, 40}}, {0, 20, 50, 30}},
    {"4 moves the bottom once the drag took its left off the view edge", {0, 20, 50, 30}, {1, 49}, {{11, 40}}, {11, 20, 39, 20}},
    {"4 grows past the view's bottom", {30, 20, 50, 30}, {30, 49}, {{30, 100}, {30, 120}}, {30, 20, 50, 100}},
    {"5 shrinks from the top", {20, 20, 50, 30}, {45, 20}, {{45, 30}}, {20, 30, 50, 20}},
    {"6 grows down", {20, 20, 50, 30}, {45, 49}, {{45, 70}}, {20, 20, 50, 50}},
    {"7 grows left", {20, 20, 50, 30}, {20, 35}, {{15, 35}}, {15, 20, 55, 30}},
    {"8 grows right", {20, 20, 50, 30}, {69, 35}, {{100, 35}}, {20, 20, 80, 30}},
    {"a fast move stops at 8 pixels", {20, 20, 10, 30}, {20, 35}, {{40, 35}, {45, 35}}, {22, 20, 8, 30}},
    {"8 pixels wide still grows", {20, 20, 8, 30}, {27, 35}, {{60, 35}}, {20, 20, 40, 30}},
    {"a press at the origin moves nothing", {0, 0, 50, 30}, {0, 0}, {{10, 10}}, {0, 0, 50, 30}},
    {"a locked window stays", {20, 20, 50, 30}, {40, 30}, {{60, 50}}, {20, 20, 50, 30}, true},
};

TEST_F(ScreenViewTest, DragsMoveAndResizeTheWindowByItsHandles)
{
    for (const DragCase& drag : kDrags) {
        SCOPED_TRACE(drag.name);
        forgetWindows();
        ActContent* window = addWindow(drag.window);
        window->data().LockPosition = drag.locked;
        // Reset once the window is set up, so that the count below covers the drag alone.
        host.saveFlags = 0;
        QSignalSpy geometry(&view(), &DisplayScreenWidget::changeCurrentActContentGeometry);

        press(view(), drag.pressAt);
        ASSERT_EQ(view().currentActContent(), window);
        for (const QPoint& to : drag.path)
            moveTo(view(), to);

        const WindowData& data = window->data();
        // Read before the release, which would pull a window outside the view back in: the first
        // case expects x -30 here.
        EXPECT_EQ(rectOf(data), drag.expected);
        EXPECT_EQ(QPoint(data.x, data.y), drag.expected.topLeft());
        if (drag.locked) {
            EXPECT_EQ(host.saveFlags, 0);
            EXPECT_EQ(geometry.count(), 0);
        } else {
            // One for each move, even where the window stays as it was, as with the press at the
            // origin.
            EXPECT_EQ(host.saveFlags, int(drag.path.size()));
        }
        release(view(), drag.path.back());
    }
}

struct ReleaseCase {
    // The case by the edges passed: 1 left and top, 2 left, 3 top, 4 right and top, 5 left and
    // bottom, 6 right and bottom, 7 bottom, 8 right, 9 left with the top exactly at 0, 10 none. A
    // window at 170 and 50 wide goes back to 200 - 50 = 150; one 250 wide is cut to 200 and put at
    // 0.
    int rule;
    QRect dropped;
    QRect expected;
};

const ReleaseCase kReleases[] = {
    {1, {-10, -5, 50, 30}, {0, 0, 50, 30}},
    {2, {-10, 20, 50, 30}, {0, 20, 50, 30}},
    {3, {30, -10, 50, 30}, {30, 0, 50, 30}},
    {4, {170, -10, 50, 30}, {150, 0, 50, 30}},
    {5, {-10, 80, 50, 30}, {0, 70, 50, 30}},
    {6, {170, 80, 50, 30}, {150, 70, 50, 30}},
    {6, {10, 10, 250, 120}, {0, 0, 200, 100}},
    {7, {30, 80, 50, 30}, {30, 70, 50, 30}},
    {8, {170, 20, 50, 30}, {150, 20, 50, 30}},
    {8, {10, 20, 250, 30}, {0, 20, 200, 30}},
    {9, {-10, 0, 50, 30}, {0, 0, 50, 30}},
    {10, {30, 20, 50, 30}, {30, 20, 50, 30}},
};

TEST_F(ScreenViewTest, AReleaseBringsTheWindowBackIntoTheView)
{
    for (const ReleaseCase& drop : kReleases) {
        SCOPED_TRACE(drop.rule);
        forgetWindows();
        // From this start the middle lies inside the view for every size used, even 250 x 120,
        // where it is (174, 89), so the press can reach the window.
        const QRect start(50, 30, drop.dropped.width(), drop.dropped.height());
        ActContent* window = addWindow(start);
        QSignalSpy geometry(&view(), &DisplayScreenWidget::changeCurrentActContentGeometry);

        // Grab the window by its middle and drop it at the case's place.
        const QPoint grabbed = start.center();
        // The pointer travels as far as the corner must. In the first case (74, 44) becomes (14,
        // 9), which takes the corner from (50, 30) to (-10, -5).
        const QPoint dropped = grabbed + drop.dropped.topLeft() - start.topLeft();
        press(view(), grabbed);
        moveTo(view(), dropped);
        // Confirms that the move itself left the window outside, so that any correction seen
        // afterwards comes from the release.
        ASSERT_EQ(rectOf(window->data()), drop.dropped);
        release(view(), dropped);

        EXPECT_EQ(rectOf(window->data()), drop.expected);
        EXPECT_EQ(QPoint(window->data().x, window->data().y), drop.expected.topLeft());
        // One report for the move, one more for a correction.
        EXPECT_EQ(geometry.count(), drop.rule == 10 ? 1 : 2);
        // Listeners must end up with the corrected rectangle, not the one from the move.
        EXPECT_EQ(geometry.last().at(0).toRect(), drop.expected);
    }
}

TEST_F(ScreenViewTest, AWindowWithANegativeLevelCannotBePickedWithNothingSelected)
{
    ActContent* window = addWindow({20, 20, 50, 30});
    window->data().Level = -1;

    // The point lies inside the window, so the level alone keeps it from being picked.
    press(view(), {40, 30});

    EXPECT_EQ(view().currentActContent(), nullptr);
    EXPECT_FALSE(host.calls.contains("selectWindowByRect"));
    EXPECT_TRUE(host.calls.contains("selectScreenInTree 0")); // the press drags the screens instead
}

TEST_F(ScreenViewTest, ADoubleClickMaximisesOrRestoresAScreenSizedWindow)
{
    struct {
        QRect window;
        const char* call;
        const char* panel;
    } cases[] = {
        {{20, 20, 50, 30}, "maxWinArea", "setWindowMaximized 1"},
        {{0, 0, kViewWidth, kViewHeight}, "restoreWinArea", "setWindowMaximized 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        forgetWindows();
        addWindow(c.window);
        host.calls.clear();
        const QPoint middle = c.window.center();
        press(view(), middle);
        release(view(), middle);
        // Follows a full press and release, the order in which Qt delivers a real double click.
        mouse(view(), QEvent::MouseButtonDblClick, middle);

        EXPECT_TRUE(host.calls.contains(c.call));
        EXPECT_TRUE(host.calls.contains(c.panel));
        // The QString makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_FALSE(host.calls.contains(c.call == QStringLiteral("maxWinArea") ? "restoreWinArea" : "maxWinArea"));
    }
}

class KeyRecorder : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

TEST_F(ScreenViewTest, KeyPressesStopAtTheView)
{
    KeyRecorder parent;
    DisplayScreenWidget child(host, &parent);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Qt passes a key event on to the parent when the child ignores it, so a count of 0 shows that
    // the view accepted the key.
    QApplication::sendEvent(&child, &key);
    EXPECT_EQ(parent.keys, 0);
}

TEST_F(ScreenViewTest, WhilePlayingTheViewShowsOnlyItsBackgroundAndTheEngineFrames)
{
    view().setBackgroundPixmap(pictureFile(Qt::red));
    ActContent* window = addWindow({120, 40, 60, 40});
    window->data().BackColor = 0x00FF00;
    // Selects the window while editing still allows it, so that its handles would show up in the
    // picture if playing drew them.
    press(view(), {150, 60});
    release(view(), {150, 60});

    host.playing = true;
    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    view().frameSink()->showFrame(frame);
    QApplication::processEvents();
    const QImage shown = view().grab().toImage();

    EXPECT_EQ(shown.pixel(10, 10) & 0xFFFFFF, 0x0000FFu);
    // The frame is 40 wide and is not stretched, so from x 40 on everything must be background,
    // including where the green window lies.
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 40; x < kViewWidth; ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
    }

    // Gestures change nothing; a right press opens the play menu.
    const QRect before = rectOf(window->data());
    press(view(), {150, 60});
    moveTo(view(), {100, 20});
    release(view(), {100, 20});
    EXPECT_EQ(rectOf(window->data()), before);
    press(view(), {150, 60}, Qt::RightButton);
    EXPECT_TRUE(global.playMenu()->isVisible());
    EXPECT_FALSE(global.editMenu()->isVisible());
    global.playMenu()->hide();
}

TEST_F(ScreenViewTest, WhileEditingTheViewDrawsItsWindowsOverTheBackground)
{
    ActContent* window = addWindow({120, 40, 60, 40});
    window->data().bBackGround = true;
    window->data().BackColor = 0x00FF00;
    QImage frame(kViewWidth, kViewHeight, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    view().frameSink()->showFrame(frame);

    // The frame fills the whole view, so blue shows wherever no window is drawn.
    QImage shown = view().grab().toImage();
    EXPECT_EQ(shown.pixel(10, 50) & 0xFFFFFF, 0x0000FFu); // the engine's picture, where nothing is drawn on it
    EXPECT_EQ(shown.pixel(150, 60) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(120, 40) & 0xFFFFFF, QRgb(window->data().BorderColor) & 0xFFFFFF); // a handle

    // Once the screens stop, the background shows again.
    view().setBackgroundPixmap(pictureFile(Qt::red));
    view().frameSink()->showNoFrame();
    shown = view().grab().toImage();
    EXPECT_EQ(shown.pixel(10, 50) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ScreenViewTest, ATextEditorsPreviewLiesOverTheWindowsUntilCleared)
{
    ActContent* window = addWindow({120, 40, 60, 40});
    window->data().bBackGround = true;
    window->data().BackColor = 0x00FF00;
    std::shared_ptr<QImage> preview = view().editPreviewSurface();
    ASSERT_EQ(preview->size(), view().size());
    // The temporary painter ends with this statement, so the drawing is complete before the view
    // is grabbed. The patch covers x 130 to 149 and y 50 to 59, well inside the window.
    QPainter(preview.get()).fillRect(QRect(130, 50, 20, 10), Qt::magenta);

    QImage shown = view().grab().toImage();
    EXPECT_EQ(shown.pixel(135, 55) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(shown.pixel(170, 70) & 0xFFFFFF, 0x00FF00u) << "the rest of the preview is transparent";
    EXPECT_EQ(view().editPreviewSurface(), preview) << "one surface while the editor draws";

    view().clearEditPreview();
    shown = view().grab().toImage();
    EXPECT_EQ(shown.pixel(135, 55) & 0xFFFFFF, 0x00FF00u);
    // The editor may still hold it: it lives on for the holder.
    EXPECT_EQ(preview.use_count(), 1);
}

TEST_F(ScreenViewTest, ANewScreenSizeFitsTheWindowsOfTheCurrentScreen)
{
    ActContent* maximised = addWindow({0, 0, kViewWidth, kViewHeight});
    maximised->data().Maximize = true;
    ActContent* inside = addWindow({150, 80, 100, 50});
    ActContent* overhanging = addWindow({100, 50, 300, 150});
    ActContent* belowLeft = addWindow({-10, 100, 50, 200});
    // The windows are refitted for the current screen, so the view has to be made current before
    // its size changes.
    host.selectScreen(&view(), 0);

    view().setPropagate(true);
    view().setScreenRect({0, 0, 300, 150});

    EXPECT_EQ(rectOf(maximised->data()), QRect(0, 0, 300, 150));
    // Ends at 250 and 130, within the new 300 x 150, so it stays, although it overhung the old
    // size.
    EXPECT_EQ(rectOf(inside->data()), QRect(150, 80, 100, 50));
    EXPECT_EQ(rectOf(overhanging->data()), QRect(0, 0, 300, 150));
    // Cut to 300 x 150 and moved to the origin, it now fills the screen and therefore counts as
    // maximised.
    EXPECT_TRUE(overhanging->data().Maximize);
    EXPECT_FALSE(inside->data().Maximize);
    // Rule 5 keeps the window's bottom on the screen's bottom, above the top if need be.
    EXPECT_EQ(rectOf(belowLeft->data()), QRect(0, -50, 50, 200));
    // One save mark for the whole change of size, however many windows it moved.
    EXPECT_EQ(host.saveFlags, 1);
}

} // namespace
