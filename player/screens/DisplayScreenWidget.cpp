/*
 * Shows one LED screen in the editor: the engine's frames, the screen's labels and its program
 * windows, which the mouse can select, move, resize and maximise. A press decides what is grabbed
 * and leaves it in dragging_, handle_ and pressPoint_; dragTo() changes the window's record from
 * these while the pointer moves, and the release fits the window to the screen. A press that grabs
 * no window is passed to the GlobalPlayerWidget to drag the screens. Selection is shared with the
 * rest of the editor through IScreenHost. While the host plays or the view is not editable, the
 * mouse leaves the windows alone.
 */
#include "DisplayScreenWidget.h"

#include "ActsList.h"
#include "archive/ProgramFolder.h"
#include "GlobalPlayerWidget.h"
#include "ScreenHost.h"
#include "WindowGeometry.h"
#include "WindowHandles.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "records/WindowData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QUuid>

#include <algorithm>

using WindowGeometry::rectOf;

namespace {

// A fast pointer may ask for less; the window then stops at this size.
constexpr int kMinimumSize = 8;
// The text editor's own pace of drawing its preview.
constexpr int kPreviewRepaintMs = 100;

// Windows are matched by their rectangle, since that is what a press remembers; a null window
// matches nothing.
bool hasRect(const ActContent* window, const QRect& rect)
{
    return window && rectOf(window->data()) == rect;
}

// Every window is drawn in its own colour, black unless its background colour is on.
QColor listedFill(const WindowData& window)
{
    // QColor(QRgb) ignores the alpha bits of the stored colour, so the fill is opaque until
    // Transparency sets its alpha: 0 is invisible, 255 opaque, and 300 is cut to 255.
    QColor fill = window.bBackGround && window.bBackColorEnable ? QColor(QRgb(window.BackColor)) : QColor(Qt::black);
    if (window.IsTransparent)
        fill.setAlpha(std::clamp(window.Transparency, 0, 255));
    return fill;
}

// A transparent current window gets no fill at all, so only its outline and handles lie over the
// picture beneath.
QColor currentFill(const WindowData& window)
{
    return window.IsTransparent ? QColor(Qt::transparent) : QColor(QRgb(window.BackColor));
}

} // namespace

