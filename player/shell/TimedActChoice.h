#pragma once

#include <cstdint>
#include <vector>

class Act;
class DisplayDevice;
class IClock;
struct timingtask_data;

// Which act plays next on a screen: an act whose time window is open now, the act
// whose window opens next, or an untimed act; and the timing state of one act.
// Time windows are in seconds since 1970 UTC, read from the given clock afresh for
// each window. No widgets: the main window adds the editor's selection.
class TimedActChoice {
public:
    explicit TimedActChoice(const IClock& clock) : clock_(&clock) {}
    void setClock(const IClock& clock) { clock_ = &clock; }

    // The clock's calendar time, the unit of the acts' time windows.
    int64_t currentTimeSeconds() const;

    // The act the screen plays when all screens start; none for an empty list.
    // Marks (DateContinuously) the acts it passes over for a later window.
    Act* chooseTimedAct(const std::vector<Act*>& acts) const;
    // False when the act waits for a window ahead (it is asked to play once per such
    // window) or is none; true for an untimed act or one whose window is open.
    bool checkTimedAct(Act* act) const;
    // 0 untimed or no task; 1 inside a window; else the last of 255 (ahead), 254
    // (passed), 253 (start after now, end before now).
    uint8_t actTimeState(Act* act) const;

    // The first act with content after act in the screen's list, the leading top act
    // left out, continuing from the start of the list (act itself included).
    static Act* nextPlayableAct(DisplayDevice* screen, Act* act);
    // The screen's acts in list order, read under the list's lock.
    static std::vector<Act*> actsOf(DisplayDevice* screen);

private:
    enum class Window { Open, Ahead, PastOrEmpty };
    static Window classify(const timingtask_data& task, int64_t now);

    const IClock* clock_;
};
