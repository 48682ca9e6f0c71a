#include "SystemProcessControl.h"

#include "ProcessTable.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace process {

namespace {

int openPidFd(qint64 pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
}

bool sendKill(int pidFd)
{
    return ::syscall(SYS_pidfd_send_signal, pidFd, SIGKILL, nullptr, 0) == 0;
}

// A pidfd turns readable once its process has exited, reaped or not.
void waitForExit(int pidFd, int waitMs)
{
    pollfd watched{pidFd, POLLIN, 0};
    while (::poll(&watched, 1, waitMs) < 0 && errno == EINTR) {
    }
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

bool SystemProcessControl::end(const ProcessEntry& process, int waitMs)
{
    const int pidFd = openPidFd(process.pid);
    if (pidFd < 0)
        return false;
    // Checked after the pidfd pins the pid, so the check and the kill see one process.
    const bool ended = stillRuns(process) && sendKill(pidFd);
    if (ended)
        waitForExit(pidFd, waitMs);
    ::close(pidFd);
    return ended;
}

} // namespace process
