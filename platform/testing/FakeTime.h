#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// libfaketime, which gives a started program a wall clock of the test's own; empty
// when it is not installed.
inline QString fakeTimeLibrary()
{
    const QDir libraries(QStringLiteral("/usr/lib"));
    for (const QString& folder : libraries.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = libraries.filePath(folder + "/faketime/libfaketime.so.1");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}