DisplayScreenWidget::DisplayScreenWidget(IScreenHost& host, QWidget* parent)
    : QWidget(parent), host_(host), id_(QUuid::createUuid().toString()), name_(tr("LED"))
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // Lets Qt fill the view with the palette's Window brush before paintEvent();
    // setBackgroundPixmap() works by setting that brush.
    setAutoFillBackground(true);
    setBackgroundPixmap(getDefaultBackPixPath());
    // The text editor draws on its own timer and tells nobody: the view looks again at its pace.
    previewRepaint_.setInterval(kPreviewRepaintMs);
    connect(&previewRepaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

// The picture is made on the first call, at the size the view has then, and later calls return the
// same one until clearEditPreview(). Because it is shared, an editor that still holds it can go on
// drawing after the view has dropped it.
std::shared_ptr<QImage> DisplayScreenWidget::editPreviewSurface()
{
    if (!editPreview_) {
        editPreview_ = std::make_shared<QImage>(size(), QImage::Format_ARGB32_Premultiplied);
        editPreview_->fill(Qt::transparent);
        previewRepaint_.start();
    }
    return editPreview_;
}

void DisplayScreenWidget::clearEditPreview()
{
    previewRepaint_.stop();
    editPreview_.reset();
    update();
}

void DisplayScreenWidget::setName(const QString& name)
{
    name_ = name;
    update();
}

// Only remembers the path; the picture shown changes through setBackgroundPixmap().
void DisplayScreenWidget::setBackPixPath(const QString& path)
{
    backgroundPath_ = path;
    update();
}

void DisplayScreenWidget::setBackgroundPixmap(const QString& path)
{
    QPalette palette;
    // An empty path makes the background transparent but keeps the remembered path and picture. A
    // picture that cannot be loaded leaves the new palette without a Window brush of its own.
    if (path.isEmpty()) {
        palette.setBrush(QPalette::Window, QBrush(Qt::transparent));
    } else {
        backgroundPath_ = path;
        background_ = QPixmap(path);
        if (!background_.isNull())
            palette.setBrush(QPalette::Window, QBrush(background_));
    }
    setPalette(palette);
}

void DisplayScreenWidget::setScreenRect(const QRect& rect)
{
    setGeometry(rect);
    width_ = rect.width();
    height_ = rect.height();
    frameSink_.setPlacement(rect);
    // Without propagate_ only the view and its frames move; the windows keep their geometry and
    // the project is not marked as changed.
    if (!propagate_)
        return;
    fitWindowsToScreen(rect);
    host_.changeSaveFlag();
}

// Screen 1 fills its container from the corner whatever its own position: a 128x64 screen at
// (200,100) is placed at (0,0), while screen 2 with the same rectangle stays at (200,100).
QRect DisplayScreenWidget::placeInContainer(int screenNumber, const QRect& screenRect)
{
    return screenNumber == 1 ? QRect(QPoint(0, 0), screenRect.size()) : screenRect;
}

void DisplayScreenWidget::setAssistantMode(bool on)
{
    notEditable_ = on;
    setWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

// Adding a window twice lists it once. Painting and presses read the listed windows without
// checking them, so a window must be removed from here before it is destroyed.
void DisplayScreenWidget::addActContent(ActContent* window)
{
    if (!windows_.contains(window))
        windows_.append(window);
    update();
}

// The current window is remembered apart from the list and is not cleared here;
// setCurrentActContent() changes it.
void DisplayScreenWidget::removeActContent(ActContent* window)
{
    windows_.removeAll(window);
    update();
}

void DisplayScreenWidget::clearActContents()
{
    windows_.clear();
}

void DisplayScreenWidget::setCurrentActContent(ActContent* window)
{
    currentWindow_ = window;
    currentRect_ = window ? rectOf(window->data()) : QRect();
    show();
    update();
}

// showWindows_ decides whether windows are painted and can be grabbed at all, showAllWindows_
// whether all listed ones are painted or just the current one. This sets both; setShowAllWindows()
// changes only the second.
void DisplayScreenWidget::setWindowsShown(bool on)
{
    showAllWindows_ = on;
    showWindows_ = on;
    update();
}

void DisplayScreenWidget::setShowAllWindows(bool on)
{
    showAllWindows_ = on;
    update();
}

// Null when the view's parent is of another type, so callers check it before passing events on.
GlobalPlayerWidget* DisplayScreenWidget::globalWindow() const
{
    return qobject_cast<GlobalPlayerWidget*>(parentWidget());
}

void DisplayScreenWidget::mousePressEvent(QMouseEvent* event)
{
    if (notEditable_)
        return;
    // Selected before the button is looked at, so a right press also makes this the current
    // screen. number_ counts from 1 and the host's index from 0.
    host_.selectScreen(this, number_ - 1);
    GlobalPlayerWidget* global = globalWindow();
    if (event->button() == Qt::RightButton) {
        if (global) {
            global->setGrabPosition(event->globalPos().x(), event->globalPos().y());
            global->mousePressEvent(event);
        }
        return;
    }
    if (event->button() != Qt::LeftButton || host_.isPlaying())
        return;
    const QPoint pos = event->pos();
    if (!showWindows_)
        dragging_ = false;
    else if (!windows_.isEmpty())
        pressOnWindows(pos);
    // Set by pressOnWindows() when the press took hold of a window or one of its handles; the
    // screens must not move along with it.
    if (dragging_)
        return;
    // Nothing grabbed: the press starts a drag of all the screens.
    host_.selectScreenInTree(number_ - 1);
    // From here no windows are painted or grabbed, and further presses go straight to dragging the
    // screens, until setWindowsShown() turns the windows on again.
    showWindows_ = false;
    if (global) {
        // The container expects the point in its own coordinates, not in those of this view.
        const QPoint inGlobal = mapTo(global, pos);
        global->setGrabPosition(inGlobal.x(), inGlobal.y());
        global->mousePressEvent(event);
    }
}

// Tries the current window first, then a remembered rectangle without a window, and last searches
// the list. On return dragging_ tells whether anything was grabbed.
void DisplayScreenWidget::pressOnWindows(const QPoint& pos)
{
    if (currentWindow_) {
        currentRect_ = rectOf(currentWindow_->data());
        if (currentRect_.contains(pos)) {
            host_.selectWindowByRect(currentRect_);
            grabWindow(currentRect_, pos);
            return;
        }
        // Outside the window, but its handles reach a little beyond it.
        currentWindow_ = nullptr;
        dragging_ = false;
        pressPoint_ = QPoint();
        // dragging_ was cleared above, so hitHandle() starts afresh and returns true only for a
        // handle hit by this press. The window is then taken from the host again, and accepted
        // only if its rectangle is the one whose handle was hit.
        if (hitHandle(currentRect_, pos)) {
            currentWindow_ = host_.currentWindow();
            if (dragging_)
                host_.selectWindowByRect(currentRect_);
            if (!hasRect(currentWindow_, currentRect_)) {
                currentWindow_ = host_.currentTopWindow();
                if (!hasRect(currentWindow_, currentRect_))
                    currentWindow_ = nullptr;
            }
        }
        // With no window and no rectangle left after a miss, the next press searches the list.
        currentRect_ = QRect();
        return;
    }
    if (!currentRect_.isNull()) {
        host_.selectWindowByRect(currentRect_);
        if (currentRect_.contains(pos)) {
            grabWindow(currentRect_, pos);
            return;
        }
        dragging_ = false;
        showAllWindows_ = false;
        releaseGrab(pos);
        return;
    }
    // Where windows overlap, the first in the list is taken. If that one has a negative Level or
    // an empty rectangle, nothing is grabbed, and the search does not go on to the windows behind
    // it.
    const auto found = std::find_if(windows_.cbegin(), windows_.cend(),
                                    [&](const ActContent* window) { return rectOf(window->data()).contains(pos); });
    if (found != windows_.cend())
        currentRect_ = rectOf((*found)->data());
    if (found != windows_.cend() && (*found)->data().Level >= 0 && !currentRect_.isEmpty()) {
        host_.selectWindowByRect(currentRect_);
        showAllWindows_ = false;
        grabWindow(currentRect_, pos);
        return;
    }
    dragging_ = false;
    showAllWindows_ = true;
    releaseGrab(pos);
}

// Keeps the window's corner and the press point, from which dragTo() works out a move. dragging_
// must be set before hitHandle(), which otherwise clears the press point.
void DisplayScreenWidget::grabWindow(const QRect& rect, const QPoint& pos)
{
    grabOrigin_ = rect.topLeft();
    dragging_ = true;
    pressPoint_ = pos;
    hitHandle(rect, pos);
}

// Uses currentRect_ for a last handle test before forgetting it, so dragging_ can be true again
// afterwards.
void DisplayScreenWidget::releaseGrab(const QPoint& pos)
{
    currentWindow_ = nullptr;
    pressPoint_ = QPoint();
    hitHandle(currentRect_, pos);
    currentRect_ = QRect();
}

// Sets handle_ to the handle under the point, or 0 for the window's body, and returns resizing_.
// Without a grab in progress the drag state is cleared first; a hit then starts a grab by itself,
// which lets a press just outside the window resize it.
bool DisplayScreenWidget::hitHandle(const QRect& rect, const QPoint& point)
{
    handle_ = 0;
    if (!dragging_ || rect.isNull()) {
        resizing_ = false;
        dragging_ = false;
        pressPoint_ = QPoint();
    }
    // A null rectangle is no window and has no handles.
    const int hit = rect.isNull() ? 0 : WindowHandles::hit(rect, point);
    if (hit != 0) {
        setCursor(WindowHandles::cursor(hit));
        pressPoint_ = point;
        resizing_ = true;
        dragging_ = true;
        handle_ = hit;
        update();
    }
    return resizing_;
}

void DisplayScreenWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (notEditable_)
        return;
    if (!host_.isPlaying()) {
        if (!dragging_) {
            if (GlobalPlayerWidget* global = globalWindow(); global && unlocked_)
                global->mouseMoveEvent(event);
        } else if (currentWindow_ && currentWindow_->data().LockPosition) {
            return; // a locked window is not moved and the project stays unchanged
        } else if (currentWindow_ && !pressPoint_.isNull()) {
            dragTo(currentWindow_, event->pos());
        }
    }
    host_.changeSaveFlag();
}

// The distance is measured from the press, not from the last move, because pressPoint_ stays fixed
// during a drag. Its sign chooses between the shrink and grow steps, while the edge itself is put
// at the pointer.
void DisplayScreenWidget::dragTo(ActContent* window, const QPoint& pointer)
{
    WindowData& w = window->data();
    const int px = pointer.x(), py = pointer.y();
    const int dx = px - pressPoint_.x(), dy = py - pressPoint_.y();
    const int X = w.x, Y = w.y;
    const int vw = width_, vh = height_;

    // The four edge steps; the edge opposite the one that moves stays put.
    auto leftEdge = [&] {
        // Moves the left edge by d and takes d off the width, so the right edge stays. With x 100
        // and width 50, a pointer at 120 gives x 120 and width 30; at 180, d is held to 42, giving
        // x 142 and width 8. A window already narrower than 8 is not narrowed further.
        const int d = std::min(px - X, w.width - std::min(kMinimumSize, w.width));
        w.LeftBorder += d;
        w.width -= d;
        w.x = w.LeftBorder;
    };
    auto topEdge = [&] {
        const int d = std::min(py - Y, w.height - std::min(kMinimumSize, w.height));
        w.TopBorder += d;
        w.height -= d;
        w.y = w.TopBorder;
    };
    // Only the width changes here: with x 100, a pointer at 160 makes it 60, and one at 103 stops
    // at 8.
    auto rightEdge = [&] { w.width = std::max(px - X, std::min(kMinimumSize, w.width)); };
    auto bottomEdge = [&] { w.height = std::max(py - Y, std::min(kMinimumSize, w.height)); };

    auto shrinkLeft = [&] { if (dx > 0 && w.width > kMinimumSize) leftEdge(); };
    auto shrinkTop = [&] { if (dy > 0 && w.height > kMinimumSize) topEdge(); };
    auto shrinkRight = [&] { if (dx < 0 && w.width > kMinimumSize) rightEdge(); };
    auto shrinkBottom = [&] { if (dy < 0 && w.height > kMinimumSize) bottomEdge(); };
    auto growLeft = [&] { if (dx < 0 && w.LeftBorder > 0) leftEdge(); };
    auto growTop = [&] { if (dy < 0 && w.TopBorder > 0) topEdge(); };
    auto growRight = [&] { if (dx > 0 && w.width < vw - w.LeftBorder) rightEdge(); };
    auto growBottom = [&] { if (dy > 0 && w.height < vh - w.TopBorder) bottomEdge(); };

    // Handles 1 to 4 are the corners, clockwise from the top left; 5 is the top edge, 6 the
    // bottom, 7 the left and 8 the right. A corner combines the steps of its two edges.
    switch (handle_) {
    case 0:
        // Body drag: a window at (100,50) pressed at (110,60) is sent to (120,55) when the pointer
        // reaches (130,65).
        WindowGeometry::moveTo(w, grabOrigin_ + QPoint(dx, dy));
        break;
    case 1:
        shrinkLeft();
        shrinkTop();
        if (dx < 0 && w.LeftBorder > 0 && w.width < vw - w.LeftBorder)
            leftEdge();
        if (dy < 0 && w.TopBorder > 0 && w.height < vh - w.TopBorder)
            topEdge();
        break;
    case 2:
        shrinkRight();
        shrinkTop();
        growRight();
        if (dy < 0 && w.y > 0)
            topEdge();
        break;
    case 3:
        shrinkRight();
        shrinkBottom();
        growRight();
        growBottom();
        break;
    case 4:
        // The bottom follows this handle only while the window's left is inside the
        // view, and grows without the view's bound.
        shrinkLeft();
        if (dy < 0 && w.height > kMinimumSize && w.LeftBorder > 0)
            bottomEdge();
        growLeft();
        if (dy > 0 && w.LeftBorder > 0)
            bottomEdge();
        break;
    case 5:
        shrinkTop();
        growTop();
        break;
    case 6:
        shrinkBottom();
        growBottom();
        break;
    case 7:
        shrinkLeft();
        growLeft();
        break;
    case 8:
        growRight();
        shrinkRight();
        break;
    }
    const QRect rect = rectOf(w);
    emit changeCurrentActContentGeometry(rect);
    currentRect_ = rect;
    host_.showWindowSelection(window, true);
}

void DisplayScreenWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Done before any return, so the handle's cursor goes away even when the release is otherwise
    // ignored.
    setCursor(Qt::ArrowCursor);
    if (notEditable_ || !unlocked_ || host_.isPlaying() || event->button() == Qt::RightButton)
        return;
    if (!dragging_) {
        if (GlobalPlayerWidget* global = globalWindow())
            global->mouseReleaseEvent(event);
    } else if (!currentWindow_) {
        dragging_ = false;
        pressPoint_ = QPoint();
        currentRect_ = QRect();
    } else if (!currentWindow_->data().LockPosition) {
        // dragging_ stays true after this: Qt delivers a double click in place of the second
        // press, and mouseDoubleClickEvent() needs the grab left by the first.
        fitAfterRelease(currentWindow_, event->pos());
    }
    resizing_ = false;
    handle_ = 0;
    update();
}

