#pragma once

#include "runtime/ElementManager.h"
#include "runtime/LedBase.h"
#include "system/TimingTask.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Act;
class DisplayDevice;
class ILedFile;
class IMessageEngine;

// Runs the timed commands and starts the timed programs. Registered with the
// engine by the screen manager, it checks both every 800 ms: due commands go to
// the host, due timed programs are played on their screens, and a playing act
// that is over gives way to its screen's next act. A timed program is only found
// due on a screen asked to play: until then its task stays armed.
//
// A timed program plays while the task that started it allows (its play window,
// TaskSchedule::playIsOver). Once the program no longer plays and the task's due
// window has passed, the task is armed again, so it starts the program at its
// next window.
class CommandTimer : public LedBase<CommandTimer>, public ElementManager<TimingTask> {
public:
    static constexpr int kPeriodMs = 800;

    // screens: the owning screen manager's list, walked for timed programs. Also
    // makes the acts ask isTimedPlayOver whether a timed program has ended.
    explicit CommandTimer(ElementManager<DisplayDevice>& screens);
    ~CommandTimer() override;

    int start() override;
    int work() override;

    // The engine whose clock gives "now"; without one the system clock does.
    void setEngine(IMessageEngine* engine) { engine_ = engine; }
    // While set, work asks for no further call.
    void setStopMark(bool stop) { stopMark_ = stop; }
    // Non-zero: timed commands are tested.
    int32_t isValide() const { return m_isValide; }
    void setValide(int32_t valide) { m_isValide = valide; }

    // The "CommandTimer" record: the tasks, then m_isValide. Reading appends the
    // tasks it finds, up to the first missing one. 0, or -1 when reading finds no record.
    int serialize(ILedFile& archive, bool save);
    // Drops this timer's tasks and takes over the other's, and its m_isValide.
    void takeTasks(CommandTimer& other);
    // Arms the timed-play tasks of every act on the screens and forgets when they
    // fired, whatever the file held: at a start the clock alone says whether a timed
    // program is due, so one whose window holds the time plays at the first check
    // once its screen plays.
    void armTimedPlays();

    // Appends a task numbered and grouped one above the largest group (0 when none).
    timingtask_data* newTask();
    // Appends count tasks to the group of given (a new group without one), their
    // positions running on after the group's last; out receives them in order.
    std::vector<timingtask_data*>& newTaskGroup(std::vector<timingtask_data*>& out, const timingtask_data* given,
                                                int count);
    std::vector<timingtask_data*>& selectTaskGroup(std::vector<timingtask_data*>& out,
                                                   const timingtask_data* record);
    void deleteTask(const timingtask_data* record);
    void deleteTaskGroup(const timingtask_data* record);
    // The visitor sees the first task of each group, in list order.
    void forEachTaskGroup(IElement<TimingTask>& visitor);

    // The end test of timed programs: over once the task numbered timingIndex
    // no longer allows play, or when the act has no such timed-play task.
    static bool isTimedPlayOver(Act& act, int timingIndex);

private:
    int64_t now() const;
    void runDueCommands(int64_t now);
    void checkTimedPrograms(int64_t now);
    void checkAct(DisplayDevice& screen, Act& act, int64_t now);
    int32_t maxSeqenceId();
    int32_t maxSeqence(int32_t group);

    ElementManager<DisplayDevice>& screens_;
    IMessageEngine* engine_ = nullptr;
    // Set on the GUI thread (the timing panel, a loaded project), read by work.
    std::atomic<bool> stopMark_{false};
    std::atomic<int32_t> m_isValide{0};
};
