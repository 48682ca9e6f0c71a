#pragma once

#include <QString>

// Housekeeping of the folders that the table editor renders its pictures into.
// Only the files directly in a folder are touched; sub-folders are left alone.

// Deletes the files of path that are not hidden, ignoring failures; false when
// the folder does not exist.
bool deleteFolderFiles(const QString& path);

// True when the folder exists or was made; makes one level only.
bool makeFolder(const QString& path);

// Deletes every file of path, hidden ones too, then the folder itself. True when
// the folder did not exist or is gone; false as soon as a file cannot be deleted
// or when the folder still holds a sub-folder.
bool removeFolder(const QString& path);
