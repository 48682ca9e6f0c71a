#pragma once

#include "IProcessControl.h"

namespace process {

class ProcessHandle;

// The machine's processes: QProcess::startDetached and /proc. Finding says once in
// the log each process of the name it could not check (ProcessTable::uncheckedByName),
// which it leaves out. Ending holds the
// process by a pidfd from before its user, program and session are checked until
// its last signal, so a pid that was reused by another program, or by the same
// program of another session, between finding and ending is never signalled.
class SystemProcessControl final : public IProcessControl {
public:
    bool startDetached(const QString& absolutePath, const QStringList& arguments) override;
    QVector<ProcessEntry> find(const QString& executableName) override;
    bool end(const ProcessEntry& process, int waitMs, const QString& why) override;

    // end's signals, waits, log lines and ends-log record for a process the caller
    // has already checked; shownAs names it in the log, programName's ends log
    // takes a kill.
    static bool endHeld(const ProcessHandle& process, const QString& shownAs, const QString& programName, int waitMs,
                        const QString& why);
};

} // namespace process
