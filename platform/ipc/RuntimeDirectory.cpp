#include "RuntimeDirectory.h"

#include "OwnerCheck.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

std::string runtimeDirectory(std::string* error)
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (xdg && *xdg && ::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) {
        std::string dir(xdg);
        if (dir.back() != '/')
            dir += '/';
        return dir;
    }
    std::string why;
    std::string dir = fallbackRuntimeDirectory("/tmp/", why);
    if (error)
        *error = why;
    return dir;
}

std::string fallbackRuntimeDirectory(const std::string& parent, std::string& error)
{
    const std::string dir = parent + "orvexa-" + std::to_string(::getuid());
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create runtime folder " + dir + ": " + std::strerror(errno);
        return {};
    }
    if (!isOwnPrivatePath(dir, S_IFDIR, 0700, "runtime folder " + dir, error))
        return {};
    return dir + "/";
}

bool isSafeName(const std::string& name)
{
    if (name.empty() || name.size() > 250 || name.front() == '.')
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

std::string posixObjectName(const std::string& name)
{
    return "/" + name;
}

} // namespace ipc
