#pragma once

#include <QStringList>

// The background music of the program being edited. For now it only keeps the
// list of files that the main window's playback control will play.
class BackgroundMusicPlayer {
public:
    void setMusicList(const QStringList& paths) { musicList_ = paths; }
    const QStringList& musicList() const { return musicList_; }

private:
    QStringList musicList_;
};
