/*
 * Starts programs detached, finds running ones by name and ends them with SIGTERM, then SIGKILL if
 * they outlast the wait. An entry from find is only a snapshot, so end opens a handle on its pid
 * and compares the process with the entry again before it passes the handle to endHeld. endHeld
 * does no such check, which leaves it to callers that come with a handle of their own. The only
 * state kept between calls is the set of pids already warned about.
 */
#include "SystemProcessControl.h"

#include "ExitLog.h"
#include "ProcessHandle.h"
#include "ProcessTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>

#include <csignal>
#include <set>

namespace process {

namespace {

Q_LOGGING_CATEGORY(lcProcesses, "orvexa.processes")

// Each process once, however often it is looked for (the daemon looks every few seconds).
void sayUnchecked(const QString& executableName)
{
    static QMutex mutex;
    // Shared by all calls and threads, hence the mutex; insert reports false for a pid already
    // said.
    static std::set<qint64> said;
    for (const qint64 pid : ProcessTable::uncheckedByName(executableName)) {
        const QMutexLocker lock(&mutex);
        if (!said.insert(pid).second)
            continue;
        qCWarning(lcProcesses).noquote() << QStringLiteral("process %1 of this user, named %2, could not be checked: "
                                                           "its program and session are closed to this user (as for a "
                                                           "program given a capability); it is left alone")
                                                .arg(pid)
                                                .arg(executableName);
    }
}

// A pid alone proves nothing, as it may have been reused since the entry was made: path and
// session must match too.
bool stillRuns(const ProcessEntry& process)
{
    const std::optional<ProcessEntry> now = ProcessTable::entryFor(process.pid);
    return now && now->executablePath == process.executablePath && ProcessTable::isOfThisSession(process.pid);
}

} // namespace

bool SystemProcessControl::startDetached(const QString& absolutePath, const QStringList& arguments)
{
    const QFileInfo program(absolutePath);
    // A relative path is refused here, since QProcess would look up a bare name in PATH.
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return false;
    return QProcess::startDetached(absolutePath, arguments);
}

QVector<ProcessEntry> SystemProcessControl::find(const QString& executableName)
{
    sayUnchecked(executableName);
    return ProcessTable::findByName(executableName);
}

bool SystemProcessControl::end(const ProcessEntry& process, int waitMs, const QString& why)
{
    const ProcessHandle held(process.pid);
    // Checked once the handle holds the process, and found not ended after the
    // check: what the check read was this process's own, and the signals reach it
    // or none.
    if (!held.isValid() || !stillRuns(process) || held.hasEnded())
        return false;
    return endHeld(held, process.executablePath, ProcessTable::executableName(process), waitMs, why);
}

bool SystemProcessControl::endHeld(const ProcessHandle& process, const QString& shownAs, const QString& programName,
                                   int waitMs, const QString& why)
{
    if (!process.signal(SIGTERM))
        return false;
    const qint64 pid = process.pid();
    qCInfo(lcProcesses).noquote() << "ending process" << pid << shownAs << "(SIGTERM):" << why;
    // waitMs counts for each wait: with 2000, a process may get 2 s after SIGTERM and 2 s more
    // after SIGKILL.
    if (process.waitForEnd(waitMs)) {
        qCInfo(lcProcesses).noquote() << "process" << pid << "ended";
    } else if (process.signal(SIGKILL)) {
        const QString reason = QStringLiteral("killed (SIGKILL) by process %1: it was still there %2 ms after "
                                              "SIGTERM; %3")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(waitMs)
                                   .arg(why);
        qCWarning(lcProcesses).noquote() << "process" << pid << reason;
        // SIGKILL leaves the program no chance to log its own end.
        ExitLog::recordEnd(programName, pid, reason);
        process.waitForEnd(waitMs);
    }
    // True means that SIGTERM was sent, not that the process is gone: the last wait's result is
    // not looked at.
    return true;
}

} // namespace process
