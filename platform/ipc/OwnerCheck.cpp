/*
 * Judges by file status whether this process's effective user may use or remove a named file.
 * isOwnPrivatePath looks at the path itself and hands the result to isOwnPrivate, which checks
 * kind, then owner, then mode, so error tells the first mismatch. isAbsentOrOwn asks for the owner
 * alone.
 */
#include "OwnerCheck.h"

#include "UserName.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace ipc {

namespace {

std::string octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode));
    return text;
}

std::string foreignOwner(const struct stat& st, const std::string& what)
{
    return what + " belongs to user " + userName(st.st_uid) + ", not to this user";
}

} // namespace

bool isOwnPrivate(const struct stat& st, mode_t kind, mode_t mode, const std::string& what, std::string& error)
{
    if ((st.st_mode & S_IFMT) != kind) {
        error = what + (kind == S_IFDIR ? " is not a folder" : " is not a plain file");
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        error = foreignOwner(st, what);
        return false;
    }
    // The match is exact and takes in the setuid, setgid and sticky bits: against 0700, both 0755
    // and 01700 fail.
    if ((st.st_mode & 07777) != mode) {
        error = what + " has mode " + octal(st.st_mode & 07777) + ", not " + octal(mode);
        return false;
    }
    return true;
}

bool isOwnPrivatePath(const std::string& path, mode_t kind, mode_t mode, const std::string& what, std::string& error)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = "cannot check " + what + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        error = what + " is a symbolic link";
        return false;
    }
    return isOwnPrivate(st, kind, mode, what, error);
}

bool isAbsentOrOwn(const std::string& path, const std::string& what, std::string* error)
{
    struct stat st {};
    // A failure other than ENOENT leaves the owner unknown, so the answer is false and error stays
    // as it was.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (st.st_uid == ::geteuid())
        return true;
    if (error)
        *error = foreignOwner(st, what);
    return false;
}

} // namespace ipc
