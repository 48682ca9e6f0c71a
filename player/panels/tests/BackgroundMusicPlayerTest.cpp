/*
 * Tests the background music player against a fake audio layer that logs its calls, then against
 * libvlc itself. Time comes from a manual clock: a test advances it and asks the poll timer to
 * check, so track changes happen at known points. Playing opens an auxiliary device and then the
 * file, each taking the next device number, so numbers rise by two per track. Calls return 0 for
 * success, the audio layer's error code, or -1 where the player itself has nothing to close or
 * refuses to play.
 */
#include "BackgroundMusicPlayer.h"

#include "ClockTimer.h"
#include "FakeMciAudio.h"
#include "ManualClock.h"
#include "MediaTool.h"
#include "RecordingDialogs.h"
#include "VlcMciAudio.h"
#include "WaitUntil.h"
#include "WidgetTestCase.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MusicPlayerTest : public WidgetTestCase {
protected:
    // One poll interval passes.
    void tick()
    {
        // The clock must move before the check, or the interval has not yet passed when the timer
        // looks.
        clock.advance(BackgroundMusicPlayer::kPollIntervalMs);
        player.pollTimer()->checkDue();
    }
    // The negative lookahead drops the auxiliary opens and keeps file opens with path and device
    // number, such as "open a.mp3 2".
    QStringList opened() const { return audio.log.filter(QRegularExpression("^open (?!aux)")); }

    // The player is built on these three, so they are declared before it and destroyed after it.
    FakeMciAudio audio;
    ManualClock clock;
    dialogs::RecordingDialogs dialogs;
    BackgroundMusicPlayer player{audio, clock, dialogs};
    const int caller = 0;
};

TEST_F(MusicPlayerTest, ListPlaysInTurnOneTickAfterEachTrackStopped)
{
    player.setMusicList({"a.mp3", "b.mp3", "c.mp3"});
    ASSERT_EQ(player.play(&caller, "a.mp3", 100), 0);
    EXPECT_TRUE(player.trackPlaying());
    tick();
    EXPECT_EQ(opened().size(), 1) << "a playing track is left alone";

    // Three track ends lead back to the start of the list: b opens as 4, c as 6 and a again as 8,
    // while 3, 5 and 7 go to the auxiliary devices.
    for (int i = 0; i < 3; ++i) {
        audio.endTrack(audio.lastPlayed());
        tick();
    }
    EXPECT_EQ(opened(), QStringList({"open a.mp3 2", "open b.mp3 4", "open c.mp3 6", "open a.mp3 8"}));
    EXPECT_EQ(player.musicIndex(), 0);
    // Each track gets a fresh auxiliary device, the old one closed first.
    EXPECT_TRUE(audio.log.contains("close 3"));
    // The volume goes to the auxiliary device, 7, not to the track, 8, and the value given to
    // play() carries over to later tracks.
    EXPECT_TRUE(audio.log.contains("volume 7 100"));
}

TEST_F(MusicPlayerTest, TogglePausePausesThenResumesAndDoesNothingWithoutTrack)
{
    // Without a track the call succeeds and reaches no device.
    EXPECT_EQ(player.togglePause(), 0);
    EXPECT_TRUE(audio.log.isEmpty());

    EXPECT_FALSE(player.trackPaused());

    player.setMusicList({"a.mp3"});
    ASSERT_EQ(player.play(&caller, "a.mp3", 100), 0);
    EXPECT_FALSE(player.trackPaused());
    EXPECT_EQ(player.togglePause(), 0);
    EXPECT_EQ(audio.log.last(), "pause 2");
    EXPECT_TRUE(player.trackPaused());
    // A poll that falls due during a pause must not take it for the end of the track.
    tick();
    EXPECT_EQ(opened().size(), 1) << "a paused track stays paused";
    EXPECT_EQ(player.togglePause(), 0);
    EXPECT_EQ(audio.log.last(), "resume 2");
    EXPECT_FALSE(player.trackPaused());
}

