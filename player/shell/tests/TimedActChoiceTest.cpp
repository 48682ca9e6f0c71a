/*
 * Checks how TimedActChoice picks the act to play from time windows, restarts acts whose windows
 * lie ahead, reports the state of an act's windows and finds the next playable act. Tests turn
 * offsets in seconds into absolute task times on the fixture's clock, which the object under test
 * reads too, so results don't depend on the time of the run. Only the time zone test also reads
 * the system's clock. Act starts are read back from the root's record of act states, which a test
 * clears after its own play call so that only later starts count.
 */
#include "SystemClock.h"
#include "TimedActChoice.h"
#include "playback/tests/PlaybackFixture.h"

#include <ctime>

namespace {

// Windows are given relative to now, in seconds.
struct Window {
    // Negative is past: a window counts as open when start <= 0 < end, so {-10, 100} is open and
    // {30, 100} is ahead.
    int64_t start;
    int64_t end;
};

// Acts of one screen, timed or not, with or without content; runs under
// TZ=Asia/Shanghai, so a clock read as local time would be eight hours off.
class TimedActChoiceTest : public PlaybackFixture {
protected:
    TimedActChoiceTest() : choice(clock) { attach(); }

    int64_t now() const { return clock.calendarSeconds(); }

    // Offsets become absolute when the act is made: with now at 1000, {-10, 100} is stored as 990
    // to 1100. With content false the act gets its tasks but nothing to show.
    Act* timedAct(std::initializer_list<Window> windows, bool content = true)
    {
        Act* act = content ? addSolidAct(kRed, 100000, Act::EndsByTimedTask) : addAct(false, Act::EndsByTimedTask);
        timingtask_list& list = act->data().timingtask_list;
        for (const Window& window : windows) {
            timingtask_data task;
            task.starttime = now() + window.start;
            task.endtime = now() + window.end;
            list.tasks.push_back(task);
        }
        // Has to match the list, because tasks beyond task_sum are not looked at.
        list.task_sum = static_cast<int>(list.tasks.size());
        return act;
    }
    Act* untimedAct(bool content = true)
    {
        return content ? addSolidAct(kGreen, 100000) : addAct(false);
    }
    // Counts the entries that pair this act with true; those of other acts, or with false, are
    // left out.
    int startsOf(Act* act) const
    {
        return static_cast<int>(std::count(root.actStates.begin(), root.actStates.end(), std::make_pair(act, true)));
    }

