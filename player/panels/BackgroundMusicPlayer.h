#pragma once

#include "IMciAudio.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class ClockTimer;
class IClock;

namespace dialogs {
class IDialogs;
}

// Plays an act's list of music files one after the other, then from the first
// again. One track plays at a time on a play device of the media control layer,
// after an auxiliary device that carries the volume; a poll once a second finds
// the end of a track and starts the next file. Never shown; GUI thread only.
class BackgroundMusicPlayer : public QWidget {
public:
    static constexpr int kPollIntervalMs = 1000;
    static constexpr unsigned kMaxVolume = 1000;

    // Plays through libvlc with the video material's audio output.
    explicit BackgroundMusicPlayer(QWidget* parent = nullptr);
    BackgroundMusicPlayer(mci::IMciAudio& audio, const IClock& clock, dialogs::IDialogs& dialogs,
                          QWidget* parent = nullptr);
    ~BackgroundMusicPlayer() override;

    // 0 when the track started; else the layer's error code, or -1 when the
    // auxiliary device was still open. The callback value is kept for the list's next tracks.
    int play(const void* callback, const QString& path, unsigned volume);
    // 0, or the error of a stop that failed after a failed close.
    int stop();
    // -1 without an auxiliary device, else the result of closing it.
    int closeAuxDevice();
    // Pauses a playing track, resumes a paused one; 0 when there is nothing to do.
    int togglePause();
    // Stops the track and closes both devices; play then starts the list from its first file.
    void setMusicList(const QStringList& paths);

    const QStringList& musicList() const { return musicList_; }
    int musicIndex() const { return musicIndex_; }
    bool trackPlaying() const { return trackPlaying_; }
    // A track was paused and not resumed since.
    bool trackPaused();
    ClockTimer* pollTimer() const { return pollTimer_; }

private:
    struct Defaults;
    BackgroundMusicPlayer(std::unique_ptr<Defaults> defaults, QWidget* parent);
    int openAndPlay(const void* callback, const QString& path);
    // Closes the auxiliary device; on success it is gone.
    int closeAux();
    int currentMode(int& mode);
    void pollTick();

    std::unique_ptr<Defaults> defaults_;
    mci::IMciAudio& audio_;
    dialogs::IDialogs& dialogs_;
    QStringList musicList_;
    int musicIndex_ = -1;
    ClockTimer* pollTimer_ = nullptr;
    const void* callbackValue_ = nullptr;
    mci::DeviceId auxDevice_ = mci::kNoDevice;
    mci::DeviceId playDevice_ = mci::kNoDevice;
    bool trackPlaying_ = false;
};
