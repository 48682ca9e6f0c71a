#pragma once

#include <QString>

// The computer settings the daemon looks at for the player's sake. Linux has no
// error-dialog switches and no display acceleration key, so the daemon's
// error-dialog class is always "other": nothing is changed at start, and the
// acceleration level it restores at quit has nowhere to go.
namespace SystemSettings {

// The operating system's name: PRETTY_NAME (else NAME) of osReleasePath; empty
// when the file gives none.
QString getOsName(const QString& osReleasePath = QStringLiteral("/etc/os-release"));

} // namespace SystemSettings

// Exported by name from the daemon's executable. Sets the display acceleration
// level and returns the previous one; without a display key to hold it, it
// changes nothing and returns 0.
extern "C" __attribute__((visibility("default"))) int SetAccelerationLevel(int level);
