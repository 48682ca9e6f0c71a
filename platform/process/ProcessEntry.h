#pragma once

#include <QString>

namespace process {

// One running process as the process list shows it.
struct ProcessEntry {
    qint64 pid = 0;
    QString executablePath; // the program's absolute path, as the kernel reports it
};

} // namespace process
