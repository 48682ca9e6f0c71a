/*
 * Drives the daemon through its socket and a manual clock, and checks which frames it sends and
 * which processes it starts or ends. A test sends a settings record, moves the clock to the edge
 * of a time window, then looks at the frames and at the fake's lists. Setting the wall clock
 * leaves the phase of the timers alone; advancing it runs them. The player's connection and its
 * process are separate here: a connected player does not count as running until the fake holds an
 * entry for its path. Tests that loop over cases build a new daemon for each case.
 */
#include "FakeProcessControl.h"
#include "GuardFixture.h"
#include "GuardTray.h"
#include "IpcFrame.h"
#include "LockFile.h"
#include "MessageLog.h"
#include "WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

using PlayerRecords::AllStartSettings;
using PlayerRecords::allStartSettings;
using PlayerRecords::oneSetting;
using PlayerRecords::shortRecord;
using PlayerRecords::usbPlay;

namespace {

using IpcFrame::kHeartbeat;
using IpcFrame::kNormalClose;
using IpcFrame::kPlayerStarted;
// These two must equal the daemon's own periods, because the tests step the clock by them and
// expect a tick at the exact millisecond.
constexpr int kWatchTickMs = 3000;
constexpr int kHeartbeatCheckMs = 5000;

using Frames = QVector<quint16>;

// Adds a process list to the fixture. Tests that need a fresh list for each case skip start() and
// hand their own list to startGuard().
class GuardTest : public GuardFixture {
protected:
    // A process meant to be running from the first tick on has to be in the list before that tick,
    // 3 s after this call.
    void start(QTime at)
    {
        startGuard(at, processes);
        connectPlayer();
    }

    // Lets the next watch tick fall at exactly `at`: the ticks keep their phase
    // from the daemon's start, and every step here is a whole period.
    void tickAt(QTime at)
    {
        // QTime wraps at midnight: for 00:00:01 the clock is set to 23:59:58, and the 3 s step
        // carries it over.
        clock->setTimeOfDay(at.addMSecs(-kWatchTickMs));
        clock->advance(kWatchTickMs);
    }

    // The player's settings with only the daily restart on, at the time given.
    void sendDailyRestart(const QByteArray& at)
    {
        AllStartSettings timed;
        timed.OnTimeReStart = true;
        timed.RestartTime = at;
        send(allStartSettings(timed));
    }

    // The daemon refers to this list, and as a member of the derived class it is destroyed before
    // the fixture's guard. TearDown() has dropped the daemon by then.
    FakeProcessControl processes;
};

TEST_F(GuardTest, ShortRecordsInOneWriteAreBothHandled)
{
    start(QTime(9, 0));
    send(shortRecord(kNormalClose));
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerClosed);

    // Moving the clock makes the heartbeat's stamp differ from anything noted at 9:00.
    clock->setTimeOfDay(QTime(10, 0, 5));
    // Both records go out in a single write, so the daemon has to find the border between them
    // itself.
    send(shortRecord(kPlayerStarted) + shortRecord(kHeartbeat));
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerStarted);
    EXPECT_EQ(guard->lastHeartbeat(), QTime(10, 0, 5)) << "only the heartbeat sets it while CrashAutoStart is off";
}

TEST_F(GuardTest, ASettingsRecordSplitInTwoIsHandledOnceWhenWhole)
{
    start(QTime(9, 0));
    AllStartSettings wanted;
    wanted.AutoStart = true;
    wanted.StartTime = "10:00";
    wanted.CrashAutoStart = true;
    const QByteArray record = allStartSettings(wanted);

    // The record is longer than 100 bytes, so the first part ends inside it and nothing of it may
    // be applied yet.
    send(record.left(100));
    EXPECT_FALSE(guard->settings().AutoStart) << "a partial record waits";
    send(record.mid(100));
    EXPECT_TRUE(guard->settings().AutoStart);
    EXPECT_TRUE(guard->settings().CrashAutoStart);
    EXPECT_EQ(guard->settings().StartTime, QTime(10, 0));
    // ExitTime was not set above, so this is the value the record carries by default.
    EXPECT_EQ(guard->settings().ExitTime, QTime(0, 0));
}

