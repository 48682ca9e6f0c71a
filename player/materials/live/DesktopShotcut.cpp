#include "live/DesktopShotcut.h"

#include "DesktopGrab.h"
#include "IMessageEngine.h"
#include "surface/DisplaySub.h"

#include <QPainter>

int DesktopShotcut::start()
{
    Material::start();
    startTick_ = clockOf(engine()).tickMs();
    over_ = false;
    const WinPrintData& d = data();
    captureRect_ = QRect(d.startX, d.startY, d.width, d.height);
    return 1;
}

void DesktopShotcut::setCaptureRect(int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    captureRect_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect DesktopShotcut::grabRect(const QSize& window) const
{
    return data().zoom ? captureRect_ : QRect(captureRect_.topLeft(), window);
}

int DesktopShotcut::work()
{
    if (over_) {
        finish();
        return 0;
    }
    const WinPrintData& d = data();
    DisplaySub* target = surface();
    const QSize window = target->rect().size();
    const QImage shot = d.grayLevelData.enableGray ? QImage() : DesktopGrab::grab(grabRect(window));
    QImage& back = target->beginDraw();
    if (!shot.isNull()) {
        QPainter painter(&back);
        painter.setCompositionMode(d.invert ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (d.zoom)
            painter.drawImage(QRect(QPoint(0, 0), window), shot);
        else
            painter.drawImage(QPoint(0, 0), shot);
    }
    target->endDraw(true);
    if (int32_t(clockOf(engine()).tickMs() - startTick_) > d.timeLast * 1000)
        over_ = true;
    return d.MidAnimationTime;
}
