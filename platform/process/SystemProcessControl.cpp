#include "SystemProcessControl.h"

#include "ExitLog.h"
#include "ProcessTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace process {

namespace {

Q_LOGGING_CATEGORY(lcProcesses, "orvexa.processes")

int openPidFd(qint64 pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
}

bool sendSignal(int pidFd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0) == 0;
}

// A pidfd turns readable once its process has exited, reaped or not.
bool waitForExit(int pidFd, int waitMs)
{
    pollfd watched{pidFd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&watched, 1, waitMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

bool stillRuns(const ProcessEntry& process)
{
    const std::optional<ProcessEntry> now = ProcessTable::entryFor(process.pid);
    return now && now->executablePath == process.executablePath;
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
    const int pidFd = openPidFd(process.pid);
    if (pidFd < 0)
        return false;
    // Checked after the pidfd pins the pid, so the check and the signals see one process.
    const bool asked = stillRuns(process) && sendSignal(pidFd, SIGTERM);
    if (asked) {
        qCInfo(lcProcesses).noquote() << "ending process" << process.pid << process.executablePath
                                      << "(SIGTERM):" << why;
        if (waitForExit(pidFd, waitMs)) {
            qCInfo(lcProcesses).noquote() << "process" << process.pid << "ended";
        } else if (sendSignal(pidFd, SIGKILL)) {
            const QString reason = QStringLiteral("killed (SIGKILL) by process %1: it was still there %2 ms after "
                                                  "SIGTERM; %3")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(waitMs)
                                       .arg(why);
            qCWarning(lcProcesses).noquote() << "process" << process.pid << reason;
            ExitLog::recordEnd(ProcessTable::executableName(process), process.pid, reason);
            waitForExit(pidFd, waitMs);
        }
    }
    ::close(pidFd);
    return asked;
}

} // namespace process