void DisplayScreenWidget::fitAfterRelease(ActContent* window, const QPoint& releasePos)
{
    DisplayScreenWidget* current = host_.currentScreenWidget();
    if (!current)
        return;
    WindowData& w = window->data();
    grabOrigin_ = QPoint(w.LeftBorder, w.TopBorder);
    // On the result 10 only the press point moves to where the button was released; the selection
    // and the listeners are not told of a new rectangle.
    if (WindowGeometry::applyFit(w, current->screenSize()) == 10) {
        pressPoint_ = releasePos;
        return;
    }
    pressPoint_ = QPoint(w.LeftBorder, w.TopBorder);
    host_.showWindowSelection(window, true);
    const QRect rect = rectOf(w);
    emit changeCurrentActContentGeometry(rect);
    currentRect_ = rect;
}

void DisplayScreenWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    if (notEditable_ || host_.isPlaying() || currentRect_.isNull() || !dragging_)
        return;
    if (currentWindow_ && (currentWindow_->data().LockPosition || currentWindow_->data().bTemplet))
        return;
    host_.setCurrentWindow(currentWindow_);
    if (currentRect_.width() == 0 || resizing_)
        return;
    host_.selectWindowByRect(currentRect_);
    showAllWindows_ = false;
    DisplayDevice* screen = host_.currentDevice();
    if (!screen)
        return;
    WindowData* record = currentWindow_ ? &currentWindow_->data() : nullptr;
    // The size alone decides the direction: on a 128x64 screen a 64x32 window is maximised, and
    // one of 128x64 is restored.
    const bool screenSized = currentRect_.size() == QSize(screen->data().screenWidth, screen->data().screenHeight);
    if (screenSized)
        host_.restoreWinArea(record);
    else
        host_.maxWinArea(record);
    host_.setWindowMaximized(!screenSized);
    // A null press point makes mouseMoveEvent() skip dragTo(), so moving before the button is
    // released does not drag the window just resized.
    pressPoint_ = QPoint();
    update();
}

