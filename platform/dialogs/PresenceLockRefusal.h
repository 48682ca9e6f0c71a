#pragma once

#include "IDialogs.h"

#include <QString>

namespace ipc {
class LockFile;
}

namespace dialogs {

// Ends the start of a program whose presence lock was refused, and gives its exit
// code: 0 when another copy holds the lock, which a second copy leaves quietly;
// otherwise the lock could not be had at all (no safe runtime folder: another user
// took the shared one and none of the user's own could be made), and why is logged
// and told the user before the program leaves with 1.
int leaveWithoutPresenceLock(const ipc::LockFile& lock, const QString& program, IDialogs& dialogs);

} // namespace dialogs
