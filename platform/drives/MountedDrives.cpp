#include "MountedDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The "removable" flag in one sysfs block folder; absent reads as not removable.
bool flagSet(const QString& blockFolder)
{
    QFile flag(blockFolder + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

} // namespace

MountedDrives::MountedDrives(QString sysClassBlock)
    : m_sysClassBlock(std::move(sysClassBlock))
{
}

bool MountedDrives::isRemovableDevice(const QByteArray& device, const QString& sysClassBlock)
{
    if (!device.startsWith("/dev/"))
        return false;
    // A node named through a link (e.g. "/dev/disk/by-label/…") is known to sysfs by its target's name.
    const QString node = QString::fromLocal8Bit(device);
    const QString resolved = QFileInfo(node).canonicalFilePath();
    const QString name = (resolved.isEmpty() ? node : resolved).section(QLatin1Char('/'), -1);
    // The entry is a link into the device tree, where a partition's folder lies inside its disk's.
    const QString folder = QFileInfo(sysClassBlock + QLatin1Char('/') + name).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    return flagSet(folder) || (QFile::exists(folder + QStringLiteral("/partition")) && flagSet(folder + QStringLiteral("/..")));
}

RemovableDriveList MountedDrives::removableDrives() const
{
    RemovableDriveList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !isRemovableDevice(volume.device(), m_sysClassBlock))
            continue;
        drives.append({volume.rootPath(), volume.bytesTotal(), volume.bytesAvailable()});
    }
    return drives;
}
