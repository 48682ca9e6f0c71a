// Stands in for a companion program (the checker, the configuration program):
// writes its pid to "<its own name>.pid" beside itself (whole, then renamed into
// place) and waits until it is ended. As the programs it stands in for, it holds
// its ends log in the runtime folder, which makes it one of the session's; under
// the name of a program that holds a presence lock it holds that lock too, which
// the player asks before it starts one, and a second copy leaves at once.
#include "ExitLog.h"
#include "LockFile.h"

#include <QString>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool holdsPresenceLock(const std::string& name)
{
    return name == "QuenmarV5" || name == "KitInspector";
}

} // namespace

int main()
{
    char self[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    const char* name = std::strrchr(self, '/') + 1;
    process::ExitLog::install(name);
    ipc::LockFile presence(name);
    if (holdsPresenceLock(name) && !presence.tryLock()) {
        process::ExitLog::ending(QStringLiteral("another copy runs"));
        return 0;
    }
    const std::string target = std::string(self) + ".pid";
    const std::string partial = target + ".partial";
    FILE* file = std::fopen(partial.c_str(), "w");
    if (!file)
        return 1;
    std::fputs(std::to_string(::getpid()).c_str(), file);
    std::fclose(file);
    std::rename(partial.c_str(), target.c_str());
    for (;;)
        ::pause();
}
