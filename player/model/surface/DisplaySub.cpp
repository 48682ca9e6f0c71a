#include "surface/DisplaySub.h"

#include "surface/FrameMemory.h"
#include "surface/IFrameSink.h"
#include "SystemClock.h"
#include "transitions/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace {
// The transparency source of opaque surfaces: screens and the merged output.
const int32_t kOpaque = 0;
// Back buffers kept aside while others show them. On a busy machine a video's
// pictures lag on their way: the screen shows one, its view paints an older one,
// the display server has up to three put before that still to read, and the
// merged output and a recording hold one each.
constexpr size_t kMostSpares = 6;

// The last version given to any surface.
std::atomic<uint64_t> lastVersion{0};

uint64_t newVersion()
{
    return lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

DisplaySub::DisplaySub(const int32_t* transparency) : DisplaySub(transparency, SystemClock::instance()) {}

DisplaySub::DisplaySub(const int32_t* transparency, const IClock& clock)
    : transparency_(transparency ? transparency : &kOpaque), clock_(&clock), version_(newVersion())
{
    steps_.reserve(2);
}

DisplaySub::~DisplaySub() = default;

void DisplaySub::changed()
{
    version_ = newVersion();
}

void DisplaySub::setClock(const IClock& clock)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    clock_ = &clock;
}

int DisplaySub::open(IFrameSink* window, bool memoryMode, const QRect& rect)
{
    {
        CThreadLockHandle guard(&surfaceLock_, true);
        blank_ = true;
        pending_ = false;
        ready_ = false;
    }
    QRect area = rect;
    if (area.isEmpty() && window)
        area = window->clientRect();
    if (area.isEmpty())
        return -1;
    resize(memoryMode, area);
    setDrawStep(DrawStep::PlainCopy);
    return 0;
}

void DisplaySub::ensureImage(QImage& image, const QSize& size, QImage::Format format)
{
    if (image.size() != size || image.format() != format)
        image = FrameMemory::make(size, format);
}

void DisplaySub::resize(bool memoryMode, const QRect& rect)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    const QSize size = rect.size();
    const bool sizeChanged = back_.size() != size;
    ensureImage(front_, size, kFormat);
    ensureImage(back_, size, kFormat);
    // The video decoder fills a memory-mode buffer in place, so it keeps its pixels
    // while the size stays. A drawn surface starts black on every layout, in both
    // buffers since the commit exchanges them; the picture on show stays on show
    // until the next one, and is blackened once it stops being shown.
    if (sizeChanged) {
        frontForeign_ = false;
        front_.fill(PixelOps::kBlack);
        back_.fill(PixelOps::kBlack);
        // A picture drawn at the old size waited in the buffer just replaced.
        pending_ = false;
    } else if (!memoryMode) {
        back_.fill(PixelOps::kBlack);
        staleFront_ = true;
    }
    ensureImage(work_, size, kFormat);
    if (sizeChanged) {
        work_.fill(PixelOps::kBlack);
        spares_.clear();
    }
    // The decoder commits a frame while the screens still show the one before, so
    // its back buffer soon needs a spare: made with the layout, not in the middle of
    // the play on the decoder's thread.
    if (memoryMode && spares_.empty())
        keepSpare(takeSpare(size));
    changed();
    memoryMode_ = memoryMode;
    rect_ = rect;
    CThreadLockHandle steps(&stepsLock_, true);
    sourceRect_ = rect;
}

void DisplaySub::replaceSteps(std::initializer_list<DrawStep::Kind> kinds)
{
    CThreadLockHandle guard(&stepsLock_, true);
    steps_.assign(kinds.begin(), kinds.end());
    changed();
}

void DisplaySub::setMaterial(const MaterialLook& look)
{
    CThreadLockHandle guard(&stepsLock_, true);
    changed();
    rotateVal_ = look.rotateVal;
    steps_.clear();
    if (look.cropped) {
        sourceRect_ = look.sourceRect;
        steps_.push_back(DrawStep::CentredCrop);
        return;
    }
    if (look.transparentBlack)
        steps_.push_back(DrawStep::Transparent);
    else if (look.windowTransparent)
        steps_.push_back(DrawStep::AlphaBlend);
    if (look.rotateVal > 0)
        steps_.push_back(DrawStep::Rotate);
    else if (steps_.empty())
        steps_.push_back(DrawStep::PlainCopy);
}

void DisplaySub::setDrawStep(int kind)
{
    defaultStep_ = DrawStep::fromNumber(kind);
    replaceSteps({defaultStep_});
}

QImage& DisplaySub::beginDraw()
{
    surfaceLock_.lock();
    unshareBack();
    return back_;
}

void DisplaySub::unshareBack()
{
    if (back_.isNull() || back_.isDetached())
        return;
    const QImage shown = back_;
    back_ = takeSpare(shown.size());
    keepSpare(shown);
}

