#pragma once

#include "overlay/PPTPlaySettings.h"

class QString;
struct PPTFile;

// What the PowerPoint window asks of the player of shows: a list of files kept in
// step with the window's own, and a show of one of them. GUI thread only.
class IPPTPlayer {
public:
    virtual ~IPPTPlayer() = default;

    virtual PPTFile* addFile(const QString& path) = 0;
    // False for null or a file not in the list.
    virtual bool removeFile(PPTFile* file) = 0;
    virtual int play(int index, const PPTPlaySettings* settings) = 0;
    virtual void stop() = 0;
    // One step of automatic advance; false when the host's slide timer should stop.
    virtual bool onSlideTimer() = 0;
};
