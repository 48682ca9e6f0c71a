/*
 * Checks that a lock file admits one holder at a time, and that the folder for such files is taken
 * only when it is private to the user. The lock tests set LockFile objects of one process against
 * each other, and the one about links first points XDG_RUNTIME_DIR at a temporary folder. The
 * folder tests pass their candidate places in as arguments: each runs a table of cases that
 * prepares folders under a temporary one, asks for the runtime folder, and compares the path or
 * the error. Cases that need something owned by another user are skipped unless run as root.
 */
#include "LockFile.h"
#include "OtherUser.h"
#include "RuntimeDirectory.h"
#include "UniqueName.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>

using ipc::LockFile;

namespace {

// Points the runtime folder at a folder of the test's own for its lifetime.
class RuntimeFolderOverride {
public:
    RuntimeFolderOverride()
    {
        // Copied before setenv, which may invalidate the pointer getenv gave.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        ::setenv("XDG_RUNTIME_DIR", path().c_str(), 1);
    }
    ~RuntimeFolderOverride()
    {
        // Empty stands for nothing to restore. This body runs before folder_ is destroyed, so the
        // variable stops naming the temporary folder before that is deleted.
        if (old_.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    }
    // Ends in '/', so callers append a file name directly.
    std::string path() const { return folder_.path().toStdString() + "/"; }

private:
    QTemporaryDir folder_;
    std::string old_;
};

} // namespace

TEST(LockFile, ExcludesOtherHoldersUntilUnlocked)
{
    const std::string key = uniqueName("lock");
    // Two objects in one process: the lock must exclude by object, not just by process.
    LockFile first(key);
    LockFile second(key);
    EXPECT_FALSE(LockFile::isHeld(key));
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()) << "taking a held lock again is a no-op";
    EXPECT_TRUE(LockFile::isHeld(key));
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.errorString().empty());
    first.unlock();
    EXPECT_FALSE(LockFile::isHeld(key));
    // The refusal above must not stick: the same object gets the lock once it is free.
    EXPECT_TRUE(second.tryLock());
}

TEST(LockFile, RefusesKeysThatAreNoPlainFileName)
{
    // Empty, two with a '/' that would lead into another folder, and one starting with a dot.
    // Asking about such a key must answer "not held" rather than fail.
    for (const char* key : {"", "../escape", "a/b", ".hidden"}) {
        LockFile lock(key);
        EXPECT_FALSE(lock.tryLock()) << key;
        EXPECT_FALSE(LockFile::isHeld(key)) << key;
    }
}

// A reader polling whether the writer lives must never make the writer's own
// start fail: asking never takes the lock.
TEST(LockFile, LivenessChecksNeverMakeAnOpenFail)
{
    const std::string key = uniqueName("race");
    std::atomic<bool> go{false};
    std::thread checker([&] {
        // Spins until the main thread is ready, so that the two loops overlap as much as possible.
        while (!go.load()) {
        }
        for (int i = 0; i < 1000; ++i)
            LockFile::isHeld(key);
    });
    int failedOpens = 0;
    go = true;
    for (int i = 0; i < 1000; ++i) {
        // A new object each round: its destructor has to release the lock, or the next round's
        // tryLock would fail and be counted.
        LockFile writer(key);
        failedOpens += writer.tryLock() ? 0 : 1;
    }
    checker.join();
    EXPECT_EQ(failedOpens, 0);
}

TEST(LockFile, NeverFollowsASymbolicLink)
{
    RuntimeFolderOverride runtime;
    const std::string elsewhere = runtime.path() + "elsewhere";
    // The link dangles, as its target is never made. An open that creates files and follows links
    // would make "elsewhere", which the last check would catch. The link's name is the key plus
    // ".lock", and the override must be in place before the lock is tried.
    ASSERT_EQ(::symlink(elsewhere.c_str(), (runtime.path() + "planted.lock").c_str()), 0);
    LockFile lock("planted");
    EXPECT_FALSE(lock.tryLock());
    EXPECT_FALSE(lock.errorString().empty());
    EXPECT_FALSE(LockFile::isHeld("planted"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(elsewhere))) << "nothing is made where the link points";
}

