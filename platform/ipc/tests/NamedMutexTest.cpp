/*
 * Checks that a named mutex excludes another process and outlives a holder that dies. The fixture
 * creates the mutex, and a probe process locks it by name.
 */
#include "NamedMutex.h"
#include "ProbeProcess.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

using ipc::NamedMutex;

namespace {

struct MutexFixture : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(mutex.create(name)) << mutex.errorString(); }
    void TearDown() override { NamedMutex::remove(name); }

    std::string name = uniqueName("mtx");
    NamedMutex mutex;
};

TEST_F(MutexFixture, TimedLockGivesUpWhileAnotherProcessHoldsIt)
{
    ProbeProcess holder({"holdlock", QString::fromStdString(name)});
    // Waiting for this line ensures the probe holds the lock before it is tried here.
    ASSERT_EQ(holder.readLine(), "locked");
    EXPECT_FALSE(mutex.tryLockFor(50));
    ASSERT_TRUE(holder.quit());
    EXPECT_TRUE(mutex.tryLockFor(10000)) << "released when the holder exits";
    mutex.unlock();
}

TEST_F(MutexFixture, AHolderKilledInsideNeverHangsTheOthers)
{
    ProbeProcess holder({"holdlock", QString::fromStdString(name)});
    ASSERT_EQ(holder.readLine(), "locked");
    EXPECT_FALSE(mutex.tryLockFor(50));
    holder.killHard();
    // The probe was killed without unlocking, so the lock has to be recovered from a dead owner.
    ASSERT_TRUE(mutex.tryLockFor(10000));
    mutex.unlock();
    // Taking over once is not enough: a later plain lock must work too.
    ASSERT_TRUE(mutex.lock()) << "still usable after the owner died";
    mutex.unlock();
}

TEST_F(MutexFixture, OpensOnlyAMutexThatWasSetUp)
{
    NamedMutex other;
    EXPECT_TRUE(other.open(name));
    EXPECT_FALSE(NamedMutex().create(name)) << "the name exists";
    EXPECT_FALSE(NamedMutex().open(uniqueName("none")));
}

} // namespace
