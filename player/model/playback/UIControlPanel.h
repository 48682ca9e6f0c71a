#pragma once

#include <QString>

class Act;
class DisplayDevice;
struct timingtask_data;

// The main window as host of the running program. The playback objects reach it
// through the system root; with no host set, nothing is notified.
class UIControlPanel {
public:
    virtual ~UIControlPanel() = default;
    // Loading a program file created this screen: the host gives it its output window.
    virtual void screenCreated(DisplayDevice* screen) = 0;
    // The act that plays on the screen after act, which is over; none: nothing plays
    // until something asks for an act. Called on the engine's thread with the screen's
    // lock held, so it must not wait for another thread. Without a choice of its own
    // the host lets the screen take its next playable act.
    virtual Act* chooseNextAct(DisplayDevice* screen, Act* act);
    // An act started (true) or stopped (false): the host starts or stops its music.
    virtual int actPlayStateChanged(Act* act, bool started) = 0;
    // A screen's recorder was stopped.
    virtual void recordingStopped() = 0;
    // A timed command is due: open or close the device, load a program, set brightness.
    virtual void runTimedCommand(timingtask_data* task) = 0;
    // The play log could not be written into path, for the reason given; its
    // records wait for a later pass. Called on the engine's thread, once for the
    // first of a row of failed passes. A host without a user to tell ignores it.
    virtual void playLogNotWritten(const QString& path, const QString& error);
};
