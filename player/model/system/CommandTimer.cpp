/*
 * Holds the list of timed tasks and, on each pass of work, does two checks against one clock
 * reading. Commands that are due go to the host, but only while m_isValide is set. The acts of the
 * screens are then walked whatever that flag says: an act that is over gives way, and a timed
 * program whose task is due is started. A task is spent when it is found due and is armed again
 * only after its window has passed, which keeps one window from starting the same program twice.
 * The remaining methods store the tasks and edit them in groups, where tasks of one group share a
 * seqenceId and are ordered by seqence.
 */
#include "system/CommandTimer.h"

#include "archive/RecordStream.h"
#include "IMessageEngine.h"
#include "playback/Act.h"
#include "playback/DisplayDevice.h"
#include "playback/SystemRoot.h"
#include "playback/UIControlPanel.h"
#include "runtime/ElementWalk.h"
#include "system/TaskSchedule.h"

#include <algorithm>
#include <set>

namespace {

// The number of the first armed timed-play task that is due, or -1.
int dueTimedPlay(timingtask_list& list, int64_t now)
{
    if (!list.vaild_flag)
        return -1;
    for (timingtask_data& task : list.tasks) {
        // The due check has to come last: it spends the task it finds due, so a disarmed task or
        // one of another mode must be ruled out first. Returning at the first hit leaves later due
        // tasks armed for a following pass.
        if (task.current_status && task.extend_data.endMode == TaskSchedule::kTimedPlay && TaskSchedule::checkDue(task, now))
            return task.tasknum;
    }
    return -1;
}

// Tasks whose program has played and whose due window has passed may start it again.
void rearmPassedTasks(timingtask_list& list, int64_t now)
{
    // Being past the window is what allows arming. A task armed while its window still held the
    // time would be found due again and restart a program that had just ended.
    for (timingtask_data& task : list.tasks) {
        if (!task.current_status && task.extend_data.endMode == TaskSchedule::kTimedPlay
            && !TaskSchedule::withinDueWindow(task, now))
            task.current_status = true;
    }
}

} // namespace

CommandTimer::CommandTimer(ElementManager<DisplayDevice>& screens) : screens_(screens)
{
    Act::setTimedEndTest(&CommandTimer::isTimedPlayOver);
}

CommandTimer::~CommandTimer()
{
    // Each round takes the first task, so the loop ends only because remove unlinks it from the
    // list.
    while (TimingTask* task = first())
        remove(task);
}

int CommandTimer::start()
{
    addRef();
    return kPeriodMs;
}

int CommandTimer::work()
{
    // The mark is tested before the checks and again in the return, since the GUI thread may set
    // it while they run. Returning 0 asks for no further call.
    if (stopMark_)
        return 0;
    const int64_t time = now();
    if (m_isValide)
        runDueCommands(time);
    checkTimedPrograms(time);
    return stopMark_ ? 0 : kPeriodMs;
}

int64_t CommandTimer::now() const
{
    return clockOf(engine_).calendarSeconds();
}

void CommandTimer::runDueCommands(int64_t time)
{
    forEachIn<TimingTask>(*this, [time](TimingTask* task) {
        if (!TaskSchedule::checkDue(*task, time))
            return;
        if (UIControlPanel* host = systemHost())
            host->runTimedCommand(task);
    });
}

int CommandTimer::serialize(ILedFile& archive, bool save)
{
    RecordStream s(archive, save);
    s.begin("CommandTimer");
    // Tested before any field is read, so a missing record leaves the present tasks and m_isValide
    // untouched.
    if (s.result() != 0) {
        s.end(); // keeps the reader in step
        return -1;
    }
    int32_t tasks = count();
    s.field("nCount_Element", tasks);
    if (save) {
        forEachIn<TimingTask>(*this, [&archive](TimingTask* task) { task->serialize(archive, true); });
    } else {
        for (int32_t i = 0; i < tasks; ++i) {
            // The task joins the list before it is read, so one that cannot be read has to be
            // deleted again. The loop then stops, but m_isValide below is still read.
            timingtask_data* task = newTask();
            if (task->serialize(archive, false) != 0) {
                deleteTask(task);
                break;
            }
        }
    }
    // The field call works on a plain int32_t, so the atomic is copied out before it and stored
    // back after it.
    int32_t valide = m_isValide;
    s.field("m_isValide", valide, ILedFile::FlagLast);
    m_isValide = valide;
    return 0;
}

void CommandTimer::takeTasks(CommandTimer& other)
{
    while (TimingTask* task = first())
        remove(task);
    // The task is appended here before it leaves the other list, so one of the two lists holds it
    // at each moment.
    while (TimingTask* task = other.first()) {
        append(task);
        other.remove(task);
    }
    m_isValide = other.m_isValide.load();
}

void CommandTimer::armTimedPlays()
{
    forEachIn<DisplayDevice>(screens_, [](DisplayDevice* screen) {
        forEachIn<Act>(*screen, [](Act* act) {
            for (timingtask_data& task : act->data().timingtask_list.tasks) {
                if (task.extend_data.endMode != TaskSchedule::kTimedPlay)
                    continue;
                task.current_status = true;
                task.firedDay = 0;
            }
        });
    });
}

void CommandTimer::checkTimedPrograms(int64_t time)
{
    forEachIn<DisplayDevice>(screens_, [this, time](DisplayDevice* screen) {
        forEachIn<Act>(*screen, [this, screen, time](Act* act) { checkAct(*screen, *act, time); });
    });
}

