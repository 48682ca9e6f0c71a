#pragma once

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
    // The editor changed something about this act.
    virtual void actEdited(Act* act) = 0;
    // An act started (true) or stopped (false): the host starts or stops its music.
    virtual int actPlayStateChanged(Act* act, bool started) = 0;
    // A screen's recorder was stopped.
    virtual void recordingStopped() = 0;
    // A timed command is due: open or close the device, load a program, set brightness.
    virtual void runTimedCommand(timingtask_data* task) = 0;
};
