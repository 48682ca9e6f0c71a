#pragma once

#include <QString>

// The daemon's start with the user's desktop session: an autostart desktop entry
// "$XDG_CONFIG_HOME/autostart/<program name>.desktop" per user, rewritten at every
// start so that it always names the program where it now lies.
namespace AutoStartEntry {

// Writes the entry for the executable at executablePath (temporary file, then
// rename); false when the path cannot be written into an entry or the write fails,
// error, when given, saying why.
bool registerAutoRun(const QString& executablePath, QString* error = nullptr);

// The entry's Exec value that runs executablePath with no arguments: quoted and
// escaped by the desktop-entry rules; empty for a path with control characters.
QString execValue(const QString& executablePath);

// Where the entry for executablePath lies.
QString entryPath(const QString& executablePath);

} // namespace AutoStartEntry
