/*
 * Keeps folder paths in insertion order, without duplicates, and reads the volume sizes afresh
 * whenever the list is asked for.
 */
#include "FolderDrives.h"

#include <QStorageInfo>

void FolderDrives::insert(const QString& folder)
{
    if (!m_folders.contains(folder))
        m_folders.append(folder);
}

void FolderDrives::remove(const QString& folder)
{
    m_folders.removeAll(folder);
}

RemovableDriveList FolderDrives::removableDrives() const
{
    RemovableDriveList drives;
    for (const QString& folder : m_folders) {
        const QStorageInfo volume(folder);
        drives.append({folder, volume.bytesTotal(), volume.bytesAvailable()});
    }
    return drives;
}
