#pragma once

#include <string>

namespace ipc {

// The per-user folder for lock files and sockets: $XDG_RUNTIME_DIR, or
// /tmp/orvexa-<uid>/ (created with user-only access) when that is not set.
// Always ends with '/'.
std::string runtimeDirectory();

// True when name can become a file or kernel-object name as it stands: 1 to 250
// characters of letters, digits, '_', '-' and '.', not starting with '.'.
bool isSafeName(const std::string& name);

} // namespace ipc
