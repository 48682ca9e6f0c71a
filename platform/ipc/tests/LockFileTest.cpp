#include "LockFile.h"
#include "OtherUser.h"
#include "RuntimeDirectory.h"
#include "UniqueName.h"

#include <QFile>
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
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        ::setenv("XDG_RUNTIME_DIR", path().c_str(), 1);
    }
    ~RuntimeFolderOverride()
    {
        if (old_.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    }
    std::string path() const { return folder_.path().toStdString() + "/"; }

private:
    QTemporaryDir folder_;
    std::string old_;
};

} // namespace

TEST(LockFile, ExcludesOtherHoldersUntilUnlocked)
{
    const std::string key = uniqueName("lock");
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
    EXPECT_TRUE(second.tryLock());
}

TEST(LockFile, RefusesKeysThatAreNoPlainFileName)
{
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
        while (!go.load()) {
        }
        for (int i = 0; i < 1000; ++i)
            LockFile::isHeld(key);
    });
    int failedOpens = 0;
    go = true;
    for (int i = 0; i < 1000; ++i) {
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
        c.prepare();
        std::string error;
        const std::string got = ipc::fallbackRuntimeDirectory(parent, error);
        if (!c.error) {
            EXPECT_EQ(got, dir + "/") << error;
            struct stat st {};
            ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u);
        } else {
            EXPECT_EQ(got, "");
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}
