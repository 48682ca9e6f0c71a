/*
 * Runs one program of a screen by starting, pausing and stopping its windows together and by
 * judging when the program is over. A start goes ahead at once if the act is the screen's current
 * or global one; otherwise it is posted to the screen. Windows report a wrap of their list through
 * onEvent(), and endOfPass() weighs it against the play mode and posts kActOver. The play state is
 * guarded by the screen's tree lock, which must be re-entrant because locked methods call each
 * other.
 */
#include "playback/Act.h"

#include "IMessageEngine.h"
#include "playback/ActContent.h"
#include "playback/DisplayDevice.h"
#include "playback/PlaybackEvent.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "playback/WindowVisitors.h"
#include "runtime/CThreadLockHandle.h"

#include <atomic>
#include <vector>

namespace {
// Shared by all acts, and atomic because it is set without the tree lock. While it is null, no
// timed act ends.
std::atomic<Act::TimedEndTest> timedEndTest{nullptr};
} // namespace

Act::Act(DisplayDevice* screen) : screen_(screen)
{
    screen_->addRef();
}

Act::~Act()
{
    screen_->release();
}

void Act::setTimedEndTest(TimedEndTest test)
{
    timedEndTest = test;
}

IThreadLock& Act::treeLock()
{
    return screen_->treeLock();
}

ActContent* Act::createActContent()
{
    auto* window = new ActContent();
    // The window keeps its own copy of the global flag; ActContent::advance() reads it there.
    window->data().bGlobal = data().bGlobal;
    window->init(engine_, this);
    append(window);
    return window;
}

void Act::removeActContent(ActContent* window)
{
    if (!window)
        return;
    // This reference keeps the window valid for clear() after it has left the list.
    window->addRef();
    {
        // A removed window is nobody's to run: a later start must not find it, and a
        // request it left queued must not find it in the list.
        CThreadLockHandle tree(&treeLock(), true);
        if (askingWindow_ == window)
            askingWindow_ = nullptr;
        remove(window);
    }
    // Called with the tree lock released, because clear() waits for a running engine call that may
    // itself want that lock.
    window->clear();
    window->release();
}

int Act::play()
{
    {
        CThreadLockHandle tree(&treeLock(), true);
        // A plain play means every window, so an earlier request for a single one is dropped.
        askingWindow_ = nullptr;
        if (screen_->currentAct() == this || screen_->globalAct() == this) {
            startPlay();
            return 0;
        }
    }
    postToScreen(kPlayAct);
    return 0;
}

int Act::startPlay()
{
    CThreadLockHandle tree(&treeLock(), true);
    passCount_ = 0;
    startTime_ = engine_->clock().calendarSeconds();
    expired_ = false;
    // Stopping resets timingIndex_ to -1 if the act was playing or paused, so an index set before
    // a restart is lost; one set on a stopped act survives.
    stopPlay();
    state_ = Playing;
    if (askingWindow_) {
        ActContent* window = askingWindow_;
        // The request serves one start only. run(false) keeps the mode and the material that
        // playMaterial() chose.
        askingWindow_ = nullptr;
        window->run(false);
    } else {
        runAllWindows();
    }
    notifyHost(true);
    return 0;
}

// The window list is not held while the windows run: a window that wraps may ask
// the screen about the other acts, and their lists must not nest inside this one.
void Act::runAllWindows()
{
    struct Hold : IElement<ActContent> {
        std::vector<ActContent*> windows;
        bool visit(ActContent* window) override
        {
            window->addRef();
            windows.push_back(window);
            return false;
        }
    } hold;
    forEach(hold);
    for (ActContent* window : hold.windows) {
        window->run(true);
        window->release();
    }
}

void Act::stopPlay()
{
    CThreadLockHandle tree(&treeLock(), true);
    // An act already stopped returns here, so the host is not told twice. On a restart the host
    // hears false, then true.
    if (state_ != Playing && state_ != Paused)
        return;
    notifyHost(false);
    state_ = Stopped;
    DispatherChild<stop_t<ActContent>, ActContent> stopAll;
    forEach(stopAll);
    timingIndex_ = -1;
}

void Act::pause()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (state_ != Playing)
        return;
    state_ = Paused;
    DispatherChild<pause_t<ActContent>, ActContent> pauseAll;
    forEach(pauseAll);
}

void Act::resume()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (state_ != Paused)
        return;
    state_ = Playing;
    DispatherChild<coutinue_t<ActContent>, ActContent> resumeAll;
    forEach(resumeAll);
}

bool Act::hasContent()
{
    ConfirmHasContent<ActContent> check;
    forEach(check);
    return check.found;
}

