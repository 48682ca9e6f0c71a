#include "MessageEngine.h"
#include "playback/SystemRoot.h"
#include "playback/tests/PlaybackFixture.h"
#include "playback/UIControlPanel.h"
#include "records/LedSysConfig.h"
#include "system/CommandTimer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

class DisplayDeviceList : public ElementManager<DisplayDevice> {};

struct GroupOf {
    int32_t tasknum, seqenceId, seqence;
};

std::vector<GroupOf> numbering(const std::vector<timingtask_data*>& tasks)
{
    std::vector<GroupOf> out;
    for (const timingtask_data* t : tasks)
        out.push_back({t->tasknum, t->seqenceId, t->seqence});
    return out;
}

bool operator==(const GroupOf& a, const GroupOf& b)
{
    return a.tasknum == b.tasknum && a.seqenceId == b.seqenceId && a.seqence == b.seqence;
}

class CommandTimerTasks : public ::testing::Test {
protected:
    DisplayDeviceList screens;
    CommandTimer timer{screens};
};

TEST_F(CommandTimerTasks, NewGroupOnEmptyListNumbersFromTheLargestGroup)
{
    std::vector<timingtask_data*> group;
    timer.newTaskGroup(group, nullptr, 3);
    EXPECT_EQ(numbering(group), (std::vector<GroupOf>{{0, 0, 0}, {1, 0, 1}, {1, 0, 2}}));

    timingtask_data* single = timer.newTask();
    EXPECT_EQ(single->tasknum, 1);
    EXPECT_EQ(single->seqenceId, 1);

    std::vector<timingtask_data*> more;
    timer.newTaskGroup(more, group[1], 2);
    EXPECT_EQ(numbering(more), (std::vector<GroupOf>{{2, 0, 3}, {2, 0, 4}}));
    EXPECT_EQ(timer.count(), 6);

    std::vector<timingtask_data*> selected;
    timer.selectTaskGroup(selected, group[0]);
    EXPECT_EQ(selected, (std::vector<timingtask_data*>{group[0], group[1], group[2], more[0], more[1]}));
}

TEST_F(CommandTimerTasks, DeletesOneTaskOrAWholeGroup)
{
    std::vector<timingtask_data*> group;
    timer.newTaskGroup(group, nullptr, 2);
    timingtask_data* other = timer.newTask();

    timer.deleteTask(nullptr);
    EXPECT_EQ(timer.count(), 3);
    timer.deleteTask(group[1]);
    EXPECT_EQ(timer.count(), 2);
    timer.deleteTaskGroup(group[0]);
    ASSERT_EQ(timer.count(), 1);
    EXPECT_EQ(static_cast<timingtask_data*>(timer.first()), other);
}

class CountVisits : public IElement<TimingTask> {
public:
    bool visit(TimingTask* task) override
    {
        groups.push_back(task->seqenceId);
        return false;
    }
    std::vector<int32_t> groups;
};

TEST_F(CommandTimerTasks, VisitsEachGroupOnceAtItsFirstTask)
{
    for (int32_t id : {0, 0, 5, 0})
        timer.newTask()->seqenceId = id;
    CountVisits visits;
    timer.forEachTaskGroup(visits);
    EXPECT_EQ(visits.groups, (std::vector<int32_t>{0, 5}));
}

// The host side: records the commands it is handed.
class RecordingHost : public UIControlPanel, public ISystemRoot {
public:
    void screenCreated(DisplayDevice*) override {}
    int actPlayStateChanged(Act*, bool) override { return 0; }
    void recordingStopped() override {}
    void runTimedCommand(timingtask_data* task) override { commands.push_back(task->extend_data.endMode); }
    UIControlPanel* host() override { return this; }
    LedSysConfig& config() override { return config_; }

    std::vector<int> commands;

private:
    LedSysConfig config_;
};

class CommandTimerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        setSystemRoot(&host);
        engine.init(0);
        timer.setEngine(&engine);
    }
    void TearDown() override
    {
        engine.unregisterObject(&timer, 0);
        engine.runPending();
        setSystemRoot(nullptr);
    }

    // Registered with the engine as the screen manager does, commands tested or not.
    void runTimer(int32_t valide)
    {
        timer.setValide(valide);
        timer.addRef(); // the screen manager's own reference
        engine.registerObject(&timer, 0);
    }

    void addDailyCommand(int32_t kind, int64_t at)
    {
        timingtask_data* task = timer.newTask();
        task->current_status = true;
        task->starttime = at;
        task->endtime = at;
        task->extend_data.endMode = kind;
    }

    const int64_t start = 2'000'000'000; // 2033
    ManualClock clock{start};
    MessageEngine engine{clock};
    DisplayDeviceList screens;
    CommandTimer timer{screens};
    RecordingHost host;
};

TEST_F(CommandTimerRun, HandsDueCommandsToTheHostEvery800Ms)
{
    for (int32_t kind : {6, 7, 8, 9})
        addDailyCommand(kind, start + 10);
    addDailyCommand(9, start + 100);
    runTimer(1);
    engine.runPending();

    engine.advance(9000);
    EXPECT_TRUE(host.commands.empty());
    engine.advance(3000);
    EXPECT_EQ(host.commands, (std::vector<int>{6, 7, 8, 9}));
    engine.advance(60'000);
    EXPECT_EQ(host.commands.size(), 4u) << "each fires once in its window";
    engine.advance(40'000);
    EXPECT_EQ(host.commands.size(), 5u);
}

// A brightness command fired, then the wall clock is put back an hour: its time
// comes again that day and nothing runs; the next day it runs again.
TEST_F(CommandTimerRun, AClockPutBackRepeatsNoDailyCommand)
{
    addDailyCommand(9, start + 10);
    runTimer(1);
    engine.advance(20'000);
    ASSERT_EQ(host.commands.size(), 1u);

    clock.setCalendarSeconds(clock.calendarSeconds() - 3600);
    engine.advance(3'700'000);
    EXPECT_EQ(host.commands.size(), 1u);
    engine.advance(86'400'000 - 100'000); // to just past its time the next day
    EXPECT_EQ(host.commands.size(), 2u) << "the day after";
}

TEST_F(CommandTimerRun, NoCommandRunsWhileTestingIsOff)
{
    addDailyCommand(6, start + 2);
    runTimer(0);
    engine.advance(10'000);
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(CommandTimerRun, StopMarkEndsThePeriodicCheck)
{
    timer.addRef();
    engine.registerObject(&timer, 0);
    engine.runPending();
    timer.setStopMark(true);
    EXPECT_EQ(timer.work(), 0);
    timer.setStopMark(false);
    EXPECT_EQ(timer.work(), CommandTimer::kPeriodMs);
}

} // namespace

namespace {

// A screen playing an ordinary act A and a timed act B whose task allows play
// from three to nine seconds after the start.
class TimedProgram : public PlaybackFixture {
protected:
    TimedProgram() : PlaybackFixture({64, 64})
    {
        attach();
        ordinary = addAct(false);
        addSolid(addWindow(ordinary, QRect(0, 0, 64, 64)), kRed, 1000);
        timed = addAct(false, Act::EndsByTimedTask);
        addSolid(addWindow(timed, QRect(0, 0, 64, 64)), kBlue, 1000);
        timingtask_list& list = timed->data().timingtask_list;
        list.vaild_flag = true;
        list.tasks.resize(1);
        task().current_status = true;
        task().starttime = clock.calendarSeconds() + 3;
        task().endtime = clock.calendarSeconds() + 9;
        list.task_sum = 1;

        timer.setEngine(&engine);
        timer.addRef();
        engine.registerObject(&timer, 0);
        screen->play();
        run(100);
    }
    ~TimedProgram() override
    {
        engine.unregisterObject(&timer, 0);
        engine.runPending();
    }

    timingtask_data& task() { return timed->data().timingtask_list.tasks[0]; }
    void runSeconds(int seconds)
    {
        for (int i = 0; i < seconds * 10; ++i)
            engine.advance(100);
    }

    ElementManager<DisplayDevice> screens;
    CommandTimer timer{screens};
    Act* ordinary;
    Act* timed;
};

TEST_F(TimedProgram, StartsAtItsTaskAndGivesWayWhenItsWindowEnds)
{
    screens.append(screen);
    EXPECT_EQ(screen->currentAct(), ordinary);
    runSeconds(1);
    EXPECT_EQ(screen->currentAct(), ordinary);
    runSeconds(4);
    EXPECT_EQ(screen->currentAct(), timed);
    EXPECT_EQ(timed->timingIndex(), 0);
    EXPECT_FALSE(task().current_status) << "disarmed while its program plays";
    runSeconds(2);
    EXPECT_EQ(screen->currentAct(), timed);
    runSeconds(4);
    EXPECT_EQ(screen->currentAct(), ordinary);
    EXPECT_TRUE(timed->isStopped());
    runSeconds(1);
    EXPECT_TRUE(task().current_status) << "armed again for its next window";
    screens.remove(screen);
}

// A program dated for a day, playing when the player goes: its task is disarmed,
// and so the file holds it. At the next start (a load arms every timed play) it
// plays again at once, for the rest of its window.
TEST_F(TimedProgram, ADatedProgramPlaysAgainAtOnceAfterAStartInsideItsWindow)
{
    task().datelimited = true;
    task().endtime = task().starttime + 3600;
    screens.append(screen);
    runSeconds(4);
    ASSERT_EQ(screen->currentAct(), timed);
    ASSERT_FALSE(task().current_status);

    screen->stop(); // the player ends; started again, its screen plays its program
    ASSERT_EQ(screen->play(), 0);
    runSeconds(3);
    EXPECT_EQ(screen->currentAct(), ordinary) << "a disarmed task inside its window starts nothing";
    timer.armTimedPlays();
    runSeconds(1);
    EXPECT_EQ(screen->currentAct(), timed);
    EXPECT_EQ(timed->timingIndex(), 0);
    runSeconds(60);
    EXPECT_EQ(screen->currentAct(), timed) << "for the rest of its window";
    screens.remove(screen);
}

// A dated program loaded (its task armed) while its screen plays nothing, as at a
// start before the play at start begins: the checks meanwhile leave its task armed,
// and the play then starts with it at once.
TEST_F(TimedProgram, ADueTaskWaitsForItsScreenToPlay)
{
    task().datelimited = true;
    task().endtime = task().starttime + 3600;
    screen->stopPlay();
    screens.append(screen);
    runSeconds(5);
    EXPECT_FALSE(timed->isPlaying());
    EXPECT_TRUE(task().current_status) << "not spent on a screen that plays nothing";

    ASSERT_EQ(screen->play(), 0);
    runSeconds(1);
    EXPECT_EQ(screen->currentAct(), timed);
    EXPECT_EQ(timed->timingIndex(), 0);
    EXPECT_FALSE(task().current_status);
    screens.remove(screen);
}

TEST_F(TimedProgram, NeverStartsWithoutItsValidFlag)
{
    timed->data().timingtask_list.vaild_flag = false;
    screens.append(screen);
    runSeconds(8);
    EXPECT_EQ(screen->currentAct(), ordinary);
    screens.remove(screen);
}

// The 800 ms check on a screen whose acts end by their time.
class ActTimeUp : public PlaybackFixture {
protected:
    ActTimeUp() : PlaybackFixture({100, 100})
    {
        attach();
        screens.append(screen);
        timer.setEngine(&engine);
        timer.addRef();
        engine.registerObject(&timer, 0);
    }
    ~ActTimeUp() override
    {
        engine.unregisterObject(&timer, 0);
        engine.runPending();
        screens.remove(screen);
    }
    void runSeconds(int seconds)
    {
        for (int i = 0; i < seconds * 10; ++i)
            engine.advance(100);
    }

    ElementManager<DisplayDevice> screens;
    CommandTimer timer{screens};
};

// Repeating one act replays it when its windows end a pass; an act whose time is
// up ends all the same.
TEST_F(ActTimeUp, ADurationActMovesOnAlsoWhenTheScreenRepeatsOneAct)
{
    Act* limited = addSolidAct(kRed, 60000, Act::EndsAfterDuration);
    limited->data().duration = 2;
    Act* next = addSolidAct(kGreen, 60000);
    ASSERT_EQ(screen->play(limited, true), 0);
    runSeconds(1);
    EXPECT_EQ(screen->currentAct(), limited);
    runSeconds(2);
    EXPECT_EQ(screen->currentAct(), next);
    EXPECT_TRUE(next->isPlaying());
    EXPECT_TRUE(limited->isStopped());
}

} // namespace
