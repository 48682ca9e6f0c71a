#include "LockFile.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

using ipc::LockFile;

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
