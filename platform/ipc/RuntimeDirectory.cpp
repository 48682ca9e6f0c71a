#include "RuntimeDirectory.h"

#include "OwnerCheck.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ipc {

namespace {

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    std::vector<char> buffer(4096);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

std::string folderName()
{
    return "orvexa-" + std::to_string(::getuid());
}

// Whether folder (ending with '/') is short enough to hold the sockets; error says why not.
bool holdsSockets(const std::string& folder, std::string& error)
{
    if (folder.size() <= kMostRuntimeFolderLength)
        return true;
    error = "runtime folder " + folder + " is too long for a local socket (" + std::to_string(folder.size())
        + " bytes, at most " + std::to_string(kMostRuntimeFolderLength) + ")";
    return false;
}

// The session's folder is trusted as the fallbacks are: a real folder of this user
// with mode 0700. One left by another user (after su), or open to others, where
// someone else could plant our locks and sockets first, gives way to a fallback.
bool isSessionFolder(std::string session, std::string& error)
{
    if (session.empty())
        return false;
    while (session.size() > 1 && session.back() == '/')
        session.pop_back();
    return holdsSockets(session + "/", error)
        && isOwnPrivatePath(session, S_IFDIR, 0700, "session runtime folder " + session, error);
}

// The folder in the user's cache folder, made there (and the cache folder too) when missing.
std::string cacheRuntimeDirectory(const std::string& cache, std::string& error)
{
    if (cache.empty()) {
        error = "no cache folder: neither XDG_CACHE_HOME nor a home folder is known";
        return {};
    }
    if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create cache folder " + cache + ": " + std::strerror(errno);
        return {};
    }
    return fallbackRuntimeDirectory(cache, error);
}

} // namespace

RuntimePlaces RuntimePlaces::ofThisUser()
{
    RuntimePlaces places;
    if (const char* session = std::getenv("XDG_RUNTIME_DIR"))
        places.session = session;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/')
        places.cache = withSlash(cache);
    else if (const std::string home = homeFolder(); !home.empty())
        places.cache = withSlash(home) + ".cache/";
    return places;
}

std::string runtimeDirectory(std::string* error)
{
    return runtimeDirectoryAmong(RuntimePlaces::ofThisUser(), error);
}

std::string runtimeDirectoryAmong(const RuntimePlaces& places, std::string* error)
{
    std::string sessionWhy;
    if (isSessionFolder(places.session, sessionWhy))
        return withSlash(places.session);
    std::string notUsed;
    // One made in the cache before stays the user's folder, whatever /tmp holds now.
    const std::string kept = places.cache + folderName();
    if (!places.cache.empty() && holdsSockets(kept + "/", notUsed)
        && isOwnPrivatePath(kept, S_IFDIR, 0700, "runtime folder " + kept, notUsed))
        return kept + "/";
    std::string sharedWhy;
    std::string dir = fallbackRuntimeDirectory(places.shared, sharedWhy);
    if (!dir.empty())
        return dir;
    std::string cacheWhy;
    dir = cacheRuntimeDirectory(places.cache, cacheWhy);
    if (dir.empty() && error)
        *error = "no safe runtime folder: " + (sessionWhy.empty() ? "" : sessionWhy + "; ") + sharedWhy + "; "
            + cacheWhy;
    return dir;
}

std::string fallbackRuntimeDirectory(const std::string& parent, std::string& error)
{
    const std::string dir = parent + folderName();
    if (!holdsSockets(dir + "/", error))
        return {};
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
