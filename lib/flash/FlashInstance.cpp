/*
 * Runs one movie in a hosted Flash control and draws its frames into a caller's picture or into a
 * memory picture of its own. create comes first, since it makes the control that the other calls
 * use. Both drawing paths ask advanced whether there is something new, and share lastDrawn_ and
 * hasView_: a frame taken by one path isn't offered to the other again.
 */
#include "FlashInstance.h"

#include "FlashControlFactory.h"

#include <QDebug>
#include <QPainter>

namespace {
// Movies that ask for 0 or 1 frame per second play at 25.
constexpr int kFallbackRate = 25;
constexpr int kReadyStateComplete = 4;
constexpr int kAlwaysDrawCount = 65535;

// 1000 / rate rounded half away from zero.
int frameIntervalFor(int rate)
{
    // Adds half the divisor before dividing: rate 25 gives 2025 / 50 = 40 ms, rate 24 gives 2024 /
    // 48 = 42 for 41.67. The constructor has replaced rates below 2, so the divisor is never zero.
    return (2000 + rate) / (2 * rate);
}
} // namespace

FlashInstance::FlashInstance(int frameCount, int frameRate, int width, int height)
    : frameCount_(frameCount),
      frameRate_(frameRate <= 1 ? kFallbackRate : frameRate),
      frameInterval_(frameIntervalFor(frameRate_)),
      width_(width),
      height_(height)
{
}

bool FlashInstance::create(const std::wstring& path, int scaleSelector)
{
    if (!host() || !control_->loadMovie(0, path))
        return false;
    control_->stopPlay();
    return applyScale(scaleSelector) && startMovie();
}

bool FlashInstance::host()
{
    control_ = createFlashControl();
    if (!control_ || !control_->host(width_, height_)) {
        qDebug().noquote() << QStringLiteral("***** FLASH控件 —— ATL窗口创建失败！");
        return false;
    }
    memory_ = QImage(width_, height_, QImage::Format_RGB32);
    return true;
}

// Selector 0 must take; 1 and 2 are best effort; others leave the control's own.
bool FlashInstance::applyScale(int scaleSelector)
{
    switch (scaleSelector) {
    case 0:
        return control_->setScaleMode(1);
    case 1:
        control_->setScaleMode(2);
        return true;
    case 2:
        control_->setScaleMode(0);
        return true;
    default:
        return true;
    }
}

bool FlashInstance::startMovie()
{
    if (control_->readyState() != kReadyStateComplete || !control_->totalFrames(frameCount_))
        return false;
    // One millisecond short of the frame period, so the caller never falls behind the movie.
    frameInterval_ -= 1;
    // A movie of 10 frames at 25 per second gets the count 65535, so the range checks in play and
    // frameCopy let through frame numbers far past its real end.
    if (frameCount_ < frameRate_) {
        frameCount_ = kAlwaysDrawCount;
        alwaysDraw_ = true;
    }
    if (!control_->gotoFrame(0)) {
        qDebug() << "flash go to specify frame failed!";
        return false;
    }
    // On a fresh instance this call fetches the control's view and draws nothing; pictures come
    // with later calls.
    renderToMemory();
    lastDrawn_ = -1;
    return true;
}

bool FlashInstance::play(int frame)
{
    if (frame < 0 || frame >= frameCount_)
        return false;
    // Forgets the last drawn frame, so that playing again from an earlier one counts as new. Frame
    // 0 passes too, being above -1.
    lastDrawn_ = -1;
    control_->gotoFrame(frame);
    return control_->play();
}

bool FlashInstance::advanced()
{
    // Comes before the always-draw answer, so the control's messages are handled for those movies
    // as well.
    control_->pumpMessages();
    if (alwaysDraw_)
        return true;
    int current = 0;
    if (!control_->currentFrame(current) || current <= lastDrawn_)
        return false;
    // Asking uses the frame up: a second call before the movie moves on returns false.
    lastDrawn_ = current;
    return true;
}

bool FlashInstance::drawTo(QImage& target, const QPoint& offset)
{
    if (!advanced())
        return false;
    // The first request that gets here without a view only fetches it and reports nothing drawn;
    // drawing starts with a later request.
    if (!hasView_) {
        hasView_ = control_->queryView();
        return false;
    }
    QPainter painter(&target);
    return control_->draw(painter, QRect(offset, QSize(width_, height_)));
}

void FlashInstance::renderToMemory()
{
    if (!hasView_) {
        hasView_ = control_->queryView();
        return;
    }
    if (!advanced())
        return;
    QPainter painter(&memory_);
    control_->draw(painter, memory_.rect());
}

QImage FlashInstance::frameCopy(int frame)
{
    if (frame >= frameCount_)
        return QImage();
    control_->gotoFrame(frame);
    renderToMemory();
    // A deep copy, so later draws into the memory picture leave the caller's image unchanged.
    return memory_.copy();
}