TEST_F(GuardTest, UsbPlayIsAnsweredOnlyWhenSwitchedOnAndAClientListens)
{
    start(QTime(9, 0));
    send(usbPlay(false));
    EXPECT_EQ(takeFrames(), Frames());
    send(usbPlay(true));
    EXPECT_EQ(takeFrames(), Frames{4});

    // The daemon drops its client here but does not close the socket, so send() can still wait on
    // the remembered daemon end.
    guard->restartMainProcess(); // starts the absent player and lets go of the client
    ASSERT_EQ(guard->currentClient(), nullptr);
    // USBPlay is already on from before. Switching it off first makes the later "on" prove that
    // the old connection is still read.
    send(usbPlay(false));
    send(usbPlay(true));
    EXPECT_TRUE(guard->settings().USBPlay) << "still read from the old connection";
    EXPECT_EQ(takeFrames(), Frames()) << "but nobody to answer";
}

TEST_F(GuardTest, OneSettingChangesOnlyWhatItsKeyNamesWhenOn)
{
    start(QTime(9, 0));
    sendDailyRestart("10:00:00");

    // Each of these has its switch at 0, so its time must be ignored. The expected 10:00 comes
    // from the record above, 2:00 and 0:00 are that record's defaults.
    send(oneSetting(14, 0, "11:00:00"));
    send(oneSetting(15, 0, "07:00:00"));
    send(oneSetting(16, 0, "08:00:00"));
    EXPECT_TRUE(guard->settings().OnTimeReStart) << "key 14 off stops the timer, not the setting";
    EXPECT_EQ(guard->settings().RestartTime, QTime(10, 0));
    EXPECT_EQ(guard->settings().StartTime, QTime(2, 0));
    EXPECT_EQ(guard->settings().ExitTime, QTime(0, 0));
    // From 9:00 to 11:00, which passes both the old restart time and the one sent with the switch
    // off. A frame at either would show a timer still armed.
    clock->advance(2 * 60 * 60 * 1000);
    EXPECT_EQ(takeFrames(), Frames()) << "the restart timer was stopped";

    send(oneSetting(15, 1, "07:00:00"));
    // A time without seconds is accepted as well.
    send(oneSetting(16, 1, "08:00"));
    send(oneSetting(12, 1, "5"));
    EXPECT_EQ(guard->settings().StartTime, QTime(7, 0));
    EXPECT_EQ(guard->settings().ExitTime, QTime(8, 0));

    // Half a second before the new restart time, so the timer is due after exactly 500 ms: nothing
    // at 499, the exit request one step later.
    clock->setTimeOfDay(QTime(10, 0, 0, 500));
    send(oneSetting(14, 1, "10:00:01"));
    clock->advance(499);
    EXPECT_EQ(takeFrames(), Frames());
    clock->advance(1);
    EXPECT_EQ(takeFrames(), Frames{2}) << "armed again by key 14 on";
}