TEST_F(MusicPlayerTest, SetMusicListStopsTheTrackAndClosesBothDevices)
{
    player.setMusicList({"a.mp3", "b.mp3"});
    ASSERT_EQ(player.play(&caller, "a.mp3", 100), 0);
    tick();
    audio.endTrack(audio.lastPlayed());
    tick();
    ASSERT_EQ(player.musicIndex(), 1);

    // From here the log holds only what setMusicList() does: the track b.mp3, 4, is closed before
    // its auxiliary device, 3.
    audio.log.clear();
    player.setMusicList({"x.mp3"});
    EXPECT_EQ(audio.log, QStringList({"close 4", "close 3"}));
    EXPECT_FALSE(player.trackPlaying());
    EXPECT_FALSE(player.pollTimer()->isActive());
    EXPECT_EQ(player.musicIndex(), 0);
    EXPECT_EQ(player.closeAuxDevice(), -1);

    ASSERT_EQ(player.play(&caller, "x.mp3", 100), 0);
    // Number 5 went to the new auxiliary device, so the file gets 6; closed numbers are not used
    // again.
    EXPECT_EQ(opened(), QStringList({"open x.mp3 6"}));
}

TEST_F(MusicPlayerTest, VolumeAboveTheLimitIsLeftAloneButTheTrackPlays)
{
    struct Case {
        unsigned volume;
        bool set;
    };
    // 1000 is the highest volume passed on and 1001 is already skipped; 4294967295 is -1 as a
    // 32-bit unsigned value. Each case has its own fake and player, so its log covers one play.
    for (const Case& c : {Case{4294967295u, false}, Case{1001, false}, Case{1000, true}, Case{0, true}}) {
        FakeMciAudio fresh;
        BackgroundMusicPlayer own(fresh, clock, dialogs);
        EXPECT_EQ(own.play(&caller, "a.mp3", c.volume), 0) << c.volume;
        EXPECT_EQ(fresh.log.filter("volume").size(), c.set ? 1 : 0) << c.volume;
        EXPECT_TRUE(own.trackPlaying()) << c.volume;
    }
}

TEST_F(MusicPlayerTest, NothingOpenGivesMinusOneForTheAuxiliaryDeviceAndZeroForStop)
{
    EXPECT_EQ(player.closeAuxDevice(), -1);
    EXPECT_EQ(player.stop(), 0);
    EXPECT_TRUE(audio.log.isEmpty());
}

TEST_F(MusicPlayerTest, InternalAndUnsupportedErrorsAreTriedOnceMore)
{
    // The first open uses up the queued error, so the second try succeeds and play() returns 0.
    audio.openFileResults = {mci::kErrInternal};
    EXPECT_EQ(player.play(&caller, "a.mp3", 100), 0);
    EXPECT_EQ(opened().size(), 2);

    FakeMciAudio failing;
    // Two queued errors use up both tries, and play() returns the error.
    failing.openFileResults = {mci::kErrUnsupportedFunction, mci::kErrUnsupportedFunction};
    BackgroundMusicPlayer own(failing, clock, dialogs);
    EXPECT_EQ(own.play(&caller, "a.mp3", 100), mci::kErrUnsupportedFunction);
    EXPECT_EQ(own.closeAuxDevice(), -1) << "a second failure closes the auxiliary device";
    EXPECT_FALSE(own.trackPlaying());

    FakeMciAudio missing;
    missing.openFileResults = {mci::kErrFileNotFound};
    BackgroundMusicPlayer third(missing, clock, dialogs);
    EXPECT_EQ(third.play(&caller, "gone.mp3", 100), mci::kErrFileNotFound);
    EXPECT_EQ(missing.log.filter("open gone").size(), 1) << "other errors are not retried";
    // Failing to open a file is reported by the return value alone, without a dialog, for all
    // three players.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MusicPlayerTest, AnAuxiliaryDeviceThatCannotOpenOrIsStillOpenWarns)
{
    audio.openAuxResults = {mci::kErrInternal};
    EXPECT_EQ(player.play(&caller, "a.mp3", 100), mci::kErrInternal);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, "Open failed!The music cannot be played normally!");

    // The queued failure is used up, so this play succeeds. stop() then leaves the auxiliary
    // device open, and the next play() warns and returns -1.
    ASSERT_EQ(player.play(&caller, "a.mp3", 100), 0);
    player.stop();
    EXPECT_EQ(player.play(&caller, "a.mp3", 100), -1) << "stopped without closing the auxiliary device";
    EXPECT_EQ(dialogs.shown.size(), 2);
}