TEST(RuntimeDirectory, FallbackFolderIsUsedOnlyWhenItIsOursRealAndPrivate)
{
    QTemporaryDir parentFolder;
    const std::string parent = parentFolder.path().toStdString() + "/";
    // Has to match the name the tested function forms under parent, or the prepared folder would
    // not be the one it looks at.
    const std::string dir = parent + "orvexa-" + std::to_string(::getuid());
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* error; // nullptr: the folder is used
        bool needsRoot;
    };
    const Case cases[] = {
        {"missing: made with user-only access", [] {}, nullptr, false},
        {"ours, mode 0700", [&] { ::mkdir(dir.c_str(), 0700); }, nullptr, false},
        {"open to others", [&] { ::mkdir(dir.c_str(), 0700); ::chmod(dir.c_str(), 0755); }, "has mode 0755", false},
        {"a symbolic link to a folder of ours", [&] {
             ::mkdir((parent + "real").c_str(), 0700);
             ::symlink((parent + "real").c_str(), dir.c_str());
         }, "is a symbolic link", false},
        {"a plain file", [&] { QFile(QString::fromStdString(dir)).open(QIODevice::WriteOnly); }, "is not a folder",
            false},
        {"another user's", [&] {
             ::mkdir(dir.c_str(), 0700);
             const passwd* nobody = ::getpwnam("nobody");
             // A failed ASSERT leaves only this lambda, so the test would carry on with the folder
             // still the user's own.
             ASSERT_NE(nobody, nullptr);
             ::chown(dir.c_str(), nobody->pw_uid, nobody->pw_gid);
         }, "belongs to user nobody", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !runningAsRoot())
            continue;
        ::unlink(dir.c_str());
        ::rmdir(dir.c_str());
        // The two calls before this clear what the last case left: unlink takes a file or a link,
        // rmdir an empty folder, and the one that does not fit changes nothing.
        c.prepare();
        std::string error;
        const std::string got = ipc::fallbackRuntimeDirectory(parent, error);
        if (!c.error) {
            EXPECT_EQ(got, dir + "/") << error;
            struct stat st {};
            ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
            // The mask keeps the setuid, setgid and sticky bits too, so 01700 would fail as well
            // as 0750.
            EXPECT_EQ(st.st_mode & 07777, 0700u);
        } else {
            EXPECT_EQ(got, "");
            // Only the telling part is looked for, so the path and wording around it may vary.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

namespace {

// The runtime folder expected in one of the places: "session", "shared" or "cache".
std::string folderAmong(const ipc::RuntimePlaces& places, const std::string& chosen)
{
    // The session's folder is used as it is, while the other two hold a folder per user. With uid
    // 1000, a shared place "/t/shared/" gives "/t/shared/orvexa-1000/". Only session comes without
    // its own '/', so one is added.
    const std::string name = "orvexa-" + std::to_string(::getuid());
    return chosen == "session" ? places.session + "/"
        : chosen == "shared"   ? places.shared + name + "/"
                               : places.cache + name + "/";
}

// The file at path becomes the user nobody's (needs root).
void giveToNobody(const std::string& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
}

// The three places under folder: the session's, made private; the shared one,
// open to all; a cache in a home of the user's own, not made yet.
ipc::RuntimePlaces placesUnder(const QTemporaryDir& folder)
{
    const std::string base = folder.path().toStdString() + "/";
    ipc::RuntimePlaces places;
    places.session = base + "session";
    places.shared = base + "shared/";
    places.cache = base + "home/.cache/";
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_EQ(::mkdir(places.session.c_str(), 0700), 0);
    EXPECT_EQ(::mkdir(places.shared.c_str(), 01777), 0);
    // Only "home" is made, so a case that falls through to the cache also tests that ".cache" gets
    // created.
    EXPECT_EQ(::mkdir((base + "home").c_str(), 0700), 0);
    return places;
}

} // namespace

// The session's folder is trusted only as the fallbacks are: one another user left
// (after su), one others may reach, or a link gives way to the shared folder.
// Without a session folder, another user's "orvexa-<uid>" in /tmp no longer leaves
// the user without one: a folder of the user's own cache takes its place, and stays
// the user's folder once made, so every program of the user finds the same one.
TEST(RuntimeDirectory, EachPlaceGivesWayToTheNextWhenItIsNotTheUsersAlone)
{
    const std::string name = "orvexa-" + std::to_string(::getuid());
    const auto takenByNobody = [](const std::string& dir) {
        ::mkdir(dir.c_str(), 0700);
        giveToNobody(dir);
    };
    struct Case {
        const char* what;
        // Takes the places as an argument because each case gets its own set, made in the loop
        // below.
        std::function<void(const ipc::RuntimePlaces&)> prepare;
        const char* chosen; // "session", "shared", "cache", or nullptr for none
        bool needsRoot;
    };
    // The session folder comes first, so a case about a later place removes it with rmdir to get
    // past it.
    const Case cases[] = {
        {"the session's folder first", [](const ipc::RuntimePlaces&) {}, "session", false},
        {"else the shared one, made", [](const ipc::RuntimePlaces& p) { ::rmdir(p.session.c_str()); }, "shared", false},
        {"a session folder writable by everybody", [](const ipc::RuntimePlaces& p) {
             ::chmod(p.session.c_str(), 01777);
         }, "shared", false},
        {"a session folder readable by others", [](const ipc::RuntimePlaces& p) {
             ::chmod(p.session.c_str(), 0755);
         }, "shared", false},
        {"a session folder that is a link to a private one", [](const ipc::RuntimePlaces& p) {
             ::rename(p.session.c_str(), (p.session + "-real").c_str());
             ::symlink((p.session + "-real").c_str(), p.session.c_str());
         }, "shared", false},
        {"another user's session folder", [&](const ipc::RuntimePlaces& p) { giveToNobody(p.session); }, "shared",
         true},
        {"a plain file in the shared one's place", [&](const ipc::RuntimePlaces& p) {
             ::rmdir(p.session.c_str());
             // The unnamed QFile creates an empty file and closes it at the end of the statement.
             QFile(QString::fromStdString(p.shared + name)).open(QIODevice::WriteOnly);
         }, "cache", false},
        {"another user's shared folder", [&](const ipc::RuntimePlaces& p) {
             ::rmdir(p.session.c_str());
             takenByNobody(p.shared + name);
         }, "cache", true},
        {"the cache's folder kept once made", [&](const ipc::RuntimePlaces& p) {
             ::rmdir(p.session.c_str());
             ::mkdir(p.cache.c_str(), 0700);
             ::mkdir((p.cache + name).c_str(), 0700);
         }, "cache", false},
        {"both taken", [&](const ipc::RuntimePlaces& p) {
             ::rmdir(p.session.c_str());
             // The cache folder is made between the two calls, as mkdir makes just one level and
             // the user's folder goes inside it.
             takenByNobody(p.shared + name);
             ::mkdir(p.cache.c_str(), 0700);
             takenByNobody(p.cache + name);
         }, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !runningAsRoot())
            continue;
        // A folder per case, deleted with all it holds, so no case sees another's links or owners.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const ipc::RuntimePlaces places = placesUnder(folder);
        c.prepare(places);

        std::string error;
        const std::string got = ipc::runtimeDirectoryAmong(places, &error);
        if (!c.chosen) {
            EXPECT_EQ(got, "");
            // Both refused places must be named, not just the last one tried.
            EXPECT_NE(error.find(places.shared + name + " belongs to user nobody"), std::string::npos) << error;
            EXPECT_NE(error.find(places.cache + name + " belongs to user nobody"), std::string::npos) << error;
            continue;
        }
        const std::string chosen = c.chosen;
        EXPECT_EQ(got, folderAmong(places, chosen)) << error;
        struct stat st {};
        ASSERT_EQ(::lstat(got.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        if (chosen == "cache") {
            // Where prepare did not make the cache folder, the tested function did, and must have
            // kept others out of it.
            ASSERT_EQ(::lstat(places.cache.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u) << "the cache folder, made for the user alone";
        }
    }
}

// A socket's path must fit sun_path: a runtime folder too long to hold one gives way
// to the next place, and when every place is too long or taken no folder is had,
// the error saying why.
TEST(RuntimeDirectory, FoldersTooLongForASocketGiveWayToTheNextPlace)
{
    const std::string name = "orvexa-" + std::to_string(::getuid());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString() + "/";
    // The 8 bytes are "shared/" and the last '/': the shared place must be refused for being
    // taken, never for its length. This also keeps the subtraction in folderOf from wrapping below
    // zero.
    ASSERT_LT(base.size() + name.size() + 8, ipc::kMostRuntimeFolderLength) << "the temporary folder is too long";
    // A folder under base whose path with its '/' is length bytes long, made.
    const auto folderOf = [&](const std::string& first, size_t length) {
        // The last 1 leaves room for the '/' that is not in the returned path. With a base of 20
        // bytes, first "s" and length 50, 28 x's are added: 20 + 1 + 28 is 49, and 50 with the
        // '/'.
        const std::string path = base + first + std::string(length - base.size() - first.size() - 1, 'x');
        ::mkdir(path.c_str(), 0700);
        return path;
    };
    const size_t most = ipc::kMostRuntimeFolderLength;
    struct Case {
        const char* what;
        // A function, so that a case's folders are made when its turn comes and not while the
        // table is built.
        std::function<ipc::RuntimePlaces()> places;
        const char* chosen; // "session", "shared", "cache", or nullptr for none
    };
    const auto sharedTaken = [&] {
        const std::string shared = base + "shared/";
        ::mkdir(shared.c_str(), 01777);
        // A plain file where the user's folder would go makes the shared place unusable without
        // needing root. A second call finds both already there, which does no harm.
        QFile(QString::fromStdString(shared + name)).open(QIODevice::WriteOnly);
        return shared;
    };
    const Case cases[] = {
        {"a session folder just short enough", [&] {
             ipc::RuntimePlaces p;
             p.session = folderOf("s", most);
             p.shared = base;
             return p;
         }, "session"},
        {"a session folder a byte too long", [&] {
             ipc::RuntimePlaces p;
             p.session = folderOf("s", most + 1);
             p.shared = base;
             return p;
         }, "shared"},
        {"a cache just short enough", [&] {
             ipc::RuntimePlaces p;
             p.shared = sharedTaken();
             // The cache path with its '/' takes most - name.size() - 1 bytes; the name and a last
             // '/' bring the whole to exactly most.
             p.cache = folderOf("c", most - name.size() - 1) + "/";
             return p;
         }, "cache"},
        {"a cache a byte too long", [&] {
             ipc::RuntimePlaces p;
             p.shared = sharedTaken();
             // One byte more than the case above, so the full path is most + 1, the length the
             // error must report.
             p.cache = folderOf("c", most - name.size()) + "/";
             return p;
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ipc::RuntimePlaces places = c.places();
        std::string error;
        const std::string got = ipc::runtimeDirectoryAmong(places, &error);
        if (!c.chosen) {
            EXPECT_EQ(got, "");
            EXPECT_NE(error.find(places.cache + name + "/ is too long for a local socket ("
                                 + std::to_string(most + 1) + " bytes, at most " + std::to_string(most) + ")"),
                      std::string::npos)
                << error;
            // The length has to be checked before any folder is created.
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(places.cache + name))) << "nothing is made";
            continue;
        }
        const std::string chosen = c.chosen;
        EXPECT_EQ(got, folderAmong(places, chosen)) << error;
        // The limit counts the trailing '/', which got includes.
        EXPECT_LE(got.size(), most);
        ::rmdir((places.shared + name).c_str());
    }
}
