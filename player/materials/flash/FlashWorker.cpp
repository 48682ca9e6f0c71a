/*
 * Runs one Flash movie on its own thread and serves the material's thread a frame at a time. After
 * launch, waitForInstance has to succeed before frames are requested; drawFrame then sets one
 * event and waits for another, and end wakes the same loop to make it quit. Pictures cross between
 * the threads under latestMutex_.
 */
#include "flash/FlashWorker.h"

#include <QDebug>
#include <QPainter>

#include <system_error>

namespace {
// The frame count of a movie the host library draws on every request; the worker
// then counts the frames itself, about ten seconds of them.
constexpr int kAlwaysDrawCount = 65535;
constexpr int kOwnCountMs = 10000;
constexpr int kScaleSelector = 1;
} // namespace

FlashWorker::FlashWorker(const SWF_INFO& info, const QSize& pictureSize)
    : info_(info), pictureSize_(pictureSize), canvas_(pictureSize, QImage::Format_RGB32)
{
}

std::shared_ptr<FlashWorker> FlashWorker::launch(const SWF_INFO& info, const QSize& pictureSize)
{
    std::shared_ptr<FlashWorker> worker(new FlashWorker(info, pictureSize));
    try {
        worker->thread_ = std::thread([self = worker] { self->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return worker;
}

bool FlashWorker::waitForInstance(int timeoutMs, const IClock& clock)
{
    if (!instanceCreated_.wait(timeoutMs, clock))
        return false;
    instanceCreated_.reset();
    return slot_ >= 0;
}

bool FlashWorker::drawFrame(QImage& target, int timeoutMs, const IClock& clock)
{
    drawRequest_.set();
    frameDrawn_.wait(timeoutMs, clock);
    frameDrawn_.reset();
    QImage frame;
    {
        std::lock_guard<std::mutex> guard(latestMutex_);
        // The swap leaves latest_ null, so a later request that brings no new picture returns
        // false instead of painting the old one again.
        frame.swap(latest_);
    }
    if (frame.isNull())
        return false;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame);
    return true;
}

void FlashWorker::end(int timeoutMs, const IClock& clock)
{
    const int slot = slot_;
    if (slot >= 0)
        dll_flash_stop(slot);
    // The flag goes up before the event. The other way round, the worker could wake, see no quit,
    // draw and then wait for a request that never comes.
    quit_ = true;
    drawRequest_.set();
    // A worker still creating its instance ends by itself once it sees the quit.
    const bool ended = workerEnded_.wait(slot >= 0 ? timeoutMs : 0, clock);
    workerEnded_.reset();
    // The thread must be joined or detached before this object goes, since destroying a joinable
    // std::thread terminates the program. After workerEnded_ the worker has only to return, so the
    // join is short.
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void FlashWorker::run()
{
    if (createInstance()) {
        dll_flash_play(slot_, 0);
        for (;;) {
            drawRequest_.wait();
            drawRequest_.reset();
            if (quit_)
                break;
            drawOneFrame();
            frameDrawn_.set();
        }
        dll_flash_release_Instance(slot_);
    }
    // Set on both paths, so end also hears from a worker that got no instance.
    workerEnded_.set();
}

// The frame delay and count are settled before the material is told, so it reads
// them without racing the worker.
bool FlashWorker::createInstance()
{
    const int32_t size[2] = {pictureSize_.width(), pictureSize_.height()};
    const int slot = dll_flash_create_Instance(&info_, size, kScaleSelector);
    if (slot >= 0) {
        frameDelay_ = info_.frameInterval;
        if (info_.frameCount == kAlwaysDrawCount) {
            ownCount_ = true;
            info_.frameCount = static_cast<uint16_t>(kOwnCountMs / frameDelay_);
            qDebug("Flash file -> RUN USE TB MODE");
        }
    }
    slot_ = slot;
    instanceCreated_.set();
    return slot >= 0;
}

void FlashWorker::drawOneFrame()
{
    const int32_t offset[2] = {0, 0};
    if (dll_flash_direct_draw_frame_to_dc(slot_, &canvas_, offset)) {
        std::lock_guard<std::mutex> guard(latestMutex_);
        latest_ = canvas_;
    }
    frameCounter_ = ownCount_ ? frameCounter_ + 1 : dll_flash_GetCurFrameNO(slot_);
    // Frame numbers start at 0, so a movie of 50 frames ends at 49. The movie is sent back to its
    // start, but frameCounter_ keeps the last number until the material has seen it and resets it.
    if (frameCounter_ >= info_.frameCount - 1) {
        dll_flash_play(slot_, 0);
        qDebug("Flash loop play");
    }
}