TEST_F(GuardTest, TimedStartOnlyJustAfterStartTime)
{
    // The window is open at both ends: a tick starts the player when it falls more than 0 and less
    // than 5000 ms after StartTime. For 23:59:58, a tick at 00:00:01 is 3 s late and starts it,
    // one at 00:00:03 is 5 s late and does not.
    const struct {
        QByteArray startTime;
        QTime tick;
        bool onTimeStart;
        bool starts;
    } cases[] = {
        {"10:00:00", QTime(10, 0, 0, 1), true, true},
        {"10:00:00", QTime(10, 0, 4, 999), true, true},
        {"10:00:00", QTime(10, 0, 0, 0), true, false},
        {"10:00:00", QTime(10, 0, 5, 0), true, false},
        {"10:00:00", QTime(10, 0, 0, 1), false, false},
        {"23:59:58", QTime(0, 0, 1), true, true}, // the window runs on past midnight
        {"23:59:58", QTime(0, 0, 3), true, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.startTime.toStdString() + " at " + c.tick.toString("HH:mm:ss.zzz").toStdString()
            + (c.onTimeStart ? " on" : " off");
        FakeProcessControl fresh;
        // The old daemon has to go first: startGuard() replaces the clock before it replaces the
        // daemon, which was built on the old clock.
        player.reset();
        guard.reset();
        startGuard(QTime(9, 0), fresh);
        connectPlayer();
        AllStartSettings timed;
        timed.OnTimeStart = c.onTimeStart;
        timed.StartTime = c.startTime;
        timed.ExitTime = "10:00:03"; // OnTimeExit is off: never looked at
        send(allStartSettings(timed));

        tickAt(c.tick);
        EXPECT_EQ(fresh.started, c.starts ? QStringList{playerPath()} : QStringList()) << name;
        EXPECT_EQ(takeFrames(), Frames()) << name;
        if (c.starts) {
            // In the first case the next tick, at 10:00:03.001, is still inside the window, so
            // only the check for a running player prevents a second start.
            clock->advance(kWatchTickMs);
            EXPECT_EQ(fresh.started.size(), 1) << name << ": a running player is not started again";
        }
    }
}

TEST_F(GuardTest, TimedExitAsksTheClientInEachTickOfTheWindowAndStopsReadingIt)
{
    start(QTime(9, 0));
    AllStartSettings timed;
    timed.OnTimeExit = true;
    timed.ExitTime = "22:00:00";
    send(allStartSettings(timed));

    // Ticks come 4.5 s and 1.5 s before ExitTime, both inside the five seconds, and then 1.5 s
    // after it.
    tickAt(QTime(21, 59, 55, 500));
    EXPECT_EQ(takeFrames(), Frames{2});
    // send() still needs the daemon's end to be drained, so what is checked is that the record has
    // no effect.
    send(usbPlay(true));
    EXPECT_FALSE(guard->settings().USBPlay) << "nothing more is read from that connection";
    clock->advance(kWatchTickMs);
    EXPECT_EQ(takeFrames(), Frames{2}) << "again, over the same connection";
    clock->advance(kWatchTickMs);
    EXPECT_EQ(takeFrames(), Frames()) << "22:00:01.5 is past the window";
}

// Started at 23:58, the daemon asks the player to exit inside the five seconds
// before ExitTime and at no other time, on the first night and the next, also
// when ExitTime is midnight itself.
TEST_F(GuardTest, TimedExitAtAndJustAfterMidnightComesInItsWindowEachNight)
{
    const QTime exitTimes[] = {QTime(0, 0, 0), QTime(0, 0, 45)};
    // For midnight, a start at 23:58:00 puts a single tick in the window, at 23:59:57. A start at
    // 23:58:01.5 puts two there, at 23:59:55.5 and 23:59:58.5. An ExitTime 45 s later gives the
    // same pattern, as 45 s are 15 whole ticks.
    const QTime daemonStarts[] = {QTime(23, 58, 0), QTime(23, 58, 1, 500)}; // one or two ticks in the window
    for (const QTime& exitTime : exitTimes) {
        for (const QTime& daemonStart : daemonStarts) {
            const std::string name = "exit " + exitTime.toString(Qt::ISODate).toStdString() + ", daemon from "
                + daemonStart.toString("HH:mm:ss.zzz").toStdString();
            player.reset();
            guard.reset();
            start(daemonStart);
            AllStartSettings timed;
            timed.OnTimeExit = true;
            timed.ExitTime = exitTime.toString(Qt::ISODate).toLatin1();
            send(allStartSettings(timed));

            QList<int> nights; // per request, the night it fell in
            // Two days of 28800 ticks each. Going tick by tick keeps the wall time at which a
            // request was sent readable afterwards.
            for (int tick = 0; tick < 2 * 24 * 60 * 60 / 3; ++tick) {
                clock->advance(kWatchTickMs);
                const int requests = takeFrames().count(IpcFrame::kExitRequest);
                if (requests == 0)
                    continue;
                const int beforeExit = clock->timeOfDay().msecsTo(exitTime);
                // msecsTo() does not cross midnight: from 23:59:57 to 00:00:00 it gives -86397000.
                // Adding a day and taking the remainder turns that into the 3000 ms that are
                // really left.
                EXPECT_GE((beforeExit + 86400000) % 86400000, 1) << name;
                EXPECT_LE((beforeExit + 86400000) % 86400000, 4999) << name;
                // Nights are counted from the daemon's start at about 23:58, so a window shortly
                // after midnight is never split between two of them: its ticks are near 40 and
                // 28840, which give 0 and 1.
                for (int i = 0; i < requests; ++i)
                    nights << tick / (24 * 60 * 60 / 3);
            }
            EXPECT_TRUE(nights.contains(0) && nights.contains(1)) << name << ": the first night and the next";
            EXPECT_LE(nights.count(0), 2) << name << ": one window a night";
            EXPECT_LE(nights.count(1), 2) << name;
        }
    }
}

TEST_F(GuardTest, ACrashRestartsThePlayerButANormalCloseDoesNot)
{
    start(QTime(9, 0));
    AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(allStartSettings(crash));
    // The connection breaks without a close record before it, which is what the daemon takes for a
    // crash.
    player->abort();
    ASSERT_TRUE(waitUntil([&] { return processes.started.size() == 1; }));

    // The start above left an entry in the fake. It is removed so that a running player cannot be
    // the reason why no second start follows.
    processes.endAll();
    connectPlayer();
    send(shortRecord(kNormalClose));
    player->disconnectFromServer();
    // The daemon must have noticed the disconnect before the count of starts means anything.
    ASSERT_TRUE(waitUntil([&] { return guard->currentClient() == nullptr; }));
    EXPECT_EQ(processes.started.size(), 1);
}

TEST_F(GuardTest, TheWatchCycleGreetsARunningPlayerAndNeverRestartsItForSilence)
{
    processes.run(playerPath());
    start(QTime(10, 0));
    AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(allStartSettings(crash) + shortRecord(kPlayerStarted));
    // With CrashAutoStart on, the started record sets the heartbeat time too; with it off only a
    // heartbeat does.
    EXPECT_EQ(guard->lastHeartbeat(), QTime(10, 0));

    clock->advance(2999);
    EXPECT_EQ(takeFrames(), Frames());
    clock->advance(1);
    EXPECT_EQ(takeFrames(), Frames{1});
    clock->advance(120 * 1000);
    // 120 s hold 40 ticks. The parentheses matter: they make 40 elements of value 1, while braces
    // would make the two elements 40 and 1.
    EXPECT_EQ(takeFrames(), Frames(40, 1)) << "one frame per period, for a silent player too";
    EXPECT_TRUE(processes.ended.isEmpty());
    EXPECT_EQ(processes.started.size(), 0);

    processes.endAll(); // the cycle stops, and the heartbeat check takes over
    // The tick after 3 s finds no player and hands over; the check 5 s later finds the last
    // heartbeat more than two minutes old and restarts.
    clock->advance(kWatchTickMs + kHeartbeatCheckMs);
    EXPECT_EQ(processes.started, QStringList{playerPath()});
    EXPECT_EQ(guard->watchState(), GuardProcess::kRestartedAfterSilence);
}

// The silent player's service goes with it; a configuration program the user
// opened, with its window, is left to its work.
TEST_F(GuardTest, HeartbeatSilenceEndsPlayerAndItsServiceAndStartsThePlayer)
{
    start(QTime(10, 0));
    AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(allStartSettings(crash) + shortRecord(kHeartbeat));
    clock->advance(kWatchTickMs); // no player: the cycle stops and arms the check
    processes.run(playerPath());
    // The windowed program is listed first, so a daemon that went by the name alone and ended the
    // first match would hit the wrong one. The argument "start" marks the service.
    processes.run(folderPath(QStringLiteral("QuenmarV5")));
    processes.run(folderPath(QStringLiteral("QuenmarV5")), {QStringLiteral("start")});

    // The heartbeat came at 10:00:00 and each check falls 5 s after the time set, so the first
    // sees exactly 60 s and the second, at 10:01:01, sees 61 s. Silence begins only above 60.
    clock->setTimeOfDay(QTime(10, 0, 55));
    clock->advance(kHeartbeatCheckMs);
    EXPECT_TRUE(processes.ended.isEmpty()) << "60 s are no silence yet";
    clock->setTimeOfDay(QTime(10, 0, 56));
    clock->advance(kHeartbeatCheckMs);
    EXPECT_EQ(processes.ended, (QStringList{QStringLiteral("Orvexa"), QStringLiteral("QuenmarV5")}));
    ASSERT_EQ(processes.find(QStringLiteral("QuenmarV5")).size(), 1);
    EXPECT_TRUE(processes.find(QStringLiteral("QuenmarV5")).front().arguments.isEmpty()) << "the windowed one lives on";
    EXPECT_EQ(processes.started, QStringList{playerPath()});
    EXPECT_EQ(guard->watchState(), GuardProcess::kRestartedAfterSilence);
    // The restart sets the heartbeat time, which gives the new player a full period before it can
    // count as silent.
    EXPECT_EQ(guard->lastHeartbeat(), QTime(10, 1, 1));

    // A started record from the new player ends the state left by the restart.
    connectPlayer();
    send(shortRecord(kPlayerStarted));
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerStarted);
}

