#include "SystemProcessControl.h"

#include "ExitLog.h"
#include "ProcessHandle.h"
#include "ProcessTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <csignal>

namespace process {

namespace {

Q_LOGGING_CATEGORY(lcProcesses, "orvexa.processes")

bool stillRuns(const ProcessEntry& process)
{
    const std::optional<ProcessEntry> now = ProcessTable::entryFor(process.pid);
    return now && now->executablePath == process.executablePath && ProcessTable::isOfThisSession(process.pid);
}

} // namespace

bool SystemProcessControl::startDetached(const QString& absolutePath, const QStringList& arguments)
{
    const QFileInfo program(absolutePath);
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return false;
    return QProcess::startDetached(absolutePath, arguments);
}

QVector<ProcessEntry> SystemProcessControl::find(const QString& executableName)
{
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
    if (process.waitForEnd(waitMs)) {
        qCInfo(lcProcesses).noquote() << "process" << pid << "ended";
    } else if (process.signal(SIGKILL)) {
        const QString reason = QStringLiteral("killed (SIGKILL) by process %1: it was still there %2 ms after "
                                              "SIGTERM; %3")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(waitMs)
                                   .arg(why);
        qCWarning(lcProcesses).noquote() << "process" << pid << reason;
        ExitLog::recordEnd(programName, pid, reason);
        process.waitForEnd(waitMs);
    }
    return true;
}

} // namespace process
