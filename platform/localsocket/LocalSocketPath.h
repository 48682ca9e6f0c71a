#pragma once

#include <QString>

namespace localsocket {

// The socket file that stands for the named local socket name: name inside the
// per-user runtime folder (the folder of the presence locks). Empty when name is
// not a plain file name, so no name can point outside that folder, or is longer
// than ipc::kMostSocketNameLength, and when there is no safe runtime folder: never
// a name in the working folder, nor a path too long for a socket.
QString localSocketPath(const QString& name);

} // namespace localsocket
