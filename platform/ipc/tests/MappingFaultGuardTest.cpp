#include "MappingFaultGuard.h"
#include "SharedMemory.h"
#include "UniqueName.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <atomic>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/mman.h>
#include <unistd.h>
#include <thread>
#include <vector>

using ipc::MappingFaultGuard;
using ipc::SharedMemory;

namespace {

constexpr size_t kBytes = 64 * 4096;

// A shared object of this test, created through SharedMemory, with a descriptor
// of its own to cut it short as another process of the user would.
struct CutObject {
    explicit CutObject(size_t bytes = kBytes) : name(uniqueName("guard"))
    {
        EXPECT_TRUE(writer.create(name, bytes)) << writer.errorString();
        EXPECT_TRUE(reader.open(name, SharedMemory::Access::ReadOnly)) << reader.errorString();
        fd = ::shm_open(("/" + name).c_str(), O_RDWR, 0);
        EXPECT_GE(fd, 0);
    }
    ~CutObject()
    {
        if (raw)
            ::munmap(raw, kBytes);
        ::close(fd);
        SharedMemory::remove(name);
    }
    void cutTo(off_t bytes) { ASSERT_EQ(::ftruncate(fd, bytes), 0); }
    // A plain mapping of the whole object, with no guard of its own, then the object
    // cut to nothing under it; null when mmap fails.
    unsigned char* rawMappingCutToNothing()
    {
        void* mapped = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED || ::ftruncate(fd, 0) != 0)
            return nullptr;
        raw = static_cast<unsigned char*>(mapped);
        return raw;
    }

    std::string name;
    SharedMemory writer;
    SharedMemory reader;
    int fd = -1;
    unsigned char* raw = nullptr;
};

// A plain write through a raw mapping of an object cut to nothing.
void touchPastTheEnd(unsigned char* mapping)
{
    *static_cast<volatile unsigned char*>(mapping + kBytes / 2) = 1;
}

// How a fault ends the program: by SIGBUS itself, or through the sanitizer's report
// where one runs, which takes SIGBUS before any guard.
bool endedByTheFault(int status)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
#else
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS;
#endif
}

// A child that loops on a fault, ends by SIGALRM rather than hang the suite.
constexpr unsigned kChildSeconds = 30;

// Death tests in a fresh process, where no guard has installed the guards' handler
// yet; the style goes back as it was for the tests after.
class FreshProcessDeathTest : public ::testing::Test {
protected:
    FreshProcessDeathTest() : style_(GTEST_FLAG_GET(death_test_style))
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~FreshProcessDeathTest() override { GTEST_FLAG_SET(death_test_style, style_); }

private:
    std::string style_;
};

// Copies through the mapping behave as copies into and out of the object: whole
// when it holds them, failed when it was cut short, and the writer and reader both
// live on.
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
        if (c.copies) {
            EXPECT_EQ(read, rows) << c.what;
        }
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

// A fault replaces the whole mapping: a copy on another thread meanwhile, within what
// the object still holds, must still get the object's bytes, never the zero pages.
TEST(MappingFaultGuard, ACopyBesideAFaultingOneStillGetsTheObjectsBytes)
{
    // Large, for a long window in which the other thread's fault may fall.
    constexpr size_t kLarge = 16 << 20;
    CutObject object(kLarge);
    const std::vector<unsigned char> half(kLarge / 2, 0xa7);
    ASSERT_TRUE(object.writer.writeAt(0, half.data(), half.size()));
    object.cutTo(off_t(kLarge / 2));
    std::atomic<bool> done{false};
    std::thread faulting([&] {
        const unsigned char byte = 1;
        while (!done)
            object.writer.writeAt(kLarge - 1, &byte, 1);
    });
    int wrong = 0;
    std::vector<unsigned char> read(half.size());
    for (int i = 0; i < 20; ++i) {
        if (!object.writer.readAt(0, read.data(), read.size()) || read != half)
            ++wrong;
    }
    done = true;
    faulting.join();
    EXPECT_EQ(wrong, 0);
}

// Faults outside every guard, in another mapping or once the guard is gone, still
// end the program, under the action there was before.
TEST(MappingFaultGuardDeathTest, FaultsOutsideTheGuardStillEndTheProgram)
{
    CutObject object;
    unsigned char* raw = object.rawMappingCutToNothing();
    ASSERT_NE(raw, nullptr);
    EXPECT_EXIT(
        {
            ::alarm(kChildSeconds);
            unsigned char elsewhere[16];
            MappingFaultGuard guard(elsewhere, sizeof elsewhere);
            touchPastTheEnd(raw);
        },
        endedByTheFault, "");
    EXPECT_EXIT(
        {
            ::alarm(kChildSeconds);
            { MappingFaultGuard guard(raw, kBytes); }
            touchPastTheEnd(raw);
        },
        endedByTheFault, "");
}

// A handler the program had before the first guard still gets the faults that are
// no guard's.
TEST_F(FreshProcessDeathTest, AHandlerSetBeforeTheFirstGuardGetsTheOtherFaults)
{
    CutObject object;
    unsigned char* raw = object.rawMappingCutToNothing();
    ASSERT_NE(raw, nullptr);
    EXPECT_EXIT(
        {
            ::alarm(kChildSeconds);
            // The child's own object goes: it leaves by _Exit.
            SharedMemory::remove(object.name);
            struct sigaction action {};
            action.sa_handler = [](int) { std::_Exit(3); };
            ::sigaction(SIGBUS, &action, nullptr);
            MappingFaultGuard guard(raw, 4096);
            touchPastTheEnd(raw);
        },
        ::testing::ExitedWithCode(3), "");
}

// A SIGBUS a process sends is no fault: a program that ignores it goes on, with
// its guards still in place, whatever code the sender gave it.
TEST_F(FreshProcessDeathTest, ASentSignalLeavesTheGuardsInPlace)
{
    CutObject object;
    EXPECT_EXIT(
        {
            ::alarm(kChildSeconds);
            SharedMemory::remove(object.name);
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGBUS, &ignore, nullptr);
            unsigned char byte = 1;
            object.writer.writeAt(0, &byte, 1);
            ::kill(::getpid(), SIGBUS);
            siginfo_t queued {};
            queued.si_signo = SIGBUS;
            queued.si_code = SI_ASYNCIO;
            ::syscall(SYS_rt_sigqueueinfo, ::getpid(), SIGBUS, &queued);
            object.cutTo(0);
            std::_Exit(object.writer.writeAt(kBytes / 2, &byte, 1) ? 4 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