TEST_F(GuardTest, AHeartbeatJustBeforeMidnightNeverLooksSilentAfterIt)
{
    start(QTime(23, 59, 50));
    AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(allStartSettings(crash) + shortRecord(kHeartbeat));
    clock->advance(kWatchTickMs);
    // The check runs at 00:05:00, 5 min 10 s after the heartbeat of 23:59:50. The time of day is
    // now the smaller one, and such a gap is not taken for silence.
    clock->setTimeOfDay(QTime(0, 4, 55));
    clock->advance(kHeartbeatCheckMs);
    EXPECT_TRUE(processes.started.isEmpty());
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerStarted);
}

TEST_F(GuardTest, TimedRestartFallsAtRestartTimeEveryDay)
{
    start(QTime(2, 59));
    sendDailyRestart("03:00:00");

    clock->setTimeOfDay(QTime(2, 59, 0, 500)); // the wall clock runs half a second ahead
    // The timer was armed for 60 s at 2:59:00 and keeps that length, so it fires when the wall
    // clock shows 03:00:00.5.
    clock->advance(60 * 1000);
    EXPECT_EQ(takeFrames(), Frames{2}) << "at 03:00:00.5, inside the tolerance";
    EXPECT_EQ(processes.started, QStringList{playerPath()}) << "no player runs: it starts at once";

    clock->advance(1000);
    // The restart let go of its client, so a new connection is needed to receive the next request.
    connectPlayer();
    send(oneSetting(14, 1, "03:00:00")); // already past today: the schedule stays
    // The wall clock stands at 03:00:01.5. This step ends 1 ms before 03:00:00 the next day, so
    // the half second of the first day must not carry over into the second.
    clock->advance(24 * 60 * 60 * 1000 - 1500 - 1);
    EXPECT_EQ(takeFrames(), Frames());
    EXPECT_EQ(processes.started.size(), 1);
    clock->advance(1);
    EXPECT_EQ(clock->timeOfDay(), QTime(3, 0));
    EXPECT_EQ(takeFrames(), Frames{2}) << "the next day";
}