bool Act::isPlaying()
{
    CThreadLockHandle tree(&treeLock(), true);
    return state_ == Playing;
}

bool Act::isPaused()
{
    CThreadLockHandle tree(&treeLock(), true);
    return state_ == Paused;
}

bool Act::isStopped()
{
    CThreadLockHandle tree(&treeLock(), true);
    return state_ == Stopped;
}

void Act::nextMaterial()
{
    SEND_T<Act> send(engine_, kNextMaterial, this);
    forEach(send);
}

void Act::previousMaterial()
{
    SEND_T<Act> send(engine_, kPreviousMaterial, this);
    forEach(send);
}

bool Act::isOver()
{
    CThreadLockHandle tree(&treeLock(), true);
    switch (data().playMode) {
    case EndsByTimedTask:
        // An index of -1 means no timed task is attached, so the test is not asked.
        return timingIndex_ != -1 && timedPlayOver();
    case EndsAfterDuration:
        // With a start at 1000 and a duration of 30, this is false at 1029 and true at 1030. Time
        // spent paused counts, as resume() leaves startTime_ alone.
        expired_ = engine_->clock().calendarSeconds() - startTime_ >= data().duration;
        return expired_;
    default:
        expired_ = false;
        return false;
    }
}

bool Act::onEvent(int type, void* param)
{
    switch (type) {
    case kPlayAct:
        postToScreen(kPlayAct);
        return true;
    // param points to a pointer, the form in which playMaterial() posts it. A null param clears
    // the asking window, so the next start runs them all.
    case kPlayWindow:
        // The request was queued with the window's address: a window removed since is not played.
        if (setAskingWindow(param ? *static_cast<ActContent**>(param) : nullptr))
            postToScreen(kPlayAct);
        return true;
    case kWindowWrapped:
        return endOfPass();
    default:
        return false;
    }
}

// A window wrapped past the end of its list: true when the act is over.
bool Act::endOfPass()
{
    CThreadLockHandle tree(&treeLock(), true);
    if (data().bGlobal)
        return false;
    ConfirmFinishAll check;
    forEach(check);
    if (!check.allFinished)
        return false;
    ++passCount_;
    switch (data().playMode) {
    // With no other act to move to, this one goes on looping.
    case EndsAfterOnePass: {
        Act* current = screen_->currentAct();
        Act* next = screen_->nextPlayable(true, current);
        if (!next || next == current)
            return false;
        break;
    }
    // With a PlayCount of 3, the first two passes return false and the third ends the act.
    case EndsAfterCount:
        if (passCount_ < data().PlayCount)
            return false;
        break;
    case EndsByTimedTask:
        if (timingIndex_ == -1 || !timedPlayOver())
            return false;
        break;
    default:
        return false;
    }
    // Returning true makes the wrapping window's nextMaterial() give null, so that window starts
    // nothing more.
    postToScreen(kActOver);
    return true;
}

bool Act::timedPlayOver()
{
    // Read once, so the pointer tested is the pointer called even if another thread sets it in
    // between.
    TimedEndTest test = timedEndTest;
    return test && test(*this, timingIndex_);
}

void Act::clear()
{
    if (engine_)
        engine_->unregisterObject(this, 0);
    stopPlay();
    while (ActContent* window = first()) {
        // Held across the removal, as in removeActContent(), so the window can still be cleared.
        window->addRef();
        remove(window);
        window->clear();
        window->release();
    }
}

void Act::resetPasses()
{
    CThreadLockHandle tree(&treeLock(), true);
    passCount_ = 0;
    expired_ = false;
}

int Act::passCount()
{
    CThreadLockHandle tree(&treeLock(), true);
    return passCount_;
}

int Act::timingIndex()
{
    CThreadLockHandle tree(&treeLock(), true);
    return timingIndex_;
}

void Act::setTimingIndex(int index)
{
    CThreadLockHandle tree(&treeLock(), true);
    timingIndex_ = index;
}

bool Act::setAskingWindow(ActContent* window)
{
    CThreadLockHandle tree(&treeLock(), true);
    if (window && !contains(window))
        return false;
    askingWindow_ = window;
    return true;
}

void Act::notifyHost(bool started)
{
    // Reached with the tree lock held, from both startPlay() and stopPlay(), so the host's handler
    // runs under it.
    if (UIControlPanel* host = systemHost())
        host->actPlayStateChanged(this, started);
}

void Act::postToScreen(int type)
{
    Act* self = this;
    engine_->post(type, &self, sizeof self, screen_, 0);
}
