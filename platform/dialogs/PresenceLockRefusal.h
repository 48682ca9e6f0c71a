#pragma once

#include "IDialogs.h"

#include <QString>
#include <QStringList>

namespace ipc {
class LockFile;
}

namespace dialogs {

// Ends the start of a program whose presence lock was refused, and gives its exit
// code: 0 when another copy holds the lock, which a second copy leaves quietly;
// otherwise the lock could not be had at all (no safe runtime folder: another user
// took the shared one and none of the user's own could be made), and why is logged
// and told the user before the program leaves with 1. The refusal comes before the
// program has set up its language: translations names the translation files (.qm)
// of the language it would start in, installed while the user is told. Either way
// the program's ends log says why it leaves. A quit signal while the user is told
// closes the box, and the program leaves with 0 as by its own quit; the program's
// QuitSignals must not exist yet (they are held back until then).
int leaveWithoutPresenceLock(const ipc::LockFile& lock, const QString& program, IDialogs& dialogs,
                             const QStringList& translations = {});

} // namespace dialogs