// A restart time earlier in the day than the record that sets it comes the next
// day, once a day, whichever record sets it: 00:00:15 set at 23:59:42 comes 33 s
// later, 10:00:00 set at noon comes at 10:00:00 the next day.
TEST_F(GuardTest, ARestartTimeEarlierInTheDayComesAtItsNextOccurrenceOnce)
{
    constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
    // Each case is bracketed to the millisecond: nothing 1 ms before the time, the request on it.
    // A time equal to the current one counts as past and comes a full day later.
    const struct {
        QTime setAt;
        QByteArray restartTime;
        bool byKey14;
        qint64 firstAfterMs;
    } cases[] = {
        {QTime(23, 59, 42), "00:00:15", false, 33 * 1000},
        {QTime(23, 59, 42), "00:00:15", true, 33 * 1000},
        {QTime(12, 0), "10:00:00", false, 22 * 60 * 60 * 1000},
        {QTime(12, 0), "10:00:00", true, 22 * 60 * 60 * 1000},
        {QTime(3, 0), "03:00:00", false, kDayMs}, // just done: the next day's
    };
    for (const auto& c : cases) {
        const std::string name = c.restartTime.toStdString() + " set at " + c.setAt.toString().toStdString()
            + (c.byKey14 ? " by key 14" : " by all settings");
        FakeProcessControl fresh;
        player.reset();
        guard.reset();
        startGuard(c.setAt, fresh);
        connectPlayer();
        if (c.byKey14)
            send(oneSetting(14, 1, c.restartTime));
        else
            sendDailyRestart(c.restartTime);
        clock->advance(c.firstAfterMs - 1);
        EXPECT_EQ(takeFrames(), Frames()) << name;
        EXPECT_TRUE(fresh.started.isEmpty()) << name;
        clock->advance(1);
        EXPECT_EQ(clock->timeOfDay(), QTime::fromString(QString::fromLatin1(c.restartTime), Qt::ISODate)) << name;
        EXPECT_EQ(takeFrames(), Frames{2}) << name;
        EXPECT_EQ(fresh.started, QStringList{playerPath()}) << name << ": no player runs, it starts at once";
        // The restarted player's connection, without which the next day's request would have
        // nobody to go to.
        connectPlayer();
        clock->advance(kDayMs - 1);
        EXPECT_EQ(takeFrames(), Frames()) << name << ": once that day";
        clock->advance(1);
        EXPECT_EQ(takeFrames(), Frames{2}) << name << ": and again the day after";
    }
}

