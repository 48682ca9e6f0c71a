#pragma once

#include "output/IFrameMaker.h"
#include "playback/LogManager.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"
#include "surface/FrameComposer.h"
#include "system/CommandTimer.h"

#include <QString>

#include <atomic>
#include <memory>

class DisplayDevice;
class DisplaySub;
class IFrameSink;
class IMessageEngine;
class UIControlPanel;
class VideoOut;

// Owns all screens and the services that work across them (the timed-command
// checker and the play-log writer),
// and runs the frame loop: once per frame period every playing screen is merged
// into one output surface, whose pictures the frame output publishes in the
// shared frame block. The merge is made when the output takes its frame, from each
// screen's newest picture, and only where a screen's picture changed; the picture
// of one screen that covers the whole output is the merged picture itself, shared.
class DisplayDeviceManager : public LedBase<DisplayDeviceManager>,
                             public ElementManager<DisplayDevice>,
                             public IFrameMaker {
public:
    DisplayDeviceManager();
    ~DisplayDeviceManager() override;

    DisplayDeviceManager(const DisplayDeviceManager&) = delete;
    DisplayDeviceManager& operator=(const DisplayDeviceManager&) = delete;

    // Keeps the host and takes the engine (the process's one when none is given),
    // initialises it and registers the timed-command checker and the play-log
    // writer. 1 when host and engine are both set, else 0.
    int init(UIControlPanel* host, IMessageEngine* engine = nullptr);
    UIControlPanel* host() const { return host_; }
    IMessageEngine* engine() const { return engine_; }

    DisplayDevice* createDisplayDevice(IFrameSink* window);
    void removeDisplayDevice(DisplayDevice* screen);
    // Some screen's current or global act plays or is paused.
    bool isPlaying();
    void playAll();
    void stopAll();
    bool allScreensPlay() const { return playAll_; }

    // The window that holds the screens' output windows: the merged output covers
    // its client area.
    void setOutputParent(IFrameSink* parent) { outputParent_ = parent; }
    // The name of the shared frame block, for outputs that run side by side.
    void setOutputBlockName(const QString& name) { blockName_ = name; }
    // Prepares the merged surface, opens the output and starts the frame loop. 0
    // when the output is open; -1 when there is nothing to merge into or the
    // output could not be opened: then no frame loop runs, outputError says why,
    // and a later call tries again.
    int startOutput();
    bool isOutputStarted() const;
    // Ends the frame loop and closes the output, its frame block marked closed.
    int stopOutput();
    // Why the last start of the output failed; empty after one that succeeded.
    const QString& outputError() const { return outputError_; }
    DisplaySub* mergedSurface() const { return merged_.get(); }
    VideoOut* output() const { return output_; }

    // Stops, clears and releases every screen.
    void clear();

    CommandTimer& commandTimer() { return commandTimer_; }
    LogManager& logManager() { return logManager_; }

    int start() override;
    // The frame loop: a merge of the playing screens into the merged picture is
    // due, for the output's next frame. Returns the frame period, at least 1.
    int work() override;
    // The output takes its frame: the merge that is due, if any.
    void makeFrame() override;
    // What the last merge changed, when before is the picture it started from.
    QRegion changedSince(qint64 before, const QImage& now) const override;

protected:
    // Ends the frame loop and the engine, forgets the host and drops every screen
    // and the output; what is left is safe to destroy in any order.
    void shutdown();

private:
    void prepareMergedSurface();
    // Keeps the reason; -1.
    int failOutput(const QString& reason);
    void mergeScreens();
    // The merged picture is the picture of the top screen's layer: shared, with no
    // copy. False when that picture does not cover the whole output.
    bool shareScreen(DisplayDevice& screen, const FrameComposer::Layers& layers);
    qint64 mergedPicture() const;

    UIControlPanel* host_ = nullptr;
    IMessageEngine* engine_ = nullptr;
    std::unique_ptr<DisplaySub> merged_;
    VideoOut* output_ = nullptr;
    CommandTimer commandTimer_;
    LogManager logManager_;
    // The whole program was played on every screen, not one screen alone.
    std::atomic<bool> playAll_{false};
    bool looping_ = false;
    // Set by the frame loop, taken by the output's frame on the engine's thread.
    std::atomic<bool> mergeDue_{false};
    FrameComposer composer_;
    // The last merge: the merged picture it started from and made, and where they
    // differ. Engine thread only.
    struct Change {
        qint64 from = 0;
        qint64 to = 0;
        QRegion where;
    } lastChange_;
    IFrameSink* outputParent_ = nullptr;
    QString blockName_;
    QString outputError_;
};
