// A program that only waits until it is killed, for the process tests to find
// and end under whatever name they copy it to. It tells its pid on stdout, or,
// when given a path, in that file (written whole, then renamed into place).
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string pid = std::to_string(::getpid());
    if (argc > 1) {
        const std::string partial = std::string(argv[1]) + ".partial";
        FILE* file = std::fopen(partial.c_str(), "w");
        if (!file)
            return 1;
        std::fputs(pid.c_str(), file);
        std::fclose(file);
        std::rename(partial.c_str(), argv[1]);
    } else {
        std::printf("%s\n", pid.c_str());
        std::fflush(stdout);
    }
    for (;;)
        ::pause();
}
