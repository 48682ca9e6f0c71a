#pragma once

#include "FrameBlockLayout.h"
#include "output/FrameQueue.h"
#include "runtime/LedBase.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class DataOut;
class RecordingName;
class DisplaySub;
class IFrameMaker;
class IMessageEngine;
struct RECORD_INFO;

// Takes each new frame of a surface at the output's interval and hands it to a
// data output: the shared frame block when no recording settings are given, a
// recording file of the screen's own (RecordingName) otherwise. Registered with
// the engine while open; its data output is registered while it runs.
//
// Runs: open and end take one lock and do their work in the caller's thread. An
// ended run hands over its data output and the frames queued for it, to be
// finished (a recording writes and syncs what is left) where the caller holds no
// lock of its own; the next run has a data output and a queue of its own, so it
// may begin meanwhile. The engine's stop, which may come long after (behind a slow
// start of a material), only drops references: it never touches the data output
// of a later run.
class VideoOut final : public LedBase<VideoOut> {
public:
    static constexpr int DefaultInterval = 40;

    // The data output of a run that ended, with its frames; finished at the latest
    // when it goes.
    class EndedRun {
    public:
        EndedRun() = default;
        EndedRun(EndedRun&& other) noexcept;
        EndedRun& operator=(EndedRun&& other) noexcept;
        ~EndedRun() { finish(); }

        explicit operator bool() const { return out_ != nullptr; }
        // Ends the data output's target: the frame block is marked closed, the
        // recording written to its end and finished. Nothing the second time.
        void finish();

    private:
        friend class VideoOut;
        EndedRun(DataOut* out, std::unique_ptr<FrameQueue> queue, std::shared_ptr<const RecordingName> name);

        DataOut* out_ = nullptr;
        std::unique_ptr<FrameQueue> queue_;
        // Held until the recording is finished under it.
        std::shared_ptr<const RecordingName> name_;
    };

    VideoOut(IMessageEngine* engine, DisplaySub* surface, const RECORD_INFO* recording = nullptr);

    // Opens the output and registers it with the engine; nothing while it is open.
    // 0 when open, -1 when the data output could not be opened (it stays closed,
    // so a later call tries again; errorString says why).
    int open();
    // Unregisters the output and its data output, waiting for work of theirs under
    // way, and hands them over for finishing. An empty run while closed.
    EndedRun end();
    // Ends the run and finishes it at once.
    void close() { end().finish(); }
    bool isOpen() const { return open_; }
    QString errorString() const;

    // Pausing sets the output interval to 0, which ends the periodic work; a
    // recording file keeps its interval, so a recording goes on.
    void pause();
    void resume();

    // The number of the screen recorded, for the name of a recording file that
    // another screen's recordings hold.
    void setScreenNumber(int number) { screenNumber_ = number; }
    // The name of the shared frame block, for outputs that run side by side.
    void setBlockName(const QString& name) { blockName_ = name; }
    // Asked for the surface's picture before each take; none: the surface is drawn on its own.
    void setFrameMaker(IFrameMaker* maker) { maker_ = maker; }
    DataOut* dataOut() const { return dataOut_; }
    // The data output the next run uses, in place of the one the output makes
    // itself: a test's slow or failing target. Only while closed.
    void setDataOut(DataOut* out);

    // Registers the data output; returns 1 for the first work at once.
    int start() override;
    // Has the frame maker make the surface's picture, then hands the surface's new
    // frame, if any, to the data output: straight from the surface when the output
    // reads it there, else queued with a kick. Returns the delay to the next frame,
    // which falls one output interval after this one was due.
    int work() override;

    static QString defaultRecordingPath();

private:
    friend class LedBase<VideoOut>;
    ~VideoOut() override;

    void ensureDataOut(bool file);
    // The delay from now to the next frame's due time, given when this one began.
    int untilNextFrame(int64_t startedMs);

    IMessageEngine* engine_;
    DisplaySub* surface_;
    const RECORD_INFO* recording_;
    // The run's frames; a new queue for each run.
    std::unique_ptr<FrameQueue> queue_;
    // The file this output's recordings take, held from the first run on it.
    std::shared_ptr<const RecordingName> recordingName_;
    int screenNumber_ = 0;
    DataOut* dataOut_ = nullptr;
    IFrameMaker* maker_ = nullptr;
    // Orders open, close, pause and resume, from whichever thread they come.
    mutable std::mutex runLock_;
    std::atomic<bool> open_{false}; // read without the lock by isOpen
    int savedInterval_ = DefaultInterval;
    int64_t dueMs_ = 0; // when the frame being made was due; work's alone
    // A timer of whole milliseconds may wake this much before the time it was given.
    static constexpr int64_t kEarlyWakeMs = 2;
    QString blockName_ = QString::fromLatin1(ipc::FrameBlockLayout::DefaultName);
};
