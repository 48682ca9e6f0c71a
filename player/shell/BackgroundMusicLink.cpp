/*
 * Forwards each call to a player held by reference, which must therefore outlive this object, and
 * adds the stored caller when a track is started.
 */
#include "BackgroundMusicLink.h"

#include "BackgroundMusicPlayer.h"

void BackgroundMusicLink::stop()
{
    player_.stop();
}

void BackgroundMusicLink::closeAuxDevice()
{
    player_.closeAuxDevice();
}

void BackgroundMusicLink::setMusicList(const QStringList& files)
{
    player_.setMusicList(files);
}

// A volume of -1 reaches the player as 4294967295 with a 32-bit unsigned.
int BackgroundMusicLink::play(const QString& file, int volume)
{
    // A negative volume becomes a large unsigned one, which the player leaves alone.
    return player_.play(caller_, file, static_cast<unsigned>(volume));
}

bool BackgroundMusicLink::isPlaying() const
{
    return player_.trackPlaying();
}

bool BackgroundMusicLink::isPaused() const
{
    return player_.trackPaused();
}

void BackgroundMusicLink::togglePause()
{
    player_.togglePause();
}
