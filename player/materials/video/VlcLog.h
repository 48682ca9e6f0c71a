#pragma once

#include <QLoggingCategory>

struct libvlc_instance_t;

Q_DECLARE_LOGGING_CATEGORY(lcVlc)

// libvlc's own messages go to the program's log under the category "orvexa.vlc",
// never straight to standard error: its errors as information, the rest as debug
// messages, both left out unless a logging rule asks for them
// ("orvexa.vlc.info=true"), since libvlc says much at every play that a player
// running all day must not repeat; what fails a play the material says itself.
// What the category says by default (a warning) is silenced with "orvexa.vlc=false".
//
// A decoder that could get no audio output means the machine has no sound device
// libvlc can use: that is said once, and from then on videos play their pictures
// without sound (noAudioOutput), instead of libvlc trying every device again for
// each block of sound (and the sound libraries writing their own complaints).
namespace VlcLog {

// Sends the instance's messages to the program's log.
void route(libvlc_instance_t* instance);
// No audio output could be opened since the program started.
bool noAudioOutput();
// No audio output can be opened from now on (the machine has no sound device): said once.
void takeNoAudioOutput();
// Handles one message of libvlc (public for the tests): its level, the kind of
// object that sent it ("audio output", "main input", ...) and its text.
void take(int level, const char* objectKind, const QString& text);

} // namespace VlcLog
