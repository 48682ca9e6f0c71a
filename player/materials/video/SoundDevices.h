#pragma once

#include <QByteArray>
#include <QString>

// Whether the machine has a sound device that libvlc's audio outputs could open:
// a sound card the kernel lists, or a PulseAudio server (PipeWire's stands in for
// one) named by PULSE_SERVER or listening in the user's runtime folder. Without
// either, every output libvlc tries fails, and the sound library of the cards
// writes hundreds of lines of its own while it looks.
namespace SoundDevices {

// The places looked at, the system's own by default (tests give their own).
struct Places {
    QString cardList = QStringLiteral("/proc/asound/cards");
    QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QByteArray pulseServer = qgetenv("PULSE_SERVER");
};

bool anyPresent(const Places& places = Places());

} // namespace SoundDevices
