#include "MappingFaultGuard.h"
#include "SharedMemory.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using ipc::MappingFaultGuard;
using ipc::SharedMemory;

namespace {

constexpr size_t kBytes = 64 * 4096;

// A shared object of this test, created through SharedMemory, with a descriptor
// of its own to cut it short as another process of the user would.
struct CutObject {
    CutObject() : name(uniqueName("guard"))
    {
        EXPECT_TRUE(writer.create(name, kBytes)) << writer.errorString();
        EXPECT_TRUE(reader.open(name, SharedMemory::Access::ReadOnly)) << reader.errorString();
        fd = ::shm_open(("/" + name).c_str(), O_RDWR, 0);
        EXPECT_GE(fd, 0);
    }
    ~CutObject()
    {
        ::close(fd);
        SharedMemory::remove(name);
    }
    void cutTo(off_t bytes) { ASSERT_EQ(::ftruncate(fd, bytes), 0); }

    std::string name;
    SharedMemory writer;
    SharedMemory reader;
    int fd = -1;
};

// A plain write through a raw mapping of an object cut to nothing.
void touchPastTheEnd(unsigned char* mapping)
{
    *static_cast<volatile unsigned char*>(mapping + kBytes / 2) = 1;
}

// How a fault ends the program: by SIGBUS itself, or through a sanitizer's report
// where one runs.
bool endedByTheFault(int status)
{
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

} // namespace

// Copies through the mapping behave as copies into and out of the object: whole
// when it holds them, failed when it was cut short, before or during the copy,
// and the writer and reader both live on.
TEST(MappingFaultGuard, CopiesFailInsteadOfFaultingWhenTheObjectIsCutShort)
{
    struct Case {
        const char* what;
        off_t cutTo;
        size_t offset;
        bool copies;
    };
    const Case cases[] = {
        {"not cut", off_t(kBytes), kBytes - 4096, true},
        {"cut after the bytes", off_t(kBytes / 2), 0, true},
        {"cut to nothing", 0, kBytes / 2, false},
        {"cut inside the bytes' last page", off_t(kBytes / 2 + 100), kBytes / 2, false},
    };
    for (const Case& c : cases) {
        CutObject object;
        const std::vector<unsigned char> rows(4096, 0x5c);
        ASSERT_TRUE(object.writer.writeAt(c.offset, rows.data(), rows.size()));
        object.cutTo(c.cutTo);
        std::vector<unsigned char> read(rows.size());
        EXPECT_EQ(object.writer.writeAt(c.offset, rows.data(), rows.size()), c.copies) << c.what;
        EXPECT_EQ(object.reader.readAt(c.offset, read.data(), read.size()), c.copies) << c.what;
        if (c.copies)
            EXPECT_EQ(read, rows) << c.what;
        const bool wholeObject = c.cutTo >= off_t(kBytes);
        EXPECT_EQ(object.writer.intact(), wholeObject) << c.what;
        EXPECT_EQ(object.reader.intact(), wholeObject) << c.what;
    }
}

// After a fault the mapping reaches the object again: copies go on once it is
// whole, rather than into zero pages of their own.
TEST(MappingFaultGuard, AMappingThatFaultedReachesTheObjectAgain)
{
    CutObject object;
    const unsigned char written = 7;
    unsigned char read = 0;
    object.cutTo(0);
    EXPECT_FALSE(object.writer.writeAt(kBytes / 2, &written, 1));
    EXPECT_FALSE(object.reader.readAt(kBytes / 2, &read, 1));
    object.cutTo(kBytes);
    EXPECT_TRUE(object.writer.intact());
    EXPECT_TRUE(object.writer.writeAt(kBytes / 2, &written, 1));
    EXPECT_TRUE(object.reader.readAt(kBytes / 2, &read, 1));
    EXPECT_EQ(read, written);
}

// Faults outside every guard, in another mapping or once the guard is gone, still
// end the program, under the action there was before.
TEST(MappingFaultGuardDeathTest, FaultsOutsideTheGuardStillEndTheProgram)
{
    CutObject object;
    unsigned char* raw = static_cast<unsigned char*>(
        ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED, object.fd, 0));
    ASSERT_NE(raw, MAP_FAILED);
    object.cutTo(0);
    EXPECT_EXIT(
        {
            unsigned char elsewhere[16];
            MappingFaultGuard guard(elsewhere, sizeof elsewhere);
            touchPastTheEnd(raw);
        },
        endedByTheFault, "");
    EXPECT_EXIT(
        {
            { MappingFaultGuard guard(raw, kBytes); }
            touchPastTheEnd(raw);
        },
        endedByTheFault, "");
    ::munmap(raw, kBytes);
}

// A handler the program had before the first guard still gets the faults that are
// no guard's. In a fresh process ("threadsafe"), where no guard has installed the
// guards' handler yet.
TEST(MappingFaultGuardDeathTest, AHandlerSetBeforeTheFirstGuardGetsTheOtherFaults)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CutObject object;
    unsigned char* raw = static_cast<unsigned char*>(
        ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED, object.fd, 0));
    ASSERT_NE(raw, MAP_FAILED);
    object.cutTo(0);
    EXPECT_EXIT(
        {
            struct sigaction action {};
            action.sa_handler = [](int) { std::_Exit(3); };
            ::sigaction(SIGBUS, &action, nullptr);
            MappingFaultGuard guard(raw, 4096);
            touchPastTheEnd(raw);
        },
        ::testing::ExitedWithCode(3), "");
    ::munmap(raw, kBytes);
}
