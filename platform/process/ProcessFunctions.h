#pragma once

#include "ProcessEntry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace process {

class ProcessHandle;

// The absolute path of one of our programs, in the folder of the running
// executable, under its deliverable name; a trailing ".exe" in the name is dropped.
// Programs are never looked up on the search path or in the working folder.
QString programPath(const QString& programName);

// Starts one of our programs (programPath) on its own, not waiting for it and not
// ending with the caller. False when it cannot be started, which is logged with
// the program's path.
bool startDetached(const QString& programName, const QStringList& arguments);

// Whether a found process is to be ended; it may log why not.
using EndChoice = std::function<bool(const ProcessEntry&)>;

// How long ending a process waits for it to quit before it is killed, unless told.
constexpr int kEndWaitMs = 5000;

// Ends (IProcessControl::end: SIGTERM, patienceMs of waiting, SIGKILL; logged with why) the
// first process, in process-list order (ascending pid), that runs the program
// programName (a trailing ".exe" dropped) from folder, also when that file was
// replaced since it started, and that choose accepts (every one when it is empty).
// Only processes of the same user and session count, so the player never ends a
// same-named program that is not its own, nor one of another desktop session. A
// process of the user by that name whose program and session cannot be checked is
// left alone, said in the log (SystemProcessControl::find). False for an empty
// name or when none ends.
bool endProgramIn(const QString& folder, const QString& programName, const QString& why,
                  const EndChoice& choose = {}, int patienceMs = kEndWaitMs);

// The process of programName (a trailing ".exe" dropped) this program knows by its
// link: the peer of a local socket of this session, held since it connected. Its
// /proc entries are not needed, so one they are closed for (a program with a
// capability) counts all the same. Its entry, as read while it still ran, when it
// runs programName and choose accepts it (every one when it is empty): its file,
// where readable, has that name or is the very file programPath(programName) leads
// to; otherwise the kernel's name of the process must say so. choose sees its
// arguments, and its path where readable. Nothing when it has ended, runs another
// program (which the log says, with what was read and otherwise: what becomes of
// it) or choose refuses it.
std::optional<ProcessEntry> linkedProgram(const ProcessHandle& peer, const QString& programName,
                                          const EndChoice& choose, const QString& otherwise);

// Ends, as endProgramIn does, the process of programName this program knows by its
// link (linkedProgram), after graceMs of waiting for it to end by itself. False
// when it has ended (by then), runs another program or choose refuses it.
bool endLinkedProgram(const ProcessHandle& peer, const QString& programName, const QString& why,
                      const EndChoice& choose = {}, int patienceMs = kEndWaitMs, int graceMs = 0);

// endProgramIn for the folder of the running executable.
bool endProgram(const QString& programName, const QString& why, const EndChoice& choose = {},
                int patienceMs = kEndWaitMs);

// The argument that starts the configuration program as the player's service,
// without a window of its own.
QString serviceArgument();

// Whether a process of the configuration program runs as the player's service;
// otherwise the user opened it, with its window.
bool runsAsService(const ProcessEntry& configurator);

// Runs the prerequisite checker "KitInspector" beside the executable and waits,
// without a time limit, until it ends. The caller's timers and sockets are served
// meanwhile (the player tells the checker its language), in an event loop of the
// wait's own: call it before any window of the caller is shown. When the checker
// cannot be started that is logged with its path, and nothing else happens.
void runCheckerAndWait();

} // namespace process