QImage DisplaySub::takeSpare(const QSize& size)
{
    // The newest free one: its picture is the least behind, so the least is drawn
    // again over it, and its memory is the likeliest still in the caches.
    for (auto spare = spares_.rbegin(); spare != spares_.rend(); ++spare) {
        if (spare->isDetached() && spare->size() == size) {
            QImage taken = *spare;
            spares_.erase(std::next(spare).base());
            return taken;
        }
    }
    QImage made = FrameMemory::make(size, kFormat);
    made.fill(PixelOps::kBlack);
    return made;
}

void DisplaySub::keepSpare(const QImage& buffer)
{
    if (spares_.size() >= kMostSpares) {
        // One still shown elsewhere goes first: a free one is drawn into next
        // instead of a buffer made anew.
        const auto shown =
            std::find_if(spares_.begin(), spares_.end(), [](const QImage& spare) { return !spare.isDetached(); });
        spares_.erase(shown != spares_.end() ? shown : spares_.begin());
    }
    spares_.push_back(buffer);
}

void DisplaySub::takeForeignFront(const QImage& picture)
{
    // The picture on show again: a new frame of it, and nothing changed.
    if (frontForeign_ && front_.cacheKey() == picture.cacheKey()) {
        ready_ = true;
        return;
    }
    if (!frontForeign_ && !front_.isNull())
        keepSpare(front_);
    front_ = picture;
    frontForeign_ = true;
    pending_ = false;
    staleFront_ = false;
    ready_ = true;
    blank_ = false;
    changed();
}

void DisplaySub::ownFront(bool copy)
{
    if (!frontForeign_)
        return;
    QImage own = takeSpare(front_.size());
    if (copy)
        PixelOps::copyBlock(own, QPoint(0, 0), front_, front_.rect());
    front_ = own;
    frontForeign_ = false;
}

void DisplaySub::endDrawShowing(const QImage& picture)
{
    takeForeignFront(picture);
    surfaceLock_.unlock();
}

const QImage* DisplaySub::repeatablePicture() const
{
    return pending_ || blank_ || staleFront_ ? nullptr : &front_;
}

void DisplaySub::endDrawRepeat()
{
    ready_ = true;
    surfaceLock_.unlock();
}

void DisplaySub::endDraw(bool changed)
{
    pending_ = changed;
    surfaceLock_.unlock();
}

QImage& DisplaySub::beginDrawFront()
{
    surfaceLock_.lock();
    commitPending();
    ownFront(true);
    // After a layout the drawing starts on the black back buffer, exchanged in for
    // the time of the drawing, so the old picture is still there if nothing new comes.
    if (staleFront_)
        front_.swap(back_);
    return front_;
}

void DisplaySub::endDrawFront(bool changed)
{
    if (staleFront_) {
        if (changed) {
            dropStaleFront();
        } else {
            // Nothing was drawn: the buffer going back is still black.
            front_.swap(back_);
        }
    }
    if (changed) {
        ready_ = true;
        blank_ = false;
        this->changed();
    }
    surfaceLock_.unlock();
}

void DisplaySub::showPicture(const QImage& picture)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    takeForeignFront(picture);
}

void DisplaySub::commitPending()
{
    if (!pending_)
        return;
    // The finished picture changes owner: the old front becomes the next back buffer,
    // unless it was another surface's, which goes back to its owner.
    if (frontForeign_) {
        front_ = back_;
        back_ = takeSpare(front_.size());
        frontForeign_ = false;
    } else if (front_.size() == back_.size()) {
        front_.swap(back_);
    }
    if (staleFront_)
        dropStaleFront();
    pending_ = false;
    ready_ = true;
    blank_ = false;
    changed();
}

void DisplaySub::dropStaleFront()
{
    back_.fill(PixelOps::kBlack);
    staleFront_ = false;
}

const QImage& DisplaySub::currentPicture()
{
    // While a transition runs, and for the frame on which it ends, its frame is shown.
    const bool effect = drawEffect(work_, front_);
    // Each frame of a transition is new, and so is the picture that follows it.
    if (effect || showingEffect_)
        changed();
    showingEffect_ = effect;
    return effect ? work_ : front_;
}

DisplaySub::Prepared DisplaySub::prepare(const QRect* rect)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    commitPending();
    Prepared prepared;
    prepared.rect = rect ? *rect : rect_;
    if (blank_)
        return prepared;
    const QImage& picture = currentPicture();
    CThreadLockHandle steps(&stepsLock_, true);
    if (steps_.empty())
        return prepared;
    prepared.drawn = true;
    prepared.version = version_;
    const bool oneStep = steps_.size() == 1;
    prepared.pixelByPixel = oneStep && DrawStep::drawsPixelByPixel(steps_.front(), *this);
    prepared.opaque = oneStep && DrawStep::coversRect(steps_.front(), *this) && picture.size() == prepared.rect.size();
    return prepared;
}

