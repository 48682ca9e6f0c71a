// Stands in for a companion program (the checker, the configuration program):
// writes its pid to "<its own name>.pid" beside itself (whole, then renamed into
// place) and waits until it is ended. As the programs it stands in for, it holds
// its ends log in the runtime folder, which makes it one of the session's.
#include "ExitLog.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main()
{
    char self[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    process::ExitLog::install(std::strrchr(self, '/') + 1);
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
