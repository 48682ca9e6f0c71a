/*
 * Chooses which act a screen plays from the acts' time windows and the clock. chooseTimedAct sorts
 * the windows with classify and prefers an act whose window is open, then falls back on an untimed
 * act or the one with the nearest start. Although const, chooseTimedAct and checkTimedAct change
 * the acts: both set DateContinuously, and checkTimedAct may call play(). The clock is read anew
 * for each window, so readings within one call can differ.
 */
#include "TimedActChoice.h"

#include "IClock.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"
#include "runtime/ElementWalk.h"

#include <algorithm>

namespace {

bool isTimed(Act* act)
{
    return act->data().playMode == Act::EndsByTimedTask;
}

// The first act, in list order, that is neither top nor timed (and has content when asked).
Act* firstUntimedAct(const std::vector<Act*>& acts, bool needsContent)
{
    for (Act* act : acts) {
        if (!act->data().bGlobal && !isTimed(act) && (!needsContent || act->hasContent()))
            return act;
    }
    return nullptr;
}

} // namespace

int64_t TimedActChoice::currentTimeSeconds() const
{
    return clock_->calendarSeconds();
}

// A window includes its start and excludes its end: for 100 to 200, a now of 99 is Ahead, 100 and
// 199 are Open, and 200 is PastOrEmpty. A start at or after the end is PastOrEmpty at any time.
TimedActChoice::Window TimedActChoice::classify(const timingtask_data& task, int64_t now)
{
    if (task.starttime >= task.endtime || task.endtime <= now)
        return Window::PastOrEmpty;
    return task.starttime <= now ? Window::Open : Window::Ahead;
}

Act* TimedActChoice::chooseTimedAct(const std::vector<Act*>& acts) const
{
    Act* open = nullptr;
    Act* nearest = nullptr;
    int64_t nearestDistance = 0;
    for (Act* act : acts) {
        if (act->data().bGlobal || !isTimed(act))
            continue;
        // A copy: the act's own list may change while it plays.
        const std::vector<timingtask_data> tasks = act->data().timingtask_list.tasks;
        for (const timingtask_data& task : tasks) {
            const int64_t now = currentTimeSeconds();
            switch (classify(task, now)) {
            case Window::PastOrEmpty:
                break;
            case Window::Open:
                // The first open act with content wins, but the walk goes on, so later windows
                // still set their marks.
                if (!open && act->hasContent()) {
                    open = act;
                    act->data().DateContinuously = false;
                }
                break;
            case Window::Ahead: {
                const int64_t distance = task.starttime - now;
                if (!nearest) {
                    if (act->hasContent()) {
                        nearest = act;
                        nearestDistance = distance;
                        act->data().DateContinuously = true;
                    }
                } else {
                    // Marks the act held so far, which may be about to lose its place. With now at
                    // 1000, an act starting at 1600 is held at distance 600; one starting at 1300
                    // then replaces it at 300, and the first stays marked.
                    nearest->data().DateContinuously = true;
                    // A tie keeps the earlier act.
                    if (distance < nearestDistance && act->hasContent()) {
                        nearest = act;
                        nearestDistance = distance;
                    }
                }
                break;
            }
            }
        }
    }
    if (open)
        return open;
    if (!nearest) {
        Act* untimed = firstUntimedAct(acts, true);
        if (untimed)
            untimed->data().DateContinuously = false;
        return untimed;
    }
    // The clock is read again here, so a window that has opened since the walk counts.
    if (actTimeState(nearest) == 1)
        return nearest;
    // Content is not asked of this act: an untimed act stands for the wait.
    Act* untimed = firstUntimedAct(acts, false);
    if (!untimed)
        return nearest;
    untimed->data().DateContinuously = false;
    return untimed;
}

bool TimedActChoice::checkTimedAct(Act* act) const
{
    if (!act)
        return false;
    if (!isTimed(act))
        return true;
    bool result = false;
    // A copy, since play() below runs inside the loop and the act's list could change under it.
    const std::vector<timingtask_data> tasks = act->data().timingtask_list.tasks;
    for (const timingtask_data& task : tasks) {
        const Window window = classify(task, currentTimeSeconds());
        if (window == Window::Ahead) {
            // The walk goes on after this, so an open window later in the list still gives true.
            // With none open the answer is false, also when the windows have passed.
            act->play();
            act->data().DateContinuously = true;
            result = false;
        } else if (window == Window::Open) {
            act->data().DateContinuously = true;
            return true;
        }
    }
    return result;
}

uint8_t TimedActChoice::actTimeState(Act* act) const
{
    if (!act || !isTimed(act) || act->data().timingtask_list.task_sum <= 0)
        return 0;
    const timingtask_list& list = act->data().timingtask_list;
    // Takes the smaller of the stated count and the real size, so a task_sum of 5 over 3 tasks
    // reads 3.
    const size_t count = std::min(static_cast<size_t>(list.task_sum), list.tasks.size());
    uint8_t result = 0;
    for (size_t i = 0; i < count; ++i) {
        const int64_t now = currentTimeSeconds();
        const int64_t toStart = list.tasks[i].starttime - now;
        const int64_t toEnd = list.tasks[i].endtime - now;
        // The comparisons are strict, unlike in classify: for 100 to 200, a now of 150 gives 1, 50
        // gives 255 and 250 gives 254, while exactly 100 or 200 matches no branch and keeps the
        // result so far.
        if (toStart < 0 && toEnd > 0)
            return 1;
        if (toStart > 0 && toEnd > 0)
            result = 255;
        else if (toStart < 0 && toEnd < 0)
            result = 254;
        else if (toStart > 0 && toEnd < 0)
            result = 253;
    }
    return result;
}

std::vector<Act*> TimedActChoice::actsOf(DisplayDevice* screen)
{
    return childrenOf<Act>(*screen);
}

Act* TimedActChoice::nextPlayableAct(DisplayDevice* screen, Act* act)
{
    if (!screen || !act)
        return nullptr;
    std::vector<Act*> acts = actsOf(screen);
    const auto firstTop = std::find_if(acts.begin(), acts.end(), [](Act* a) { return a->data().bGlobal; });
    // One top act is removed and further ones stay candidates. The search for act comes after
    // this, because erasing invalidates iterators.
    if (firstTop != acts.end())
        acts.erase(firstTop);
    const auto position = std::find(acts.begin(), acts.end(), act);
    const auto hasContent = [](Act* a) { return a->hasContent(); };
    // With A, B and C in the list and act B, the search tries C, then A and B. An act that is not
    // in the list, such as the top act just removed, starts the search at the front.
    const auto from = position == acts.end() ? acts.begin() : std::next(position);
    const auto after = std::find_if(from, acts.end(), hasContent);
    if (after != acts.end())
        return *after;
    const auto wrapped = std::find_if(acts.begin(), acts.end(), hasContent);
    return wrapped == acts.end() ? nullptr : *wrapped;
}
