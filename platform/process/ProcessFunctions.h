#pragma once

#include <QString>
#include <QStringList>

namespace process {

// The absolute path of one of our programs, in the folder of the running
// executable, under its deliverable name; a trailing ".exe" in the name is dropped.
// Programs are never looked up on the search path or in the working folder.
QString programPath(const QString& programName);

// Starts one of our programs (programPath) on its own, not waiting for it and not
// ending with the caller. False when it cannot be started, which is logged with
// the program's path.
bool startDetached(const QString& programName, const QStringList& arguments);

// Ends the first running process, in process-list order (ascending pid), that runs
// the program programName (a trailing ".exe" dropped) from folder. Only processes
// of the same user count, so the player never ends a same-named program that is
// not its own. False for an empty name or when none ends.
bool killProgramIn(const QString& folder, const QString& programName);

// killProgramIn for the folder of the running executable.
bool killProcessByName(const QString& programName);

// Runs the prerequisite checker "KitInspector" beside the executable and waits,
// without a time limit, until it ends. The caller's timers and sockets are served
// meanwhile (the player tells the checker its language), in an event loop of the
// wait's own: call it before any window of the caller is shown. When the checker
// cannot be started that is logged with its path, and nothing else happens.
void runCheckerAndWait();

} // namespace process
