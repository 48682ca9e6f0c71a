/*
 * Plays a Flash movie by asking a FlashWorker for one picture per work step. start reads the
 * movie's header, launches the worker and waits for its instance; work returns the delay to the
 * next step, or 0 once the movie has ended. endWorker does nothing without a worker, so start, a
 * failed start, stop and the destructor can all call it.
 */
#include "flash/VideoFlash.h"

#include "IMessageEngine.h"
#include "archive/ProjectFolder.h"
#include "flash/FlashWorker.h"
#include "surface/DisplaySub.h"

#include <QDebug>

namespace {
constexpr uint16_t kInfoSize = 48;
constexpr int kInstanceWaitMs = 15000;
constexpr int kFrameWaitMs = 3000;
constexpr int kWorkerEndWaitMs = 6000;
constexpr int kFirstFrameDelayMs = 1;
} // namespace

VideoFlash::~VideoFlash()
{
    // No waiting here: a worker that has not ended yet is detached and finishes alone.
    endWorker(0);
}

void VideoFlash::setFilePath(const QString& path)
{
    data().widgetdisplaypath = path.toStdString();
}

int VideoFlash::start()
{
    qDebug("start register Flash");
    Material::start();
    endWorker(0);
    SWF_INFO info;
    info.cbSize = kInfoSize;
    info.path = resolveMediaPath(QString::fromStdString(data().widgetdisplaypath)).toStdWString();
    DisplaySub* target = surface();
    const QString path = QString::fromStdWString(info.path);
    if (!target) {
        finish();
        return 0;
    }
    // Has to come before launch, because the worker keeps its own copy of info.
    if (dll_flash_get_swf_file_msg(&info) != 1)
        return failStart(QStringLiteral("%1: not a readable Flash movie").arg(path));
    // The movie is drawn one column and one row larger than the surface.
    const QRect rect = target->rect();
    worker_ = FlashWorker::launch(info, QSize(rect.width() + 1, rect.height() + 1));
    if (!worker_ || !worker_->waitForInstance(kInstanceWaitMs, clockOf(engine())))
        return failStart(QStringLiteral("%1: no Flash player could open it").arg(path));
    qDebug("Flash register ok");
    return kFirstFrameDelayMs;
}

int VideoFlash::failStart(const QString& reason)
{
    endWorker(0);
    return fail(reason);
}

int VideoFlash::work()
{
    if (failed())
        return holdFailure();
    DisplaySub* target = surface();
    // beginDraw runs first, as an argument, and endDrawIfNew follows whatever drawFrame answers,
    // so the two stay paired.
    target->endDrawIfNew(worker_->drawFrame(target->beginDraw(), kFrameWaitMs, clockOf(engine())));
    if (worker_->frameCounter() < worker_->frameCount() - 1)
        return worker_->frameDelay();
    worker_->resetFrameCounter();
    finish();
    qDebug("Flash call end()");
    return 0;
}

void VideoFlash::stop()
{
    qDebug("start UNRegister Flash");
    endWorker(kWorkerEndWaitMs);
    Material::stop();
    qDebug("UNRegister Flash ok");
}

void VideoFlash::endWorker(int timeoutMs)
{
    if (!worker_)
        return;
    // Dropping the pointer alone would leave the worker waiting for its next request.
    worker_->end(timeoutMs, clockOf(engine()));
    worker_.reset();
}

