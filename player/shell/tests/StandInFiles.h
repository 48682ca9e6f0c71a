#pragma once

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

// Where the stand-ins of the companion programs leave what the tests read: files
// named after the program in the runtime folder, which each test has to itself.
namespace StandInFiles {

inline QString base(const char* program)
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + QLatin1String(program);
}

// "<program>.pid", written whole and then put in place, so a reader never sees part of it.
inline bool writePid(const char* program)
{
    QSaveFile pidFile(base(program) + QStringLiteral(".pid"));
    if (!pidFile.open(QIODevice::WriteOnly))
        return false;
    pidFile.write(QByteArray::number(QCoreApplication::applicationPid()));
    return pidFile.commit();
}

} // namespace StandInFiles
