// A program that only waits until it is ended, for the process tests to find
// and end under whatever name they copy it to. It tells its pid on stdout, or,
// when given a path, in that file (written whole, then renamed into place). As
// each of our programs, it holds its ends log in the runtime folder, which makes
// it one of the session's. With "--stubborn" before the path it ignores SIGTERM;
// with "--undumpable" it closes its /proc entries to its own user, as the kernel
// does for a program given a capability.
#include "ExitLog.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* name = std::strrchr(argv[0], '/');
    process::ExitLog::install(name ? name + 1 : argv[0]);
    int next = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        if (std::strcmp(argv[next], "--stubborn") == 0)
            ::signal(SIGTERM, SIG_IGN);
        else if (std::strcmp(argv[next], "--undumpable") == 0)
            ::prctl(PR_SET_DUMPABLE, 0);
    }
    const std::string pid = std::to_string(::getpid());
    if (next < argc) {
        const std::string partial = std::string(argv[next]) + ".partial";
        FILE* file = std::fopen(partial.c_str(), "w");
        if (!file)
            return 1;
        std::fputs(pid.c_str(), file);
        std::fclose(file);
        std::rename(partial.c_str(), argv[next]);
    } else {
        std::printf("%s\n", pid.c_str());
        std::fflush(stdout);
    }
    for (;;)
        ::pause();
}
