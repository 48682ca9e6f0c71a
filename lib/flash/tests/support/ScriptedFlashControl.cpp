/*
 * Steers placeholder Flash controls from a test and records what is done to them.
 * ScopedFlashScript installs a maker whose controls share one FlashScript; each control reports to
 * the script and passes the work to its inner control. One mutex guards the lists, flags and
 * release count, and one condition variable carries all the waits, so each wait rechecks its own
 * condition. A test calls hangDraws before the draw it wants to block, and releaseDraws to let it
 * go on.
 */
#include "ScriptedFlashControl.h"

#include <chrono>

std::vector<int> FlashScript::scaleModes() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return scaleModes_;
}

void FlashScript::recordScaleMode(int mode)
{
    std::lock_guard<std::mutex> guard(mutex_);
    scaleModes_.push_back(mode);
}

std::vector<QSize> FlashScript::hostSizes() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return hostSizes_;
}

void FlashScript::recordHostSize(int width, int height)
{
    std::lock_guard<std::mutex> guard(mutex_);
    hostSizes_.emplace_back(width, height);
}

void FlashScript::hangDraws()
{
    std::lock_guard<std::mutex> guard(mutex_);
    hang_ = true;
}

void FlashScript::releaseDraws()
{
    std::lock_guard<std::mutex> guard(mutex_);
    hang_ = false;
    changed_.notify_all();
}

bool FlashScript::waitForHungDraw(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return hungDraw_; });
}

void FlashScript::enterDraw()
{
    // Counted before the hang check, so a blocked draw is already in the total.
    ++draws;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!hang_)
        return;
    hungDraw_ = true;
    changed_.notify_all();
    // The wait gives up the mutex while it sleeps, which lets releaseDraws take it and clear
    // hang_.
    changed_.wait(lock, [this] { return !hang_; });
}

bool FlashScript::waitForReleasedControls(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this, count] { return releasedControls_ >= count; });
}

void FlashScript::controlReleased()
{
    std::lock_guard<std::mutex> guard(mutex_);
    ++releasedControls_;
    changed_.notify_all();
}

ScriptedFlashControl::ScriptedFlashControl(IClock& clock, std::shared_ptr<FlashScript> script)
    : inner_(clock), script_(std::move(script))
{
}

ScriptedFlashControl::~ScriptedFlashControl()
{
    script_->controlReleased();
}

bool ScriptedFlashControl::host(int width, int height)
{
    script_->recordHostSize(width, height);
    return inner_.host(width, height);
}

int ScriptedFlashControl::readyState()
{
    // The script's value counts only once the inner control reports 4; until then the inner state
    // shows through.
    return inner_.readyState() == 4 ? script_->readyState.load() : inner_.readyState();
}

bool ScriptedFlashControl::gotoFrame(int frame)
{
    return !script_->failGotoFrame && inner_.gotoFrame(frame);
}

bool ScriptedFlashControl::setScaleMode(int mode)
{
    script_->recordScaleMode(mode);
    return inner_.setScaleMode(mode);
}

bool ScriptedFlashControl::draw(QPainter& painter, const QRect& bounds)
{
    script_->enterDraw();
    return inner_.draw(painter, bounds);
}

ScopedFlashScript::ScopedFlashScript(IClock& clock) : script_(std::make_shared<FlashScript>())
{
    // The maker holds its own share of the script, so controls can outlive this object. The clock
    // is held by reference and must outlive them.
    auto script = script_;
    previous_ = setFlashControlMaker([&clock, script] { return std::make_unique<ScriptedFlashControl>(clock, script); });
}

ScopedFlashScript::~ScopedFlashScript()
{
    setFlashControlMaker(std::move(previous_));
}
