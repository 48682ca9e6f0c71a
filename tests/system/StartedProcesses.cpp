#include "StartedProcesses.h"

#include <QDir>
#include <QStringList>

#include <unistd.h>

QList<pid_t> processesStartedHere()
{
    QList<pid_t> started;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (number && pid != getpid())
            started << pid;
    }
    return started;
}
