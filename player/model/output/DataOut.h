#pragma once

#include "runtime/LedBase.h"

#include <QString>

#include <cstdint>

class DisplaySub;
class FrameQueue;
class IFrameMaker;
class IMessageEngine;

// Where a frame output's queued frames go: the shared frame block (NetOut) or a
// recording file (FileOut). Registered with the message engine while its
// VideoOut runs; work writes the ready frames of the queue it was opened with.
//
// Its VideoOut opens and closes it, in the caller's thread and never while the
// engine runs its work; the engine's stop only drops the reference start took, so
// a stop that runs late never ends a target opened after it.
class DataOut : public LedBase<DataOut> {
public:
    // Makes the target for frames of frameBytes; 0 on success, -1 on failure
    // (errorString says why).
    virtual int open(IMessageEngine* engine, FrameQueue* queue, const QString& name, int64_t frameBytes) = 0;
    // Ends the target; nothing when none is open.
    virtual void close() = 0;
    virtual QString errorString() const = 0;
    // New frames are ready.
    virtual void kick() = 0;
    virtual bool isFile() const = 0;
    virtual void setInterval(int ms) = 0;
    // Milliseconds between two frames taken for this output; 0 while paused.
    virtual int interval() const = 0;
    // An output that copies frames straight from the surface, with no queue and no
    // copy of its own between: writes the surface's new frame, if any, and returns
    // true; the frame maker, if any, tells where it changed. An output that takes
    // its frames through the queue returns false.
    virtual bool writeFrom(DisplaySub&, const IFrameMaker*) { return false; }

protected:
    friend class LedBase<DataOut>;
    ~DataOut() override = default;
};
