// Stands in for the prerequisite checker: writes its pid to "checker.pid" beside
// itself (whole, then renamed into place) and waits until it is killed.
#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

int main()
{
    char self[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    std::string folder(self);
    folder.erase(folder.rfind('/'));
    const std::string target = folder + "/checker.pid";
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
