#pragma once

#include <QString>
#include <QStringList>

// What play control asks of the background music player.
class IBackgroundMusic {
public:
    virtual ~IBackgroundMusic() = default;
    virtual void stop() = 0;
    virtual void closeAuxDevice() = 0;
    // Stops the current track; play goes on from the list's first file.
    virtual void setMusicList(const QStringList& files) = 0;
    // 0 when the file plays.
    virtual int play(const QString& file, int volume) = 0;
    // A track plays (or is paused).
    virtual bool isPlaying() const = 0;
    // The track is paused.
    virtual bool isPaused() const = 0;
    // Pauses a playing track, resumes a paused one.
    virtual void togglePause() = 0;
};