// A restart time that cannot be read replaces a valid one: the timer armed for the
// old time restarts nothing when it comes.
TEST_F(GuardTest, AnUnreadableRestartTimeRestartsNothing)
{
    start(QTime(2, 59));
    sendDailyRestart("03:00:00");
    send(oneSetting(14, 1, "soon"));
    EXPECT_FALSE(guard->settings().RestartTime.isValid());
    // Two days pass 03:00 twice, so both the timer already armed and a repeat on the next day
    // would show.
    clock->advance(2 * 24 * 60 * 60 * 1000);
    EXPECT_EQ(takeFrames(), Frames());
    EXPECT_TRUE(processes.started.isEmpty());
}

// A wall clock put back an hour after the daily restart brings no second one that
// day; the next comes at RestartTime on the wall clock the day after.
TEST_F(GuardTest, AWallClockPutBackRepeatsNoRestartAndTheNextComesAtRestartTime)
{
    constexpr qint64 kHourMs = 60 * 60 * 1000;
    start(QTime(2, 59));
    sendDailyRestart("03:00:00");
    clock->advance(60 * 1000);
    EXPECT_EQ(takeFrames(), Frames{2});
    connectPlayer(); // the restarted player

    clock->setTimeOfDay(QTime(2, 0));
    // These 24 hours lead from 02:00 to just before 02:00 the next day and pass 03:00 once. That
    // one must stay quiet, as the restart of that day is done.
    clock->advance(24 * kHourMs - 1);
    EXPECT_EQ(takeFrames(), Frames()) << "03:00 came again that day";
    clock->advance(1); // the timer's day is up: 02:00 on the wall clock
    // When its day is up the timer finds 02:00 instead of 03:00, so it has to wait the missing
    // hour and must not restart yet.
    clock->advance(kHourMs - 1);
    EXPECT_EQ(takeFrames(), Frames());
    clock->advance(1);
    EXPECT_EQ(clock->timeOfDay(), QTime(3, 0));
    EXPECT_EQ(takeFrames(), Frames{2});
}

// The daily restart asks the player to exit, waits up to 10 s for it to end, then
// starts it once; a player that outlasts the wait is left running.
TEST_F(GuardTest, TimedRestartWaitsForTheAskedPlayerToEndAndStartsItOnce)
{
    const struct {
        // The values lie on both sides of the 10 s wait: 9900 ms is in time, 10100 ms is too late,
        // and the late end brings no start either.
        int endsAfterMs; // -1: never
        bool startsAgain;
    } cases[] = {{0, true}, {2100, true}, {9900, true}, {10100, false}, {-1, false}};
    for (const auto& c : cases) {
        const std::string name = "ends after " + std::to_string(c.endsAfterMs) + " ms";
        FakeProcessControl fresh;
        fresh.run(playerPath());
        player.reset();
        guard.reset();
        // Created before the daemon, so that it also catches messages from the daemon's start.
        MessageLog log;
        startGuard(QTime(2, 59), fresh);
        connectPlayer();
        AllStartSettings timed;
        timed.OnTimeReStart = true;
        timed.RestartTime = "03:00:00";
        // Switched on so that the last check has a meaning: without it, silence would never
        // restart the player anyway.
        timed.CrashAutoStart = true;
        send(allStartSettings(timed) + shortRecord(kPlayerStarted));

        clock->advance(60 * 1000);
        // The running player has been greeted at its ticks since 2:59, so only the last frame is
        // the exit request.
        EXPECT_EQ(takeFrames().last(), 2) << name;
        if (c.endsAfterMs >= 0) {
            clock->advance(c.endsAfterMs);
            fresh.endAll();
        }
        // Long enough for the 10 s wait to run out in each case, counted from any of the end
        // times.
        clock->advance(15 * 1000);
        EXPECT_EQ(fresh.started, c.startsAgain ? QStringList{playerPath()} : QStringList()) << name;
        EXPECT_TRUE(fresh.ended.isEmpty()) << name << ": the daemon asks, it does not kill";
        EXPECT_EQ(log.mentions(QStringLiteral("the daily restart leaves it running")), !c.startsAgain) << name;
        if (c.endsAfterMs < 0) {
            EXPECT_EQ(fresh.running.size(), 1) << name;
        }
        // Twice the 60 s that count as silence.
        clock->advance(120 * 1000);
        EXPECT_EQ(fresh.started.size(), c.startsAgain ? 1 : 0) << name << ": once, and no heartbeat restart";
    }
}

