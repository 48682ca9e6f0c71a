#pragma once

#include <QTime>

// The daemon's copy of the player's start settings: the fields it acts on. The
// names are the player's own setting names.
struct StartSettings {
    bool AutoStart = false; // neither the file nor a record set it yet: off
    bool USBPlay = false;
    bool OnTimeReStart = false;
    bool OnTimeStart = false;
    bool OnTimeExit = false;
    QTime RestartTime{0, 0, 0};
    QTime StartTime{2, 0, 0};
    QTime ExitTime{0, 0, 0};
    bool CrashAutoStart = false;

    // Back to the defaults; AutoStart keeps its value.
    void resetKeepingAutoStart() { *this = StartSettings{AutoStart}; }
};
