#pragma once

#include "records/PlayLog.h"
#include "runtime/CThreadLock.h"
#include "runtime/LedBase.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class ActContent;
class DisplaySub;
class ILedFile;
class IMessageEngine;
struct MaterialBase;

// The base of every kind of material a window plays. A kind draws into its
// window's surface from work and calls finish when its play is over; the window
// then runs its leave transition and moves on.
class Material : public LedBase<Material> {
public:
    // How long a failed play waits when the kind cannot tell its play period, and at least.
    static constexpr int kUnknownPlayPeriodMs = 10000;
    static constexpr int kLeastFailedPlayMs = 1000;

    // Start time now, paused total 0, one reference; no periodic work by default.
    int start() override;
    int work() override { return 33; }
    // Play is over: no longer paused, and the reference start took is dropped.
    void stop() override;

    // The window surface keeps its back buffer as plain memory the kind fills.
    virtual bool usesFrameBuffer() const { return false; }
    // The surface copies the picture with black as the transparent colour.
    virtual bool hasTransparentBlack() const { return false; }
    // The kind's record, which starts with the common material part.
    virtual MaterialBase& data() = 0;
    // The play state the material reports with a value: (2, 0) for a kind drawn
    // with black transparent, else (1, value) when flag is set, else (0, 0).
    virtual std::pair<int, int> playState(int value, bool flag);
    // Fills the part of the picture to show; true makes the surface centre that part.
    virtual bool cropRect(QRect& source);
    // 0; the picture and table kinds answer their enter transition.
    virtual int integerProperty() { return 0; }
    virtual int serialize(ILedFile& archive, bool saving);
    // Copies this material's record into another material of the same kind.
    virtual int copyTo(Material* other);
    // Takes a file to show on a surface of its own, for an inserted item; a
    // material of a window loads nothing.
    virtual bool load(const QString& path);
    // Keeps a play record (when play logging is on and the screens play) and tells the window.
    virtual void finish();
    // This play cannot go on: the kind's file is missing, unreadable or damaged, or
    // its source does not answer. The reason is said once (again only after a play
    // went well), the play is logged as a failure, and the window moves on when the
    // play period is over: a material that cannot play is skipped for its time, and
    // never started again at once. Returns the delay for the kind's start or work to
    // return; its work then calls holdFailure. Engine thread only.
    int fail(const QString& reason);
    // This play failed and shows nothing: the kind's work only waits for its end (holdFailure).
    bool failed() const { return holding_; }
    // This play is logged as a failure and its reason said once, though the kind
    // plays on (with what it held from before).
    void playFailed(const QString& reason);
    // The work of a failed play: finishes once its play period is over; returns the delay.
    int holdFailure();
    // How long one play of this material lasts, in milliseconds, where the kind can
    // tell without its file; 0 when it cannot.
    virtual int playPeriodMs() { return 0; }
    virtual void pause();
    virtual void resume();
    // Resumes the periodic work that a kind stopped while something was done for
    // it elsewhere (a file read on a worker thread); nothing while it is paused,
    // so the resume that ends the pause runs it instead.
    void wake();

    // The surface the material draws into: its window's (null before it has one),
    // or its own for an inserted item.
    virtual DisplaySub* surface() const;
    ActContent* window() const { return window_; }
    // Binds the material to its window, once: takes a reference on the window.
    void setWindow(ActContent* window);
    IMessageEngine* engine() const { return engine_; }
    void setEngine(IMessageEngine* engine) { engine_ = engine; }
    void clearPauseTime();
    // Two numbers the notice gives its text material; playback does not read them.
    void setNoticeValues(int32_t first, int32_t second);
    std::pair<int32_t, int32_t> noticeValues() const { return {noticeValues_[0], noticeValues_[1]}; }
    int32_t pausedSeconds();

    // Hands the pending play records to the play-log writer.
    std::vector<PlayLog> takePlayLogs();
    // The material leaves the tree: its pending play records go to the play-log
    // writer's next pass, which would no longer find them here.
    void flushPlayLog();

    // Source scaled with its proportions kept: a landscape source takes the full
    // width, any other the full height, centred on the other side (from the edge
    // when it is larger than the target there).
    static QRect fitRectKeepRatio(const QRect& target, const QRect& source);

protected:
    friend class LedBase<Material>;
    Material() = default;
    ~Material() override;
    // Calendar seconds of the engine's clock.
    int64_t now() const;

private:
    // Of the pause going on, under lock_; 0 when not paused.
    int64_t pauseLength() const;
    // The seconds shown since the start, pauses not counted; never negative. Under lock_.
    int32_t shownSeconds() const;

    ActContent* window_ = nullptr;
    IMessageEngine* engine_ = nullptr;
    int32_t noticeValues_[2] = {0, 0};
    // Calendar seconds, for the play log; the length of a play is measured on the
    // engine's monotonic tick (ms).
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int64_t startTick_ = 0;
    int64_t pauseTick_ = 0;
    int64_t pausedMs_ = 0;
    bool paused_ = false;
    // This play failed; it is held (shows nothing) until the engine tick failedUntil_.
    bool failed_ = false;
    bool holding_ = false;
    int64_t failedUntil_ = 0;
    // The last failure said, so that one that goes on is said once.
    QString failureSaid_;
    // Guards the times, the pause and the play records: the engine thread plays the
    // material while the GUI thread pauses and resumes it and workers wake it. The
    // engine is told under it, so a pause and a wake never cross.
    CThreadLock lock_;
    std::vector<PlayLog> playLogs_;
};
