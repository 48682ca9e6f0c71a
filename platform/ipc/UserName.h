#pragma once

#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ipc {

// A user as a refusal names an owner: "nobody (uid 65534)", or "uid 1234" for a
// number no account has.
inline std::string userName(uid_t uid)
{
    std::vector<char> buffer(4096);
    passwd entry {};
    passwd* found = nullptr;
    const std::string number = "uid " + std::to_string(uid);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return number;
    return std::string(found->pw_name) + " (" + number + ")";
}

} // namespace ipc
