#pragma once

#include "ProcessEntry.h"

#include <QStringList>
#include <QVector>

namespace process {

// Starting, finding and ending programs. Programs are started only by absolute
// path (never looked up on a search path) and found and ended only among the
// running processes of the same user, by exact executable file name. Tests put
// a fake in its place.
class IProcessControl {
public:
    virtual ~IProcessControl() = default;

    // Starts the program detached: it is not our child and outlives us. False when
    // absolutePath is not an absolute path to an executable file or the start fails.
    virtual bool startDetached(const QString& absolutePath, const QStringList& arguments) = 0;

    // The running processes of the same user whose executable file name is exactly
    // executableName.
    virtual QVector<ProcessEntry> find(const QString& executableName) = 0;

    // Kills the process when its pid still runs the same program, then waits up to
    // waitMs for it to be gone. False when it was gone, replaced or could not be
    // signalled.
    virtual bool end(const ProcessEntry& process, int waitMs) = 0;
};

} // namespace process
