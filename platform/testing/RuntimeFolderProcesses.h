#pragma once

#include "WaitUntil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <csignal>
#include <sys/types.h>

// The processes started in a desktop session of a test's own: every one whose
// environment names folder as its runtime folder ($XDG_RUNTIME_DIR), whoever started
// it. A program the test started can start others (a player its companions, the
// daemon a player) that outlive it and that the test never sees.
inline QList<pid_t> processesOfRuntimeFolder(const QString& folder)
{
    const QByteArray entry = "XDG_RUNTIME_DIR=" + QFile::encodeName(folder);
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        bool number = false;
        const pid_t pid = name.toInt(&number);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(name));
        if (number && environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(entry))
            found.append(pid);
    }
    return found;
}

// Kills them all, as a power cut would, and waits until they are gone (zombies,
// whose environment is gone, count as gone); true when none is left in time.
inline bool endProcessesOfRuntimeFolder(const QString& folder)
{
    return waitUntil([&] {
        const QList<pid_t> left = processesOfRuntimeFolder(folder);
        for (const pid_t pid : left)
            ::kill(pid, SIGKILL);
        return left.isEmpty();
    });
}