// Passes each window of the host's current device to an ActsList made from the new rectangle and
// the current screen's size; with no current view, the rectangle's own size stands in.
void DisplayScreenWidget::fitWindowsToScreen(const QRect& rect)
{
    DisplayDevice* screen = host_.currentDevice();
    if (!screen)
        return;
    DisplayScreenWidget* current = host_.currentScreenWidget();
    ActsList acts(rect, current ? current->screenSize() : rect.size());
    screen->forEach(acts);
}

void DisplayScreenWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The engine's pictures lie over the background and under the view's own drawing,
    // of which there is none while the screens play.
    frameSink_.paint(painter);
    if (!host_.isPlaying())
        paintEditing(painter);
    if (editPreview_)
        painter.drawImage(0, 0, *editPreview_);
}

// Must stay in step with paintEvent(): anything new painted there above the frames has to be
// counted here, or a caller showing frames directly would cover it.
bool DisplayScreenWidget::drawsOverFrames() const
{
    return !host_.isPlaying() || editPreview_;
}

// The labels appear even while the windows are hidden. Listed windows are painted in list order,
// later ones over earlier ones.
void DisplayScreenWidget::paintEditing(QPainter& painter)
{
    paintLabels(painter);
    if (!showWindows_)
        return;
    for (int i = 0; i < windows_.size(); ++i) {
        if (showAllWindows_)
            paintWindow(painter, windows_[i]->data(), listedFill(windows_[i]->data()));
        else if (currentWindow_)
            paintWindow(painter, currentWindow_->data(), currentFill(currentWindow_->data()));
    }
}

