#pragma once

#include <string>
#include <sys/stat.h>

namespace ipc {

// Named objects and the runtime folder live in places every local user can
// write to: another user could make them first, under the names we use, and then
// read or feed what passes through them. They are trusted only when they belong
// to this user and give nobody else access.

// Whether st describes a file of kind (S_IFREG, S_IFDIR) that belongs to this
// user with exactly the permission bits mode. Otherwise error says what, naming
// the owner, e.g. "shared memory X belongs to user nobody (uid 65534)".
bool isOwnPrivate(const struct stat& st, mode_t kind, mode_t mode, const std::string& what, std::string& error);

// The same for the file at path, not following a symbolic link (which is refused).
bool isOwnPrivatePath(const std::string& path, mode_t kind, mode_t mode, const std::string& what, std::string& error);

// Whether the name at path may be removed by this user: nothing stands there, or
// it belongs to this user. In the sticky folders of named objects root could
// remove another user's object too; it must not, the error names its owner.
bool isAbsentOrOwn(const std::string& path, const std::string& what, std::string* error);

} // namespace ipc
