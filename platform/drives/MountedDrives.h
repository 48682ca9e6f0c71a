#pragma once

#include "IDriveList.h"

#include <QByteArray>
#include <QString>

// The mounted file systems whose block device the kernel marks removable.
// A volume that is not ready (no medium) is left out.
class MountedDrives : public IDriveList {
public:
    explicit MountedDrives(QString sysClassBlock = QStringLiteral("/sys/class/block"));

    RemovableDriveList removableDrives() const override;

    // Whether the device node (e.g. "/dev/sdb1") is removable: its own "removable"
    // flag in sysfs, or for a partition that of the disk it belongs to.
    static bool isRemovableDevice(const QByteArray& device, const QString& sysClassBlock);

private:
    QString m_sysClassBlock;
};
