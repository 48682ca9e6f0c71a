/*
 * Plays music files through two devices: an auxiliary one opened first for the volume, then a play
 * device for the file. play() tears down what was running, opens both and starts a timer;
 * pollTick() asks for the device's mode and calls play() again with the next file once it has
 * stopped. A device id of kNoDevice means closed, and the other methods decide by it what they may
 * do.
 */
#include "BackgroundMusicPlayer.h"

#include "ClockTimer.h"
#include "IDialogs.h"
#include "QtDialogs.h"
#include "SystemClock.h"
#include "VlcMciAudio.h"
#include "video/VideoVlc.h"

#include <QCoreApplication>

// What the player made for itself when none was given.
struct BackgroundMusicPlayer::Defaults {
    mci::VlcMciAudio audio{{"--no-video", "--aout=" + VideoVlc::audioOutput()}};
    dialogs::QtDialogs dialogs;
};

BackgroundMusicPlayer::BackgroundMusicPlayer(QWidget* parent)
    : BackgroundMusicPlayer(std::make_unique<Defaults>(), parent)
{
}

// The audio and dialogs references are taken while the parameter still owns the defaults. Moving
// the pointer afterwards leaves the objects at their addresses, so the references stay valid.
BackgroundMusicPlayer::BackgroundMusicPlayer(std::unique_ptr<Defaults> defaults, QWidget* parent)
    : BackgroundMusicPlayer(defaults->audio, SystemClock::instance(), defaults->dialogs, parent)
{
    defaults_ = std::move(defaults);
}

BackgroundMusicPlayer::BackgroundMusicPlayer(mci::IMciAudio& audio, const IClock& clock, dialogs::IDialogs& dialogs,
                                             QWidget* parent)
    : QWidget(parent), audio_(audio), dialogs_(dialogs), pollTimer_(new ClockTimer(clock, this))
{
    connect(pollTimer_, &ClockTimer::timeout, this, &BackgroundMusicPlayer::pollTick);
}

// The defaults are a member and outlive this body, so the devices can still be closed here. The
// timer is stopped again because stop() returns early when there is no device or when it fails.
BackgroundMusicPlayer::~BackgroundMusicPlayer()
{
    stop();
    if (auxDevice_ != mci::kNoDevice)
        closeAux();
    pollTimer_->stop();
}

int BackgroundMusicPlayer::play(const void* callback, const QString& path, unsigned volume)
{
    if (playDevice_ != mci::kNoDevice) {
        stop();
        if (auxDevice_ != mci::kNoDevice)
            closeAux();
    }
    const bool auxStillOpen = auxDevice_ != mci::kNoDevice;
    int result = 0;
    if (!auxStillOpen) {
        mci::DeviceId id = mci::kNoDevice;
        result = audio_.openAuxDevice(id);
        if (result == 0)
            auxDevice_ = id;
    }
    // An auxiliary device still open here was either left without a play device or could not be
    // closed. No second one is opened: the user is warned and the caller gets -1.
    if (auxStillOpen || result != 0) {
        dialogs_.warning(nullptr, QCoreApplication::translate("QObject", "warning"),
                         QCoreApplication::translate("QObject", "Open failed!The music cannot be played normally!"));
        return auxStillOpen ? -1 : result;
    }
    // A volume above 1000 is not clamped; the device simply keeps the volume it has.
    if (volume <= kMaxVolume)
        audio_.setVolume(auxDevice_, volume);
    result = openAndPlay(callback, path);
    // Only these two error codes earn a second attempt. Other errors return at once, with the
    // auxiliary device left open.
    if (result != mci::kErrInternal && result != mci::kErrUnsupportedFunction)
        return result;
    result = openAndPlay(callback, path);
    if (result == 0)
        return 0;
    stop();
    if (auxDevice_ != mci::kNoDevice)
        closeAux();
    return result;
}

int BackgroundMusicPlayer::openAndPlay(const void* callback, const QString& path)
{
    if (playDevice_ == mci::kNoDevice) {
        mci::DeviceId id = mci::kNoDevice;
        const int result = audio_.openFile(path, id);
        if (result != 0)
            return result;
        playDevice_ = id;
    }
    // No completion notice is asked for: the poll finds the end of the track.
    callbackValue_ = callback;
    const int result = audio_.play(playDevice_);
    // Gives the file's device back when playback cannot start, so that a retry opens the file
    // afresh.
    if (result != 0) {
        stop();
        return result;
    }
    pollTimer_->start(kPollIntervalMs);
    trackPlaying_ = true;
    return 0;
}

// Tries to close first and falls back to stopping. If either works, the device is forgotten and
// polling ends; if both fail, the id and the timer stay as they were.
int BackgroundMusicPlayer::stop()
{
    if (playDevice_ == mci::kNoDevice)
        return 0;
    if (audio_.close(playDevice_) != 0) {
        const int result = audio_.stop(playDevice_);
        if (result != 0)
            return result;
    }
    playDevice_ = mci::kNoDevice;
    pollTimer_->stop();
    trackPlaying_ = false;
    return 0;
}

int BackgroundMusicPlayer::closeAux()
{
    const int result = audio_.close(auxDevice_);
    if (result == 0)
        auxDevice_ = mci::kNoDevice;
    return result;
}

int BackgroundMusicPlayer::closeAuxDevice()
{
    return auxDevice_ == mci::kNoDevice ? -1 : closeAux();
}

int BackgroundMusicPlayer::currentMode(int& mode)
{
    mode = 0;
    return audio_.mode(playDevice_, mode);
}

int BackgroundMusicPlayer::togglePause()
{
    if (playDevice_ == mci::kNoDevice)
        return 0;
    int mode = 0;
    currentMode(mode);
    if (mode == mci::kModePause)
        return audio_.resume(playDevice_);
    if (mode == mci::kModePlay)
        return audio_.pause(playDevice_);
    return 0;
}

bool BackgroundMusicPlayer::trackPaused()
{
    if (playDevice_ == mci::kNoDevice)
        return false;
    int mode = 0;
    currentMode(mode);
    return mode == mci::kModePause;
}

// Starts nothing by itself. The index is set to 0 on the understanding that the caller plays the
// first file, so the poll's first step goes to index 1.
void BackgroundMusicPlayer::setMusicList(const QStringList& paths)
{
    stop();
    if (auxDevice_ != mci::kNoDevice)
        closeAux();
    musicList_ = paths;
    musicIndex_ = 0;
}

void BackgroundMusicPlayer::pollTick()
{
    if (playDevice_ == mci::kNoDevice)
        return;
    int mode = 0;
    currentMode(mode);
    // A paused track does not report stop mode, so it is not skipped. The empty test also protects
    // the modulo below from dividing by zero.
    if (mode != mci::kModeStop || musicList_.isEmpty())
        return;
    // Three files run 0, 1, 2, 0; a single file gives (0 + 1) % 1 = 0 and repeats.
    musicIndex_ = (musicIndex_ + 1) % musicList_.size();
    play(callbackValue_, musicList_.at(musicIndex_), 100);
}
