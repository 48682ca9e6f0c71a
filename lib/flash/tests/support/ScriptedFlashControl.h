#pragma once

#include "FlashControlFactory.h"
#include "PlaceholderFlashControl.h"

#include <QSize>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class IClock;

// What a test tells the Flash controls it has installed, and what they saw. One
// script is shared by every control its maker makes.
class FlashScript {
public:
    std::atomic<int> readyState{4};
    std::atomic<bool> failGotoFrame{false};
    std::atomic<int> draws{0};

    std::vector<int> scaleModes() const;
    void recordScaleMode(int mode);
    // The picture sizes the controls were hosted with, in order.
    std::vector<QSize> hostSizes() const;
    void recordHostSize(int width, int height);

    // From now on every draw blocks until releaseDraws.
    void hangDraws();
    void releaseDraws();
    // True once a draw has blocked, within the time limit.
    bool waitForHungDraw(int timeoutMs);
    // Called by the controls at each draw.
    void enterDraw();

    // True once count controls have been released, within the time limit.
    bool waitForReleasedControls(int count, int timeoutMs);
    // Called by each control as it goes.
    void controlReleased();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> scaleModes_;
    std::vector<QSize> hostSizes_;
    bool hang_ = false;
    bool hungDraw_ = false;
    int releasedControls_ = 0;
};

// The placeholder control, steered by a script: it can refuse to be complete or to
// move, records the scale modes it is given and can hang inside a draw.
class ScriptedFlashControl final : public IFlashControl {
public:
    ScriptedFlashControl(IClock& clock, std::shared_ptr<FlashScript> script);
    ~ScriptedFlashControl() override;

    bool host(int width, int height) override;
    bool loadMovie(int layer, const std::wstring& url) override { return inner_.loadMovie(layer, url); }
    int readyState() override;
    bool totalFrames(int& frames) override { return inner_.totalFrames(frames); }
    bool currentFrame(int& frame) override { return inner_.currentFrame(frame); }
    bool gotoFrame(int frame) override;
    bool play() override { return inner_.play(); }
    bool stop() override { return inner_.stop(); }
    bool stopPlay() override { return inner_.stopPlay(); }
    bool setScaleMode(int mode) override;
    bool queryView() override { return inner_.queryView(); }
    bool draw(QPainter& painter, const QRect& bounds) override;
    void pumpMessages() override {}

private:
    PlaceholderFlashControl inner_;
    std::shared_ptr<FlashScript> script_;
};

// Installs scripted controls on the clock for the life of the object, then puts
// back the controls that were installed before.
class ScopedFlashScript {
public:
    explicit ScopedFlashScript(IClock& clock);
    ~ScopedFlashScript();
    ScopedFlashScript(const ScopedFlashScript&) = delete;
    ScopedFlashScript& operator=(const ScopedFlashScript&) = delete;

    FlashScript& script() { return *script_; }

private:
    std::shared_ptr<FlashScript> script_;
    FlashControlMaker previous_;
};
