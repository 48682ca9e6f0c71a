#pragma once

#include "ProcessEntry.h"

#include <QStringList>
#include <QVector>

namespace process {

// Starting, finding and ending programs. Programs are started only by absolute
// path (never looked up on a search path) and found and ended only among the
// running processes of the same user and session, by exact executable file name.
// Tests put a fake in its place.
class IProcessControl {
public:
    virtual ~IProcessControl() = default;

    // Starts the program detached: it is not our child and outlives us. False when
    // absolutePath is not an absolute path to an executable file or the start fails.
    virtual bool startDetached(const QString& absolutePath, const QStringList& arguments) = 0;

    // The running processes of the same user and session whose executable file
    // name is exactly executableName.
    virtual QVector<ProcessEntry> find(const QString& executableName) = 0;

    // Ends the process when its pid still runs the same program, gracefully: asks
    // it to quit (SIGTERM), waits up to waitMs, then kills it (SIGKILL) and waits up
    // to waitMs again for it to be gone. Which process and why (a sentence) is
    // logged, and a kill is recorded in the program's own ends log. False when it
    // was gone, replaced or could not be signalled.
    virtual bool end(const ProcessEntry& process, int waitMs, const QString& why) = 0;
};

} // namespace process
