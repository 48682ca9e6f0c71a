#pragma once

#include "ManualResetEvent.h"
#include "SwfBridge.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class IClock;

// The worker thread of one playing Flash movie and everything it shares with its
// material. The host library's instance lives in the thread that creates it, so
// the worker creates it, plays it, draws one frame per request and releases it.
//
// Ownership: the worker thread holds a reference of its own, so a material that
// stops waiting for a hung worker and goes on closing never leaves the worker
// touching freed memory; the last of the two to let go frees the state.
// The worker draws into a picture of its own and hands each new frame over under a
// lock, so a frame finished after its requester gave up never lands in a surface.
// Threads: everything but run is called from the material's (the engine's) thread.
class FlashWorker {
public:
    // Starts a worker for the movie whose header info holds, drawing pictures of
    // pictureSize; null when no thread could be made.
    static std::shared_ptr<FlashWorker> launch(const SWF_INFO& info, const QSize& pictureSize);

    // Waits up to timeoutMs of the clock for the instance; false when none was made.
    bool waitForInstance(int timeoutMs, const IClock& clock);
    // Once the instance is there: the milliseconds between frames and the frames to play.
    int frameDelay() const { return frameDelay_; }
    int frameCount() const { return info_.frameCount; }
    // The movie's frame as last seen by the worker.
    int frameCounter() const { return frameCounter_; }
    void resetFrameCounter() { frameCounter_ = 0; }

    // Asks for one frame and waits up to timeoutMs for it; a new picture is drawn
    // into target (true), else target keeps what it had (false).
    bool drawFrame(QImage& target, int timeoutMs, const IClock& clock);
    // Stops the movie and tells the worker to end; waits up to timeoutMs for it when
    // it has an instance. A worker that does not end in time goes on alone.
    void end(int timeoutMs, const IClock& clock);

private:
    FlashWorker(const SWF_INFO& info, const QSize& pictureSize);
    void run();
    bool createInstance();
    void drawOneFrame();

    SWF_INFO info_;
    const QSize pictureSize_;
    std::thread thread_;
    std::atomic<int> slot_{-1};
    int frameDelay_ = 0;
    bool ownCount_ = false;
    std::atomic<int> frameCounter_{0};
    std::atomic<bool> quit_{false};
    ManualResetEvent drawRequest_;
    ManualResetEvent frameDrawn_;
    ManualResetEvent workerEnded_;
    ManualResetEvent instanceCreated_;

    // Only the worker draws into canvas_; latest_ is the handed-over frame.
    QImage canvas_;
    std::mutex latestMutex_;
    QImage latest_;
};
