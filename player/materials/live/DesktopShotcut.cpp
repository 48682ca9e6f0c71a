/*
 * Plays a piece of the desktop by adding each grab to picture_ and committing that picture to the
 * window's surface. start resets the state of a play, work makes one step, and the step after the
 * one that sets over_ goes to finishPlay instead of drawing.
 */
#include "live/DesktopShotcut.h"

#include "IMessageEngine.h"
#include "surface/DisplaySub.h"

#include <QPainter>

int DesktopShotcut::start()
{
    Material::start();
    startTick_ = clockOf(engine()).tickMs();
    over_ = false;
    shown_ = false;
    picture_ = QImage();
    desktop_.forget();
    const WinPrintData& d = data();
    captureRect_ = QRect(d.startX, d.startY, d.width, d.height);
    return 1;
}

void DesktopShotcut::stop()
{
    sharedDesktop_.letGo();
    Material::stop();
}

void DesktopShotcut::setCaptureRect(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    // right and bottom are exclusive while QRect's corners are inclusive, hence the - 1: left 10
    // and right 110 give a width of 100.
    captureRect_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect DesktopShotcut::grabRect(const QSize& window) const
{
    return data().zoom ? captureRect_ : QRect(captureRect_.topLeft(), window);
}

void DesktopShotcut::drawShot(const QImage& shot, const QSize& window)
{
    QPainter painter(&picture_);
    painter.setCompositionMode(data().invert ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (data().zoom)
        painter.drawImage(QRect(QPoint(0, 0), window), shot);
    else
        painter.drawImage(QPoint(0, 0), shot);
}

// A play in which no grab of the desktop came (gray draws none by choice) showed nothing.
void DesktopShotcut::finishPlay()
{
    if (!shown_ && !data().grayLevelData.enableGray) {
        const QRect& rect = captureRect_;
        playFailed(QStringLiteral("the desktop at %1,%2 (%3 x %4) could not be captured")
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height()));
    }
    finish();
}

int DesktopShotcut::work()
{
    if (over_) {
        finishPlay();
        return 0;
    }
    const WinPrintData& d = data();
    DisplaySub* target = surface();
    const QSize window = target->rect().size();
    QImage shot;
    if (!d.grayLevelData.enableGray)
        shot = sharedDesktop_.grab(grabRect(window));
    // start leaves picture_ null, so the first step of a play gets a black picture. Exclusive or
    // with black leaves the first inverted shot unchanged; a changed window size starts from black
    // again.
    if (picture_.size() != window) {
        picture_ = QImage(window, DisplaySub::kFormat);
        picture_.fill(Qt::black);
    }
    if (!shot.isNull()) {
        drawShot(shot, window);
        shown_ = true;
    }
    QImage& back = target->beginDraw();
    if (!shot.isNull()) {
        QPainter painter(&back);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    target->endDrawIfNew(!shot.isNull());
    // The limit itself still counts as playing: with timeLast 1, a step 1000 ms after the start
    // leaves over_ false and one at 1001 ms sets it.
    if (int32_t(clockOf(engine()).tickMs() - startTick_) > d.timeLast * 1000)
        over_ = true;
    return d.MidAnimationTime;
}
