#include "RuntimeDirectory.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

std::string runtimeDirectory()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (xdg && *xdg && ::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) {
        std::string dir(xdg);
        if (dir.back() != '/')
            dir += '/';
        return dir;
    }
    std::string dir = "/tmp/orvexa-" + std::to_string(::getuid()) + "/";
    ::mkdir(dir.c_str(), 0700);
    return dir;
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

} // namespace ipc
