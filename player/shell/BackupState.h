#pragma once

#include <QMetaType>

// State and result of the copy jobs: the USB export, the backup into a folder
// and the recording copy.
enum BACKUP_STATE : int {
    BackupRunning = 0,     // no file copied yet
    BackupCopyFailed = 1,  // the last file copy failed
    BackupNoSpace = 2,     // a file is larger than the free space
    BackupSucceeded = 4,   // the last file copy succeeded
    BackupCancelled = 5,   // cancelled or failed
};

Q_DECLARE_METATYPE(BACKUP_STATE)
