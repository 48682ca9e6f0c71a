#include "StartedProcesses.h"

#include <QDir>
#include <QStringList>

#include <csignal>
#include <unistd.h>

void killProcessesStartedHere(pid_t spared)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (number && pid != getpid() && pid != spared)
            ::kill(pid, SIGKILL);
    }
}
