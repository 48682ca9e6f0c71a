#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A removable drive with a medium in it. Without drive letters a drive is known
// by its mount point, which is also its name.
struct RemovableDrive {
    QString path;
    qint64 totalBytes = 0;
    qint64 freeBytes = 0;
};

Q_DECLARE_METATYPE(RemovableDrive)

using RemovableDriveList = QList<RemovableDrive>;
