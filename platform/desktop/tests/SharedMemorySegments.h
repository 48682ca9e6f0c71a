#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

#include <cstddef>

// Shared memory segments of the size made by this process, as the kernel lists them
// (removed ones too, while anything has them attached: this process or the X server);
// with markedOnly, only those marked for removal, which go with their last user.
inline int segmentsOfThisProcess(size_t bytes, bool markedOnly = false)
{
    QFile list(QStringLiteral("/proc/sysvipc/shm"));
    if (!list.open(QIODevice::ReadOnly))
        return -1;
    constexpr unsigned kMarkedForRemoval = 01000; // SHM_DEST among the permissions
    int found = 0;
    // key shmid perms size cpid ...
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 4 && fields[3].toULongLong() == bytes && fields[4].toLongLong() == getpid()
            && (!markedOnly || (fields[2].toUInt(nullptr, 8) & kMarkedForRemoval)))
            ++found;
    }
    return found;
}
