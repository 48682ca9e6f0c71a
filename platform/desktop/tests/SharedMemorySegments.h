#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

#include <cstddef>

// Shared memory segments of the size made by this process, as the kernel lists them
// (removed ones too, while anything has them attached: this process or the X server).
inline int segmentsOfThisProcess(size_t bytes)
{
    QFile list(QStringLiteral("/proc/sysvipc/shm"));
    if (!list.open(QIODevice::ReadOnly))
        return -1;
    int found = 0;
    // key shmid perms size cpid ...
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 4 && fields[3].toULongLong() == bytes && fields[4].toLongLong() == getpid())
            ++found;
    }
    return found;
}
