#pragma once

#include <cstddef>
#include <string>

namespace ipc {

// Where a user's runtime folder may lie, in the order they are tried.
struct RuntimePlaces {
    // The session's own folder ($XDG_RUNTIME_DIR); empty when there is none.
    std::string session;
    // The folder every local user may create names in, ending with '/'.
    std::string shared = "/tmp/";
    // The user's cache folder ($XDG_CACHE_HOME, or ~/.cache), ending with '/'; made
    // with user-only access when missing.
    std::string cache;

    // The places of this process's user and environment.
    static RuntimePlaces ofThisUser();
};

// The longest name of a local socket in the runtime folder.
constexpr size_t kMostSocketNameLength = 32;
// The longest runtime folder (with its '/') that still holds a socket of every
// such name: a socket's path must fit the 108 bytes of sun_path with its NUL.
constexpr size_t kMostRuntimeFolderLength = 107 - kMostSocketNameLength;

// The per-user folder for lock files and sockets, always ending with '/':
// $XDG_RUNTIME_DIR when it is a real folder of this user with mode 0700 (another
// user's, left by su, or one open to others gives way); else "orvexa-<uid>" in the
// shared /tmp when it is safe, or in the user's cache folder when another user
// took that name (a cache folder made so once is kept, so that every program of
// the user finds the same one). A folder longer than kMostRuntimeFolderLength could hold no socket
// and gives way to the next. Empty when no safe folder can be had; error (when
// given) then says why.
std::string runtimeDirectory(std::string* error = nullptr);
std::string runtimeDirectoryAmong(const RuntimePlaces& places, std::string* error = nullptr);

// The fallback folder "orvexa-<uid>" under parent (which ends with '/'), made with
// user-only access when missing. Anybody may create names in /tmp, so whatever
// stands there is used only when it is a real folder (no symbolic link) of this
// user with mode 0700: another user's folder could hold our locks, or lead our
// files elsewhere. Empty, with error set, otherwise, and when it would be too long
// for a socket (then nothing is made).
std::string fallbackRuntimeDirectory(const std::string& parent, std::string& error);

// True when name can become a file or kernel-object name as it stands: 1 to 250
// characters of letters, digits, '_', '-' and '.', not starting with '.'.
bool isSafeName(const std::string& name);

// What shm_open and sem_open take for a safe name.
std::string posixObjectName(const std::string& name);

} // namespace ipc
