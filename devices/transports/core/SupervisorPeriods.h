#pragma once

class QSettings;
class QString;

// How long a reply supervisor waits, in milliseconds. The defaults are the
// devices' own timing; tests shorten them.
struct SupervisorPeriods {
    int replyMs = 20000;     // for an answer, and between re-sends
    int longWaitMs = 120000; // after an acknowledgement of a long-running command
    int perCardMs = 1000;    // after an acknowledgement of a save: (cards + 2) times this

    // The defaults, with the answer wait from the setting at key when it holds a positive number.
    static SupervisorPeriods fromSettings(QSettings& settings, const QString& replyMsKey);
};