void CommandTimer::checkAct(DisplayDevice& screen, Act& act, int64_t time)
{
    if (act.data().bGlobal)
        return;
    // Ending comes before the start check and leaves the pass, so an act that is over can be
    // started by a task at the next pass at the earliest.
    if (act.isPlaying() && act.isOver()) {
        screen.endAct(&act);
        return;
    }
    if (act.data().playMode != Act::EndsByTimedTask)
        return;
    timingtask_list& list = act.data().timingtask_list;
    // Tasks are armed again only while the act is stopped. A program still playing past its window
    // keeps its task spent.
    if (act.isStopped())
        rearmPassedTasks(list, time);
    // The due check spends the task it finds due: on a screen that plays nothing yet
    // (a program loaded before its play starts) it waits for the play, which would
    // otherwise begin with another act and leave the task spent for its window.
    if (!screen.playRequested())
        return;
    const int index = dueTimedPlay(list, time);
    // Starting the act resets its index, so the index is set once it plays.
    if (index != -1 && screen.play(&act, false) == 0)
        act.setTimingIndex(index);
}

bool CommandTimer::isTimedPlayOver(Act& act, int timingIndex)
{
    IMessageEngine* engine = act.engine();
    const int64_t time = clockOf(engine).calendarSeconds();
    // The index is matched with tasknum, not with the position in the list. An index that matches
    // no task, such as -1, counts as over, so the act cannot play on without end.
    for (const timingtask_data& task : act.data().timingtask_list.tasks) {
        if (task.tasknum == timingIndex)
            return TaskSchedule::playIsOver(task, time);
    }
    return true;
}

timingtask_data* CommandTimer::newTask()
{
    auto* task = new TimingTask;
    // An empty list has to be told apart here, because maxSeqenceId returns 0 for it too. With
    // groups 0, 1 and 4 the new number is 5; with no tasks it is 0. It is worked out before the
    // append, so the new task does not count itself.
    const int32_t number = first() ? maxSeqenceId() + 1 : 0;
    task->tasknum = number;
    task->seqenceId = number;
    task->seqence = 0;
    append(task);
    return task;
}

std::vector<timingtask_data*>& CommandTimer::newTaskGroup(std::vector<timingtask_data*>& out,
                                                          const timingtask_data* given, int count)
{
    // Held for the whole batch, so another thread that takes this lock cannot add tasks between
    // the position lookup and the last append.
    CThreadLockHandle guard(&lock(), true);
    int32_t group = given ? given->seqenceId : 0;
    // A group whose last position is 2 continues with 3 and 4 for a count of 2. A new group starts
    // from -1, so its first task gets position 0.
    int32_t position = given ? maxSeqence(group) : -1;
    for (int i = 0; i < count; ++i) {
        timingtask_data* task = newTask();
        // Without a given task, the number newTask gave the first one becomes the group. The later
        // tasks have their own number replaced by it below.
        if (i == 0 && !given)
            group = task->seqenceId;
        task->seqenceId = group;
        task->seqence = ++position;
        out.push_back(task);
    }
    return out;
}

std::vector<timingtask_data*>& CommandTimer::selectTaskGroup(std::vector<timingtask_data*>& out,
                                                             const timingtask_data* record)
{
    const int32_t group = record->seqenceId;
    // Matches are added behind whatever out already holds; it is not cleared.
    forEachIn<TimingTask>(*this, [&out, group](TimingTask* task) {
        if (task->seqenceId == group)
            out.push_back(task);
    });
    return out;
}

void CommandTimer::deleteTask(const timingtask_data* record)
{
    if (!record)
        return;
    forEachIn<TimingTask>(*this, [this, record](TimingTask* task) {
        // Compared by address as the base type, so a copy with equal contents removes nothing.
        if (static_cast<const timingtask_data*>(task) == record)
            remove(task);
    });
}

void CommandTimer::deleteTaskGroup(const timingtask_data* record)
{
    if (!record)
        return;
    // Copied before the walk, since record may itself be one of the tasks removed and must not be
    // read after that.
    const int32_t group = record->seqenceId;
    forEachIn<TimingTask>(*this, [this, group](TimingTask* task) {
        if (task->seqenceId == group)
            remove(task);
    });
}

void CommandTimer::forEachTaskGroup(IElement<TimingTask>& visitor)
{
    std::set<int32_t> seen;
    bool stopped = false;
    forEachIn<TimingTask>(*this, [&](TimingTask* task) {
        // With groups in the order 2, 0, 2, 1 the visitor gets the first, second and fourth task.
        // Once visit returns true the walk still runs to its end, but without further calls.
        if (!stopped && seen.insert(task->seqenceId).second)
            stopped = visitor.visit(task);
    });
}

int32_t CommandTimer::maxSeqenceId()
{
    int32_t largest = 0;
    bool any = false;
    forEachIn<TimingTask>(*this, [&](TimingTask* task) {
        // The first task's value is taken as it is, so a list holding only negative groups does
        // not report 0.
        largest = any ? std::max(largest, task->seqenceId) : task->seqenceId;
        any = true;
    });
    return largest;
}

int32_t CommandTimer::maxSeqence(int32_t group)
{
    // Stays -1 for a group without tasks, which makes the next position 0.
    int32_t largest = -1;
    forEachIn<TimingTask>(*this, [&](TimingTask* task) {
        if (task->seqenceId == group)
            largest = std::max(largest, task->seqence);
    });
    return largest;
}
