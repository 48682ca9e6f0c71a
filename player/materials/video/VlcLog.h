#pragma once

#include <QLoggingCategory>

struct libvlc_instance_t;

Q_DECLARE_LOGGING_CATEGORY(lcVlc)

// libvlc's own messages go to the program's log under the category "orvexa.vlc"
// (its errors as warnings, the rest as debug messages, which the log leaves out
// unless asked), never straight to standard error: a user silences them with the
// logging rule "orvexa.vlc=false".
//
// An audio output libvlc could not open means the machine has no sound device it
// can use: that is said once, and from then on videos play their pictures without
// sound (noAudioOutput), instead of libvlc trying a device again for every play.
namespace VlcLog {

// Sends the instance's messages to the program's log.
void route(libvlc_instance_t* instance);
// No audio output could be opened since the program started.
bool noAudioOutput();
// Handles one message of libvlc (public for the tests): its level, the kind of
// object that sent it ("audio output", "main input", ...) and its text.
void take(int level, const char* objectKind, const QString& text);

} // namespace VlcLog
