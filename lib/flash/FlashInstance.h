#pragma once

#include "IFlashControl.h"

#include <QImage>

#include <memory>
#include <string>

class QPoint;

// One hosted movie: its control, a memory picture of the movie's size, and the
// frame bookkeeping that draws each frame once. Made, played, drawn and released
// on one thread; only stop may come from another (the control locks itself).
class FlashInstance {
public:
    // frameRate 0 or 1 counts as 25 frames per second.
    FlashInstance(int frameCount, int frameRate, int width, int height);

    // Hosts the control, loads the movie, sets the scale mode and starts the movie
    // on frame 0; false at the first step that fails.
    bool create(const std::wstring& path, int scaleSelector);

    // After create: the control's frame count (65535 for an always-draw movie),
    // the frame rate and the milliseconds between two draw requests.
    int frameCount() const { return frameCount_; }
    int frameRate() const { return frameRate_; }
    int frameInterval() const { return frameInterval_; }

    // Plays from frame; false for a frame outside the movie or a failing play.
    bool play(int frame);
    bool pause() { return control_->stopPlay(); }
    bool stop() { return control_->stop(); }
    // The control's current frame; false when the control cannot say.
    bool currentFrame(int& frame) { return control_->currentFrame(frame); }
    // Draws the current picture at offset when the movie reached a new frame.
    bool drawTo(QImage& target, const QPoint& offset);
    // The memory picture after moving to frame; null for a frame outside the movie.
    QImage frameCopy(int frame);

private:
    bool host();
    bool applyScale(int scaleSelector);
    bool startMovie();
    // Pumps the control and tells whether a new frame is there to draw.
    bool advanced();
    void renderToMemory();

    std::unique_ptr<IFlashControl> control_;
    QImage memory_;
    int frameCount_;
    int frameRate_;
    int frameInterval_;
    int width_;
    int height_;
    // Movies with fewer frames than their rate are drawn on every request.
    bool alwaysDraw_ = false;
    int lastDrawn_ = -1;
    bool hasView_ = false;
};