void DisplaySub::drawPrepared(QImage& target, const QRect& rect, const QRect& clip)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    if (blank_)
        return;
    const QImage& picture = showingEffect_ ? work_ : front_;
    {
        CThreadLockHandle steps(&stepsLock_, true);
        const bool inParts = !clip.contains(rect) && steps_.size() == 1
            && DrawStep::drawsPixelByPixel(steps_.front(), *this);
        if (inParts) {
            DrawStep::drawPart(steps_.front(), target, picture, *this, rect, clip);
            return;
        }
    }
    runSteps(target, picture, rect);
}

int DisplaySub::present(QImage* target, const QRect* rect)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    commitPending();
    if (blank_ || !target)
        return 0;
    const QRect destRect = rect ? *rect : rect_;
    return runSteps(*target, currentPicture(), destRect);
}

int DisplaySub::present(IFrameSink& sink)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    commitPending();
    if (blank_)
        return 0;
    const QImage& picture = currentPicture();
    CThreadLockHandle steps(&stepsLock_, true);
    if (steps_.empty())
        return 0;
    if (steps_.size() == 1 && steps_.front() == DrawStep::PlainCopy) {
        sink.showFrame(picture);
        return 1;
    }
    ensureImage(output_, picture.size(), kFormat);
    output_.fill(PixelOps::kBlack);
    runSteps(output_, picture, output_.rect());
    sink.showFrame(output_);
    return 1;
}

int DisplaySub::runSteps(QImage& target, const QImage& source, const QRect& destRect)
{
    CThreadLockHandle guard(&stepsLock_, true);
    if (steps_.empty())
        return 0;
    const QImage* from = &source;
    for (size_t i = 0; i + 1 < steps_.size(); ++i) {
        ensureImage(layer_, source.size(), QImage::Format_ARGB32_Premultiplied);
        layer_.fill(0);
        DrawStep::draw(steps_[i], layer_, *from, *this, layer_.rect());
        from = &layer_;
    }
    DrawStep::draw(steps_.back(), target, *from, *this, destRect);
    return 1;
}

QImage DisplaySub::shownPicture() const
{
    CThreadLockHandle guard(&surfaceLock_, true);
    return blank_ || showingEffect_ ? QImage() : front_;
}

void DisplaySub::fill(uint32_t rgb)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    ownFront(false);
    front_.fill(PixelOps::kBlack | (rgb & 0xFFFFFFu));
    pending_ = false;
    staleFront_ = false;
    changed();
}

void DisplaySub::clear()
{
    CThreadLockHandle guard(&surfaceLock_, true);
    ownFront(false);
    front_.fill(PixelOps::kBlack);
    back_.fill(PixelOps::kBlack);
    staleFront_ = false;
    pending_ = false;
    ready_ = false;
    blank_ = true;
    changed();
}

int DisplaySub::beginTransition(int type, int durationMs, ISpecialeffects* callback)
{
    CThreadLockHandle guard(&surfaceLock_, true);
    // A surface that shows nothing draws no transition, so one that waits for its
    // end (a leave transition) would wait for good: there is nothing to hide.
    if (callback && blank_ && !pending_)
        return -1;
    changed();
    return startEffect(rect_, type, durationMs, callback, *clock_);
}

FrameRecord* DisplaySub::grabFrame(FrameRecord* record)
{
    if (!ready_)
        return nullptr;
    CThreadLockHandle guard(&surfaceLock_, true);
    if (!ready_ || front_.isNull())
        return nullptr;
    const int32_t width = front_.width();
    const int32_t height = front_.height();
    if (!record)
        record = FrameRecord::allocate(width, height, kBitsPerPixel);
    else if (!record->fits(width, height, kBitsPerPixel))
        record = FrameRecord::refit(record, width, height, kBitsPerPixel);
    if (!record)
        return nullptr;
    std::memcpy(record->pixels(), front_.constBits(), size_t(record->imageSize()));
    ready_ = false;
    return record;
}

QRect DisplaySub::rect() const
{
    CThreadLockHandle guard(&surfaceLock_, true);
    return rect_;
}

QRect DisplaySub::sourceRect() const
{
    CThreadLockHandle guard(&stepsLock_, true);
    return sourceRect_;
}

int64_t DisplaySub::imageSize() const
{
    CThreadLockHandle guard(&surfaceLock_, true);
    return int64_t(FrameRecord::bytesPerLineFor(rect_.width(), kBitsPerPixel)) * rect_.height();
}

int DisplaySub::rotateVal() const
{
    CThreadLockHandle guard(&stepsLock_, true);
    return rotateVal_;
}
