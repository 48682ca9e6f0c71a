#pragma once

#include "ProcessEntry.h"

#include <QVector>

#include <optional>

namespace process {

// The live processes of the current user, read from /proc. A process counts only
// while its real and effective user are ours and it has not exited: one that
// has ended but is not yet reaped by its parent (a zombie) is not listed, nor is
// one whose program the kernel no longer shows.
class ProcessTable {
public:
    // Every such process of this session whose executable file name is exactly
    // executableName (no folder, compared case-sensitively); none for an empty
    // name. A process is of this session when it holds open a file of this
    // process's runtime folder (each of our programs holds its presence lock or its
    // ends log there): another desktop session, with a runtime folder of its own,
    // is never counted.
    static QVector<ProcessEntry> findByName(const QString& executableName);

    // The process pid, when it is such a process.
    static std::optional<ProcessEntry> entryFor(qint64 pid);

    // Whether the process pid holds open a file of this process's runtime folder,
    // as findByName asks.
    static bool isOfThisSession(qint64 pid);

    // What anybody may read of the process pid: its arguments, and its program's
    // path only where its /proc entries are open to this user (empty otherwise).
    static ProcessEntry describe(qint64 pid);

    // The kernel's name of the process pid (its "Name:" in /proc/<pid>/status);
    // empty when it cannot be read. Readable also where its other entries are
    // closed to us.
    static QString kernelName(qint64 pid);
    // The kernel's name of a process that runs executableName: the name cut to the
    // 15 bytes the kernel keeps.
    static QString kernelNameFor(const QString& executableName);

    // Whether the process pid runs the very file that path leads to (through
    // symbolic links), whatever either of them is named.
    static bool runsFile(qint64 pid, const QString& path);

    // The live processes of the current user named executableName (as far as the
    // kernel keeps a name: 15 bytes) that cannot be checked: the kernel closes their
    // program and open files to their own user, as it does for a program given a
    // capability (setcap). findByName never lists them, since neither their program
    // nor their session can be told.
    static QVector<qint64> uncheckedByName(const QString& executableName);

    // The executable path without the " (deleted)" the kernel adds when the file
    // was replaced while it runs.
    static QString programPath(const ProcessEntry& entry);
    // The name findByName compares: the file name of programPath.
    static QString executableName(const ProcessEntry& entry);
};

} // namespace process
