#pragma once

#include "FrameBlockLayout.h"
#include "output/FrameQueue.h"
#include "runtime/LedBase.h"

#include <QString>

#include <atomic>

class DataOut;
class DisplaySub;
class IMessageEngine;
struct RECORD_INFO;

// Takes each new frame of a surface at the output's interval and hands it to a
// data output: the shared frame block when no recording settings are given, a
// recording file otherwise. Registered with the engine while open; its data
// output is registered while it runs.
class VideoOut final : public LedBase<VideoOut> {
public:
    static constexpr int DefaultInterval = 40;

    VideoOut(IMessageEngine* engine, DisplaySub* surface, const RECORD_INFO* recording = nullptr);

    // Opens the output and registers it with the engine; nothing while it is open.
    // 0 when open, -1 when the data output could not be opened (it stays closed,
    // so a later call tries again).
    int open();
    bool isOpen() const { return open_; }
    // The owner stopped the output and unregisters it.
    void markClosed() { open_ = false; }

    // Pausing sets the output interval to 0, which ends the periodic work; a
    // recording file keeps its interval, so a recording goes on.
    void pause();
    void resume();

    // The name of the shared frame block, for outputs that run side by side.
    void setBlockName(const QString& name) { blockName_ = name; }
    DataOut* dataOut() const { return dataOut_; }

    // Registers the data output; returns 1 for the first work at once.
    int start() override;
    // Hands the surface's new frame, if any, to the data output: straight from the
    // surface when the output reads it there, else queued with a kick. Returns the
    // output interval.
    int work() override;
    // Unregisters the data output, unless the output was opened again meanwhile,
    // and drops the reference start took.
    void stop() override;

    static QString defaultRecordingPath();

private:
    friend class LedBase<VideoOut>;
    ~VideoOut() override;

    void ensureDataOut(bool file);

    IMessageEngine* engine_;
    DisplaySub* surface_;
    const RECORD_INFO* recording_;
    FrameQueue queue_;
    DataOut* dataOut_ = nullptr;
    std::atomic<bool> open_{false}; // set on the GUI thread, read on the engine's
    int savedInterval_ = DefaultInterval;
    QString blockName_ = QString::fromLatin1(ipc::FrameBlockLayout::DefaultName);
};