void DisplayScreenWidget::paintLabels(QPainter& painter)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setWeight(75);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const int vw = width(), vh = height();
    const int tw = metrics.horizontalAdvance(name_);
    // The name goes in the four corners and the centre; each y is a text baseline. With a view 128
    // wide and a name 30 wide, the right-hand copies start at 96 and the centred one at 49.
    const QPoint namePoints[] = {{2, h - 5}, {vw - tw - 2, h - 5}, {2, vh - 2}, {vw - tw - 2, vh - 2},
                                 {vw / 2 - tw / 2, h / 2 + vh / 2}};
    for (const QPoint& at : namePoints)
        painter.drawText(at, name_);
    // The position goes on the line below the upper left name, and the size on the line above the
    // lower right one, so they do not overlap the names.
    painter.drawText(0, 2 * h - 5, QStringLiteral("[%1,%2]").arg(x()).arg(y()));
    const QString size = QStringLiteral("[%1,%2]").arg(vw).arg(vh);
    painter.drawText(vw - metrics.horizontalAdvance(size) - 2, vh - h - 2, size);
}

void DisplayScreenWidget::paintWindow(QPainter& painter, const WindowData& window, const QColor& fill)
{
    const QRect rect = rectOf(window);
    const QColor border = QColor(QRgb(window.BorderColor));
    painter.fillRect(rect, fill);
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    // The outline runs from one pixel above and left of the window to its last row and column.
    painter.drawRect(QRect(rect.left() - 1, rect.top() - 1, rect.width(), rect.height()));
    for (int handle = 1; handle <= WindowHandles::kCount; ++handle)
        painter.fillRect(WindowHandles::square(rect, handle), border);
}

#include "moc_DisplayScreenWidget.cpp"
