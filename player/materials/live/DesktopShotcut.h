#pragma once

#include "playback/MaterialKind.h"
#include "records/WinPrintData.h"

#include "LatestDesktopGrab.h"
#include "SharedMemoryDesktopGrab.h"

#include <QImage>
#include <QRect>

#include <cstdint>

// A rectangle of the desktop copied into its window every MidAnimationTime ms for
// timeLast seconds; it finishes on the first step after that time. With zoom the
// rectangle is scaled to the window, without it the window's size is copied from
// the rectangle's corner; with invert the copy is combined by exclusive or; with
// gray set nothing is drawn. A play in which no grab came (and gray is not set) is
// logged as a failure. Each step grabs the desktop into memory shared with the
// X server, reused from step to step, on a connection of the material's own that
// the material lets go when it stops. Where memory cannot be shared, each step asks
// the GUI thread for a grab and draws the newest one that has arrived, if any.
// Either way a step on the engine's thread never waits for the GUI thread, which may
// be waiting for that step to end (a stop or a clear).
// The shots are combined in a picture of the material's own, since the surface's
// back buffer holds an older picture after each commit.
class DesktopShotcut : public MaterialKind<WinPrintData> {
public:
    DesktopShotcut() = default;

    int start() override;
    int work() override;
    void stop() override;
    // Sets this object's capture rectangle; the next start takes it from the record again.
    void setCaptureRect(int32_t left, int32_t right, int32_t top, int32_t bottom);
    QRect captureRect() const { return captureRect_; }

private:
    QRect grabRect(const QSize& window) const;
    void drawShot(const QImage& shot, const QSize& window);
    void finishPlay();

    int64_t startTick_ = 0;
    bool over_ = false;
    bool shown_ = false; // a grab of the desktop came in this play
    QRect captureRect_;
    LatestDesktopGrab desktop_; // where memory cannot be shared
    SharedMemoryDesktopGrab sharedDesktop_{[this](const QRect& rect) {
        desktop_.request(rect);
        return desktop_.newest();
    }};
    QImage picture_; // what the window shows: the shots so far, combined
};
