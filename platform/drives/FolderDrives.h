#pragma once

#include "IDriveList.h"

#include <QStringList>

// Folders that stand in for removable drives, for tests: each listed folder is
// a drive with a medium, its sizes those of the file system it lies on.
class FolderDrives : public IDriveList {
public:
    // Appends a drive unless its folder is listed already.
    void insert(const QString& folder);
    void remove(const QString& folder);

    RemovableDriveList removableDrives() const override;

private:
    QStringList m_folders;
};