// Asked to exit at ExitTime, the player counts as closed normally: no silence
// brings it back, however long.
TEST_F(GuardTest, ATimedExitStaysExitedWithCrashAutoStartOn)
{
    processes.run(playerPath());
    start(QTime(21, 59));
    AllStartSettings timed;
    timed.OnTimeExit = true;
    timed.ExitTime = "22:00:00";
    timed.CrashAutoStart = true;
    send(allStartSettings(timed) + shortRecord(kPlayerStarted) + shortRecord(kHeartbeat));

    // This tick comes 3 s before ExitTime, inside the window.
    tickAt(QTime(21, 59, 57));
    EXPECT_EQ(takeFrames().last(), 2);
    EXPECT_EQ(guard->watchState(), GuardProcess::kPlayerClosed);
    // Process and connection both go, as with a crash. Only the state set by the request tells the
    // daemon that this end was wanted.
    processes.endAll();
    player->disconnectFromServer();
    ASSERT_TRUE(waitUntil([&] { return guard->currentClient() == nullptr; }));
    // Well over the 60 s after which a silent player would be restarted.
    clock->advance(120 * 1000);
    EXPECT_TRUE(processes.started.isEmpty());
    EXPECT_TRUE(processes.ended.isEmpty());
}

// Only the player the daemon starts counts: another install's "Orvexa" neither
// keeps it from starting its own nor is ended for its silence.
TEST_F(GuardTest, AnotherInstallsPlayerIsNotThePlayer)
{
    // The fake's find() compares file names only and so returns this entry too. The daemon has to
    // compare the full path.
    const QString otherPlayer = folderPath(QStringLiteral("other/Orvexa"));
    processes.run(otherPlayer);
    start(QTime(10, 0));
    guard->restartMainProcess();
    EXPECT_EQ(processes.started, QStringList{playerPath()});

    AllStartSettings crash;
    crash.CrashAutoStart = true;
    // Clears the daemon's own player, started just above, so that only the other install is left
    // running.
    processes.endAll();
    processes.run(otherPlayer);
    connectPlayer();
    send(allStartSettings(crash) + shortRecord(kHeartbeat));
    clock->advance(kWatchTickMs);
    EXPECT_EQ(takeFrames(), Frames()) << "the watch cycle finds no player of its own";
    // The check falls at 10:01:05, 65 s after the heartbeat, so the daemon's own player counts as
    // silent and is started a second time.
    clock->setTimeOfDay(QTime(10, 1, 0));
    clock->advance(kHeartbeatCheckMs);
    EXPECT_TRUE(processes.ended.isEmpty()) << "the other player is left alone";
    EXPECT_EQ(processes.started.size(), 2);
}

TEST_F(GuardTest, AutoStartFromThePlayersFileOnlyWhenThePlayerKeyIsFree)
{
    const QByteArray playerFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE configuration>\n"
                                  "<StartSettingPanel version=\"%1\">\n <StartSetting>\n"
                                  "  <AutoStart>1</AutoStart>\n  <AutoPlay>1</AutoPlay>\n  <USBPlay>0</USBPlay>\n"
                                  "  <copyPath></copyPath>\n  <RestartTime>0, 0, 0, 0</RestartTime>\n"
                                  "  <StartTime>2, 0, 0, 0</StartTime>\n  <ExitTime>0, 0, 0, 0</ExitTime>\n"
                                  "  <CrashAutoStart>0</CrashAutoStart>\n </StartSetting>\n</StartSettingPanel>\n";
    // A held key stands for a player that already runs, so nothing is started. A file of version
    // 1.1 is not taken over, so its AutoStart does not count.
    const struct {
        const char* version;
        bool keyHeld;
        bool starts;
    } cases[] = {{"1.0", false, true}, {"1.0", true, false}, {"1.1", false, false}};
    for (const auto& c : cases) {
        QFile file(startSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QString::fromUtf8(playerFile).arg(QLatin1String(c.version)).toUtf8());
        file.close();
        ipc::LockFile playerKey("orvexa");
        // The key has to be held before the settings are loaded, because that call decides on the
        // start.
        if (c.keyHeld) {
            ASSERT_TRUE(playerKey.tryLock());
        }
        FakeProcessControl fresh;
        guard.reset();
        startGuard(QTime(9, 0), fresh);

        guard->slotLoadAtttrs();
        EXPECT_EQ(fresh.started.size(), c.starts ? 1 : 0) << c.version << (c.keyHeld ? " held" : " free");
        // "2, 0, 0, 0" does not read as a time, so StartTime turns invalid once the file is taken
        // over. That holds with the key held too: the file is still read, only the start is left
        // out.
        EXPECT_EQ(guard->settings().StartTime.isValid(), std::string(c.version) != "1.0")
            << "the player's default times are no times; another version keeps the defaults";
    }
}

