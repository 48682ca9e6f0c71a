#include "DirectFramePut.h"

#include "SharedFrameMemory.h"
#include "surface/FrameMemory.h"

#include <QEvent>
#include <QWidget>

DirectFramePut::DirectFramePut(QWidget& view, std::function<bool()> drawsOverFrames)
    : view_(view), drawsOverFrames_(std::move(drawsOverFrames))
{
}

DirectFramePut::~DirectFramePut() = default;

void DirectFramePut::drawSurfacesInSharedMemory()
{
    if (std::shared_ptr<SharedFrameMemory> memory = SharedFrameMemory::forDisplay())
        FrameMemory::setMaker([memory](const QSize& size, QImage::Format format) { return memory->image(size, format); });
}

bool DirectFramePut::put(const QImage& frame, const QRegion& changed)
{
    if ((drawsOverFrames_ && drawsOverFrames_()) || !memory() || !memory_->holds(frame))
        return false;
    // The X window the view's pixels lie in: its own, or that of the widget holding it.
    QWidget* native = view_.internalWinId() ? &view_ : view_.nativeParentWidget();
    QWindow* handle = native ? native->windowHandle() : nullptr;
    if (!view_.isVisible() || !handle || !handle->isExposed() || handle->devicePixelRatio() != 1 || widgetsOver())
        return false;
    const QPoint at = view_.mapTo(native, QPoint(0, 0));
    const QRegion shown = (view_.visibleRegion() & changed).translated(at);
    if (!memory_->put(frame, view_.rect(), quint32(native->internalWinId()), at, shown))
        return false;
    watch(handle);
    stale_ = true;
    return true;
}

// Children are stacked in the order of their parent's list: a later visible sibling
// of the view, or of a widget that holds it, lies over it where they meet.
bool DirectFramePut::widgetsOver() const
{
    for (const QWidget* child : view_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisible())
            return true;
    }
    const QWidget* window = view_.window();
    for (const QWidget* held = &view_; held != window; held = held->parentWidget()) {
        const QObjectList& siblings = held->parentWidget()->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(held)) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && !sibling->isWindow() && sibling->isVisible()
                && sibling->geometry().intersects(held->geometry()))
                return true;
        }
    }
    return false;
}

SharedFrameMemory* DirectFramePut::memory()
{
    if (!askedForMemory_) {
        askedForMemory_ = true;
        memory_ = SharedFrameMemory::forDisplay();
    }
    return memory_.get();
}

void DirectFramePut::watch(QWindow* window)
{
    if (watched_ == window)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = window;
    window->installEventFilter(this);
}

bool DirectFramePut::eventFilter(QObject*, QEvent* event)
{
    // Marked before Qt handles the exposure, so that it repaints the view instead
    // of showing the backing store's older picture of it.
    if (event->type() == QEvent::Expose && stale_) {
        stale_ = false;
        view_.update();
    }
    return false;
}
