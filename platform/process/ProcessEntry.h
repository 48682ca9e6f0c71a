#pragma once

#include <QString>
#include <QStringList>

namespace process {

// One running process as the process list shows it.
struct ProcessEntry {
    qint64 pid = 0;
    QString executablePath; // the program's absolute path, as the kernel reports it
    QStringList arguments;  // what it was started with, after its name
};

} // namespace process