    TimedActChoice choice;
};

TEST_F(TimedActChoiceTest, TheClockIsUniversalTimeWhateverTheZone)
{
    // In a zone at UTC the comparison below would pass even for a clock read as local time.
    ASSERT_STREQ(getenv("TZ"), "Asia/Shanghai");
    TimedActChoice real(SystemClock::instance());
    // The two clocks are read one after the other, so a second may turn between them; a zone error
    // would be 28800 seconds.
    EXPECT_LE(std::abs(real.currentTimeSeconds() - static_cast<int64_t>(std::time(nullptr))), 2);
    EXPECT_EQ(choice.currentTimeSeconds(), clock.calendarSeconds());
}

TEST_F(TimedActChoiceTest, AnOpenWindowBeatsOneAheadInEitherOrder)
{
    for (bool openFirst : {true, false}) {
        Act* ahead = nullptr;
        Act* open = nullptr;
        if (openFirst) {
            open = timedAct({{-10, 100}});
            ahead = timedAct({{30, 100}});
        } else {
            ahead = timedAct({{30, 100}});
            open = timedAct({{-10, 100}});
        }
        // Set beforehand so that the check below shows the choice clearing it.
        open->data().DateContinuously = true;
        EXPECT_EQ(choice.chooseTimedAct({ahead, open}), open);
        EXPECT_EQ(choice.chooseTimedAct(TimedActChoice::actsOf(screen)), open) << "open first: " << openFirst;
        EXPECT_FALSE(open->data().DateContinuously);
        // Both go, so that the next round's screen holds only its own two acts.
        screen->removeAct(open);
        screen->removeAct(ahead);
    }
}

TEST_F(TimedActChoiceTest, WithNothingOpenAnUntimedActStandsForTheNearestAndTheOthersWait)
{
    Act* b = timedAct({{600, 900}});
    Act* c = timedAct({{60, 900}});
    Act* d = untimedAct();
    d->data().DateContinuously = true;
    // c is the nearest, 60 seconds ahead against 600 for b, but the untimed d plays in its place;
    // b is marked as waiting.
    EXPECT_EQ(choice.chooseTimedAct({b, c, d}), d);
    EXPECT_FALSE(d->data().DateContinuously);
    EXPECT_TRUE(b->data().DateContinuously);

    // Step 5 takes the first untimed act without asking for content.
    Act* empty = untimedAct(false);
    EXPECT_EQ(choice.chooseTimedAct({b, c, empty, d}), empty);
}

TEST_F(TimedActChoiceTest, AllAheadGivesTheNearestTiesTheEarlier)
{
    Act* far = timedAct({{600, 900}});
    Act* near = timedAct({{60, 900}});
    Act* tie = timedAct({{60, 900}});
    // Both start in 60 seconds, so the one listed first wins; swapping them in the next call swaps
    // the result.
    EXPECT_EQ(choice.chooseTimedAct({far, near, tie}), near);
    EXPECT_EQ(choice.chooseTimedAct({far, tie, near}), tie);
    // Starts in 10 seconds, sooner than near, so only its lack of content can rule it out.
    Act* empty = timedAct({{10, 900}}, false);
    EXPECT_EQ(choice.chooseTimedAct({far, empty, near}), near) << "an act without content is never the nearest";
    EXPECT_EQ(choice.chooseTimedAct({}), nullptr);
}

TEST_F(TimedActChoiceTest, ReversedEmptyAndJustEndedWindowsArePast)
{
    const struct {
        Window window;
        const char* what;
    } cases[] = {
        {{100, 50}, "end before start"},
        {{-100, 0}, "end exactly now"},
        {{0, 0}, "empty"},
        {{-100, -50}, "passed"},
    };
    Act* untimed = untimedAct();
    for (const auto& c : cases) {
        Act* act = timedAct({c.window});
        // An open window would beat the untimed act, so getting the untimed one shows that this
        // window is not open.
        EXPECT_EQ(choice.chooseTimedAct({act, untimed}), untimed) << c.what;
        EXPECT_TRUE(choice.checkTimedAct(act) == false) << c.what;
        screen->removeAct(act);
    }
    // The start belongs to the window and the end does not: {0, 100} is open, while {-100, 0}
    // above is not.
    Act* opening = timedAct({{0, 100}});
    EXPECT_EQ(choice.chooseTimedAct({opening, untimed}), opening) << "a window opening now is open";
}

TEST_F(TimedActChoiceTest, CheckTimedActPlaysOncePerWindowAhead)
{
    Act* act = timedAct({{60, 120}, {600, 700}});
    ASSERT_EQ(screen->play(act), 0);
    // Drops the start that play itself recorded, leaving only those checkTimedAct causes.
    root.actStates.clear();
    EXPECT_FALSE(choice.checkTimedAct(act));
    // One start for each window ahead, at 60 and at 600 seconds.
    EXPECT_EQ(startsOf(act), 2);
    EXPECT_TRUE(act->data().DateContinuously);

    Act* open = timedAct({{600, 700}, {-5, 50}, {60, 120}});
    ASSERT_EQ(screen->play(open), 0);
    root.actStates.clear();
    EXPECT_TRUE(choice.checkTimedAct(open));
    // {600, 700} is ahead and gives the one start, {-5, 50} is open and ends the walk, and {60,
    // 120} is never reached.
    EXPECT_EQ(startsOf(open), 1) << "the walk ends at the open window";

    EXPECT_TRUE(choice.checkTimedAct(untimedAct()));
    EXPECT_FALSE(choice.checkTimedAct(nullptr));
}

TEST_F(TimedActChoiceTest, TimeStateOfTheTaskWindows)
{
    // A window around now gives 1 wherever it stands in the list. Without one, the later of two
    // windows decides: passed then ahead gives 255, the reverse 254.
    const struct {
        std::vector<Window> windows;
        int state;
    } cases[] = {
        {{{60, 120}, {-5, 50}}, 1},      // ahead, inside
        {{{-5, 50}, {60, 120}}, 1},      // inside, ahead
        {{{-100, -50}, {60, 120}}, 255}, // passed, ahead
        {{{60, 120}, {-100, -50}}, 254}, // ahead, passed
        {{{60, -50}}, 253},              // start after now, end before
        {{{0, 50}}, 0},                  // starting now: unchanged
        {{}, 0},
    };
    for (const auto& c : cases) {
        // timedAct takes an initializer list, which a vector can't be passed as, so the tasks and
        // their count are filled in by hand below.
        Act* act = timedAct({});
        for (const Window& w : c.windows) {
            timingtask_data task;
            task.starttime = now() + w.start;
            task.endtime = now() + w.end;
            act->data().timingtask_list.tasks.push_back(task);
        }
        act->data().timingtask_list.task_sum = static_cast<int>(c.windows.size());
        EXPECT_EQ(choice.actTimeState(act), c.state) << "case with state " << c.state;
    }
    Act* counted = timedAct({{60, 120}, {-5, 50}});
    // With a count of 1 only {60, 120} is seen, which is ahead; the open window behind it would
    // have given 1.
    counted->data().timingtask_list.task_sum = 1;
    EXPECT_EQ(choice.actTimeState(counted), 255) << "only task_sum tasks count";
    counted->data().timingtask_list.task_sum = 9;
    EXPECT_EQ(choice.actTimeState(counted), 1) << "never more than the list holds";
    EXPECT_EQ(choice.actTimeState(untimedAct()), 0);
}

TEST_F(TimedActChoiceTest, NextPlayableActWrapsAndSkipsTheLeadingTopAct)
{
    Act* top = addAct(true);
    // Gives the top act content, so that it is passed over for being the top act and not for being
    // empty.
    addSolid(addWindow(top, {0, 0, 10, 10}), kBlue, 100000);
    Act* first = untimedAct();
    Act* empty = untimedAct(false);
    Act* last = untimedAct();
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, first), last) << "passes an act without content";
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, last), first) << "wraps, the top act left out";
    // An act without content still has its place in the order, so the search goes on from there.
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, empty), last);
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, top), first) << "an act not in the list starts from the top";
    screen->removeAct(first);
    // Only empty and last remain beside the top act: the search passes empty, wraps and comes back
    // to where it began.
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, last), last) << "the act itself";
    EXPECT_EQ(TimedActChoice::nextPlayableAct(nullptr, last), nullptr);
    EXPECT_EQ(TimedActChoice::nextPlayableAct(screen, nullptr), nullptr);
}

} // namespace
