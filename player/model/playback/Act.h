#pragma once

#include "records/FragmentData.h"
#include "runtime/CustomData.h"
#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"

#include <cstdint>

class ActContent;
class DisplayDevice;
class IMessageEngine;
class IThreadLock;

// One program of a screen: windows that play together, and the rule (its play
// mode) that decides when the screen moves on to its next program.
class Act : public LedBase<Act>, public ElementManager<ActContent>, public CustomData<FragmentData> {
public:
    enum State { Stopped = 0, Playing = 2, Paused = 3 };
    // Play modes of the record: when the act ends by itself.
    enum PlayMode { EndsByTimedTask = 2, EndsAfterCount = 3, EndsAfterDuration = 4, EndsAfterOnePass = 5 };
    // Answers whether the timed task numbered timingIndex has ended this act's play.
    using TimedEndTest = bool (*)(Act& act, int timingIndex);

    // Takes a reference on the screen for the act's whole life.
    explicit Act(DisplayDevice* screen);

    void setEngine(IMessageEngine* engine) { engine_ = engine; }
    IMessageEngine* engine() const { return engine_; }
    DisplayDevice* screen() const { return screen_; }
    // The lock every operation on the screen's tree holds: the screen's act list.
    IThreadLock& treeLock();

    ActContent* createActContent();
    void removeActContent(ActContent* window);

    // Starts at once when current or global on its screen; otherwise asks the screen.
    int play();
    // Resets and runs the act: every window from the start, or only the asking window.
    int startPlay();
    void stopPlay();
    void pause();
    void resume();
    bool hasContent();
    bool isPlaying();
    bool isPaused();
    bool isStopped();
    void nextMaterial();
    void previousMaterial();
    // Whether a timed or duration-limited act is over (checked every 800 ms).
    bool isOver();
    bool onEvent(int type, void* param) override;
    // Ends play, unregisters and drops every window. The caller must not hold the tree lock.
    void clear();

    // Back to the start of its passes, as when the screen stops.
    void resetPasses();
    int passCount();
    int timingIndex();
    void setTimingIndex(int index);
    // The window the next start runs alone (null: every window); false, and nothing
    // changed, for a window that is not in the act.
    bool setAskingWindow(ActContent* window);
    // Set on a global act made only to carry the notice window: hiding the notice removes it.
    bool noticeMark() const { return noticeMark_; }
    void setNoticeMark(bool mark) { noticeMark_ = mark; }

    // The end test of timed programs, set by the timed-task checker.
    static void setTimedEndTest(TimedEndTest test);

private:
    friend class LedBase<Act>;
    ~Act() override;

    bool endOfPass();
    void runAllWindows();
    bool timedPlayOver();
    void notifyHost(bool started);
    void postToScreen(int type);

    int state_ = Stopped;
    IMessageEngine* engine_ = nullptr;
    DisplayDevice* screen_;
    ActContent* askingWindow_ = nullptr;
    int passCount_ = 0;
    int64_t startTime_ = 0;
    bool expired_ = false;
    int timingIndex_ = -1;
    bool noticeMark_ = false;
};
