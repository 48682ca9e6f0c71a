#pragma once

#include <string>

class QPainter;
class QRect;

// One hosted Flash movie player: the stand-in for the Flash control that the host
// library keeps per movie. Debian has no Flash runtime, so a backend implements it
// (the host library's placeholder, or a test's own).
//
// A control belongs to the thread that made it: it advances its timeline only
// while that thread calls pumpMessages, and every call but stop comes from there.
// stop may come from another thread, so a backend keeps its state behind a lock.
// Operations that can fail return false, as the control's failing results.
class IFlashControl {
public:
    virtual ~IFlashControl() = default;

    // Makes the control's host of width x height client pixels; false when none.
    virtual bool host(int width, int height) = 0;
    // Loads a local movie into a layer; a loaded local movie is at once complete.
    virtual bool loadMovie(int layer, const std::wstring& url) = 0;
    // 4 when the movie is complete.
    virtual int readyState() = 0;
    virtual bool totalFrames(int& frames) = 0;
    virtual bool currentFrame(int& frame) = 0;
    virtual bool gotoFrame(int frame) = 0;
    virtual bool play() = 0;
    virtual bool stop() = 0;
    virtual bool stopPlay() = 0;
    // The control's own scale modes 0, 1 and 2.
    virtual bool setScaleMode(int mode) = 0;
    // Obtains the view that draws pictures; false when the control has none.
    virtual bool queryView() = 0;
    // Draws the current picture, scaled to bounds; needs the view.
    virtual bool draw(QPainter& painter, const QRect& bounds) = 0;
    // Lets the control do its pending work in the calling thread.
    virtual void pumpMessages() = 0;
};
