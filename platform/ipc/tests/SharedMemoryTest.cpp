/*
 * Maps the same named memory through two objects in one process and checks what one sees of the
 * other's work: contents, size, access rights and the life of the name. The tests that create
 * memory take a fresh name and remove it before they end, so nothing by that name is left behind.
 */
#include "SharedMemory.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

#include <algorithm>

using ipc::SharedMemory;

TEST(SharedMemory, CreatesZeroFilledAndOpensAtRealSize)
{
    const std::string name = uniqueName("shm");
    SharedMemory writer;
    ASSERT_TRUE(writer.create(name, 1000)) << writer.errorString();
    EXPECT_TRUE(std::all_of(writer.data(), writer.data() + 1000, [](unsigned char b) { return b == 0; }));
    writer.data()[999] = 0x5a;

    SharedMemory reader;
    ASSERT_TRUE(reader.open(name)) << reader.errorString();
    // 1000 is no multiple of a page, so a size rounded up to whole pages would show here.
    EXPECT_EQ(reader.size(), 1000u);
    EXPECT_EQ(reader.data()[999], 0x5a);
    EXPECT_TRUE(SharedMemory::remove(name));
}

TEST(SharedMemory, AReadOnlyMappingSeesWritesAndCannotWrite)
{
    const std::string name = uniqueName("shm");
    SharedMemory writer;
    ASSERT_TRUE(writer.create(name, 4096));
    SharedMemory reader;
    ASSERT_TRUE(reader.open(name, SharedMemory::Access::ReadOnly)) << reader.errorString();
    // Written after the reader has mapped, so the reader must see live memory and not a copy taken
    // at open().
    writer.data()[10] = 0x77;
    EXPECT_EQ(reader.data()[10], 0x77);
    // The statement runs in a child process, so the fault ends the child and the test goes on. The
    // empty pattern accepts whatever the child prints.
    EXPECT_DEATH(reader.data()[10] = 1, "") << "the reader's pages carry no write access";
    // The mapping is shared with that child, so a write that got through would read as 1 here.
    EXPECT_EQ(writer.data()[10], 0x77);
    EXPECT_TRUE(SharedMemory::remove(name));
}

TEST(SharedMemory, CreateFailsWhenTheNameExistsAndOpenWhenItIsGone)
{
    const std::string name = uniqueName("shm");
    SharedMemory first;
    ASSERT_TRUE(first.create(name, 64));
    SharedMemory second;
    EXPECT_FALSE(second.create(name, 64));
    EXPECT_FALSE(second.isOpen());
    EXPECT_FALSE(second.errorString().empty());

    ASSERT_TRUE(SharedMemory::remove(name));
    EXPECT_TRUE(SharedMemory::remove(name)) << "removing a missing name is no failure";
    EXPECT_FALSE(second.open(name));
    first.data()[0] = 1; // the existing mapping outlives the name
    EXPECT_EQ(first.data()[0], 1);
}

TEST(SharedMemory, KnowsWhenItsNameStandsForAnotherObject)
{
    const std::string name = uniqueName("shm");
    SharedMemory first;
    ASSERT_TRUE(first.create(name, 64));
    SharedMemory reader;
    ASSERT_TRUE(reader.open(name, SharedMemory::Access::ReadOnly));
    EXPECT_TRUE(reader.isNamed(name));
    EXPECT_FALSE(reader.isNamed(name + "x"));
    ASSERT_TRUE(SharedMemory::remove(name));
    EXPECT_FALSE(reader.isNamed(name)) << "removed";
    SharedMemory second;
    ASSERT_TRUE(second.create(name, 64));
    // Name and size are the same as before, so only the identity of the object behind the name can
    // tell the two apart.
    EXPECT_FALSE(reader.isNamed(name)) << "made anew under the same name";
    EXPECT_TRUE(second.isNamed(name));
    EXPECT_TRUE(SharedMemory::remove(name));
}

TEST(SharedMemory, RefusesNamesThatAreNoPlainName)
{
    SharedMemory memory;
    for (const char* name : {"", "a/b", "../x"}) {
        EXPECT_FALSE(memory.create(name, 64)) << name;
        EXPECT_FALSE(memory.open(name)) << name;
    }
}