TEST_F(GuardTest, ExitFromTheTrayQuitsAndTellsThePlayerTheDaemonGoes)
{
    start(QTime(9, 0));
    GuardTray tray;
    // Queued to run inside exec(), because a quit before the event loop runs would have no effect.
    QTimer::singleShot(0, tray.exitAction(), &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    // The daemon is destroyed before the frames are taken. What it wrote stays readable at the
    // player's end.
    guard.reset();
    EXPECT_EQ(takeFrames(), Frames{3});
}

TEST_F(GuardTest, AnOlderConnectionBreakingLeavesTheNewClientAlone)
{
    start(QTime(9, 0));
    AllStartSettings crash;
    crash.CrashAutoStart = true;
    send(allStartSettings(crash));
    // Moved out to keep the first connection open, since connectPlayer() replaces the player
    // socket and would close it.
    std::unique_ptr<QLocalSocket> older = std::move(player);
    // Clears itself when the daemon deletes its end of the connection, which is how the test sees
    // the release.
    const QPointer<QLocalSocket> olderAtDaemon = guard->currentClient();
    connectPlayer();
    QLocalSocket* newer = guard->currentClient();

    older->abort();
    ASSERT_TRUE(waitUntil([&] { return olderAtDaemon.isNull(); })) << "released once closed";
    send(usbPlay(true));
    EXPECT_EQ(guard->currentClient(), newer);
    EXPECT_EQ(takeFrames(), Frames{4}) << "the new client is still read and answered";
    // CrashAutoStart is on, so taking the old connection's break for a crash would have started a
    // player.
    EXPECT_TRUE(processes.started.isEmpty());
}

TEST_F(GuardTest, ANewConnectionReloadsTheTrayImageAndStartUpAlsoShowsIt)
{
    // The player is not connected yet, because the signals must be wired up before the first
    // connection raises them.
    startGuard(QTime(9, 0), processes);
    GuardTray tray;
    QObject::connect(guard.get(), &GuardProcess::reLoadIcon, &tray, &GuardTray::reLoadIcon);
    QObject::connect(guard.get(), &GuardProcess::reloadIconImage, &tray, &GuardTray::reloadIconImage);
    int reloads = 0;
    QObject::connect(guard.get(), &GuardProcess::reloadIconImage, [&] { ++reloads; });
    // Hidden first, so that it shows which of the two signals makes the icon visible: a connection
    // only reloads the image, loading the settings shows it.
    tray.trayIcon()->setVisible(false);

    connectPlayer();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(tray.trayIcon()->isVisible()) << "visibility unchanged";
    EXPECT_FALSE(tray.trayIcon()->icon().isNull());

    guard->slotLoadAtttrs();
    EXPECT_TRUE(tray.trayIcon()->isVisible());
}

TEST_F(GuardTest, StartWatchSchedulesARunOnlyWhileThePlayerCountsAsStarted)
{
    processes.run(playerPath());
    start(QTime(9, 0));
    send(shortRecord(kNormalClose));
    // The player counts as closed, so this call must schedule nothing.
    guard->startWatch();
    clock->advance(kWatchTickMs);
    EXPECT_EQ(takeFrames(), Frames());

    send(shortRecord(kPlayerStarted)); // CrashAutoStart is off: only the state changes
    clock->advance(kWatchTickMs);
    EXPECT_EQ(takeFrames(), Frames());
    guard->startWatch();
    // A run comes one full period after startWatch(), not at once.
    clock->advance(kWatchTickMs - 1);
    EXPECT_EQ(takeFrames(), Frames());
    clock->advance(1);
    EXPECT_EQ(takeFrames(), Frames{1});
}

} // namespace