// Real libvlc with a dummy audio output: a 1-s tone plays to its end and the
// poll starts the next file.
class RecordingMci : public mci::IMciAudio {
public:
    // Forwards calls to inner, which it does not own and which must outlive it; only openFile()
    // and mode() also keep a record.
    explicit RecordingMci(mci::IMciAudio& inner) : inner_(inner) {}
    int openAuxDevice(mci::DeviceId& id) override { return inner_.openAuxDevice(id); }
    int openFile(const QString& path, mci::DeviceId& id) override
    {
        opened << path;
        return inner_.openFile(path, id);
    }
    int play(mci::DeviceId id) override { return inner_.play(id); }
    int mode(mci::DeviceId id, int& mode) override
    {
        // The mode is copied after the inner call, which is what fills it in.
        const int result = inner_.mode(id, mode);
        lastMode = mode;
        return result;
    }
    int pause(mci::DeviceId id) override { return inner_.pause(id); }
    int resume(mci::DeviceId id) override { return inner_.resume(id); }
    int stop(mci::DeviceId id) override { return inner_.stop(id); }
    int close(mci::DeviceId id) override { return inner_.close(id); }
    int setVolume(mci::DeviceId id, unsigned volume) override { return inner_.setVolume(id, volume); }

    QStringList opened;
    int lastMode = 0;

private:
    mci::IMciAudio& inner_;
};

using MusicPlayerVlcTest = WidgetTestCase;

TEST_F(MusicPlayerVlcTest, AToneMadeByFfmpegPlaysToItsEndAndTheNextFileStarts)
{
    QTemporaryDir folder;
    const QString first = folder.filePath("first.wav");
    const QString second = folder.filePath("second.wav");
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", first}));
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=1", second}));

    mci::VlcMciAudio vlc({"--aout=adummy", "--no-video", "--quiet"});
    RecordingMci audio(vlc);
    ManualClock clock;
    dialogs::RecordingDialogs dialogs;
    BackgroundMusicPlayer player(audio, clock, dialogs);
    player.setMusicList({first, second});
    const int caller = 0;
    ASSERT_EQ(player.play(&caller, first, 100), 0);

    // Each pass moves the manual clock by a full interval, so a poll can fall due every time,
    // while the tone itself plays in real time.
    const bool advanced = waitUntil(
        [&] {
            clock.advance(BackgroundMusicPlayer::kPollIntervalMs);
            player.pollTimer()->checkDue();
            return audio.opened.size() == 2;
        },
        kLongWaitMs);
    ASSERT_TRUE(advanced);
    // The wait ends once the second file has been opened, so the last mode read is the one that
    // made the player move on.
    EXPECT_EQ(audio.lastMode, mci::kModeStop) << "the first tone ended before the next started";
    EXPECT_EQ(audio.opened, QStringList({first, second}));
    EXPECT_TRUE(player.trackPlaying());
    EXPECT_EQ(player.musicIndex(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MusicPlayerVlcTest, AMissingFileIsNotFoundAndUnknownDevicesAreRefused)
{
    mci::VlcMciAudio vlc({"--aout=adummy", "--no-video", "--quiet"});
    mci::DeviceId id = mci::kNoDevice;
    EXPECT_EQ(vlc.openFile("/nonexistent/tone.wav", id), mci::kErrFileNotFound);
    int mode = 0;
    // The only open in this test failed, so 42 cannot be the number of an open device.
    EXPECT_EQ(vlc.mode(42, mode), mci::kErrInvalidDeviceId);
    EXPECT_EQ(vlc.close(42), mci::kErrInvalidDeviceId);
}

} // namespace
