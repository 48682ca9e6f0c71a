#pragma once

#include "NamedEvent.h"
#include "NamedMutex.h"
#include "SharedMemory.h"

#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Makes one named object (block, mutex or event) as user nobody, as another local
// user could; needs root. A child of the test drops to nobody and makes it itself:
// it runs nothing from the checkout, which may lie in a folder nobody cannot enter.
inline bool createAsNobody(const std::string& kind, const std::string& name)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(2);
        ipc::SharedMemory block;
        ipc::NamedMutex mutex;
        ipc::NamedEvent event;
        const bool made = kind == "block" ? block.create(name, 4096)
            : kind == "mutex"             ? mutex.create(name)
            : kind == "event"             ? event.create(name)
                                          : false;
        // Left behind as they are: no destructor runs.
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
