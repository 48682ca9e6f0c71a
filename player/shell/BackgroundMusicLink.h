#pragma once

#include "IBackgroundMusic.h"

class BackgroundMusicPlayer;

// Play control's side of the program editor's music player: the main window is
// the caller of every track it starts.
class BackgroundMusicLink : public IBackgroundMusic {
public:
    BackgroundMusicLink(BackgroundMusicPlayer& player, const void* caller) : player_(player), caller_(caller) {}

    void stop() override;
    void closeAuxDevice() override;
    void setMusicList(const QStringList& files) override;
    int play(const QString& file, int volume) override;
    bool isPlaying() const override;
    bool isPaused() const override;
    void togglePause() override;

private:
    BackgroundMusicPlayer& player_;
    const void* caller_;
};
