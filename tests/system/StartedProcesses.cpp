/*
 * Finds running processes through /proc and sends them SIGKILL, listing anew until none is left or
 * the wait runs out.
 */
#include "StartedProcesses.h"

#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <csignal>
#include <unistd.h>

namespace {

bool isZombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true; // gone meanwhile
    const QByteArray fields = stat.readAll();
    // The state follows the command's name in parentheses, which may hold blanks.
    const int state = fields.lastIndexOf(") ") + 2;
    // In "7 (a b) Z 1" the last ") " is at 6, so the state is at 8. When none is found, -1 + 2
    // gives 1, which the first check rejects.
    return state > 1 && state < fields.size() && fields[state] == 'Z';
}

QList<pid_t> liveProcessesBut(pid_t spared)
{
    QList<pid_t> live;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (number && pid != getpid() && pid != spared && !isZombie(pid))
            live << pid;
    }
    return live;
}

} // namespace

bool killProcessesStartedHere(pid_t spared)
{
    return waitUntil([spared] {
        const QList<pid_t> live = liveProcessesBut(spared);
        for (pid_t pid : live)
            ::kill(pid, SIGKILL);
        // Judged on the list taken before the kills, so true needs a later pass that finds nobody.
        return live.isEmpty();
    }, kLongWaitMs);
}
