#pragma once

#include <string>

namespace ipc {

// The per-user folder for lock files and sockets: $XDG_RUNTIME_DIR, or
// /tmp/orvexa-<uid>/ when that is not set. Always ends with '/'. Empty when the
// fallback folder cannot be had safely; error (when given) then says why.
std::string runtimeDirectory(std::string* error = nullptr);

// The fallback folder "orvexa-<uid>" under parent (which ends with '/'), made with
// user-only access when missing. Anybody may create names in /tmp, so whatever
// stands there is used only when it is a real folder (no symbolic link) of this
// user with mode 0700: another user's folder could hold our locks, or lead our
// files elsewhere. Empty, with error set, otherwise.
std::string fallbackRuntimeDirectory(const std::string& parent, std::string& error);

// True when name can become a file or kernel-object name as it stands: 1 to 250
// characters of letters, digits, '_', '-' and '.', not starting with '.'.
bool isSafeName(const std::string& name);

// What shm_open and sem_open take for a safe name.
std::string posixObjectName(const std::string& name);

} // namespace ipc
