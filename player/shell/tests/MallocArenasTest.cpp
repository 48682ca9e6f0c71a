#include "MallocArenas.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;

// The allocator's heaps once kThreads threads have each allocated and still live:
// glibc gives each new thread an arena of its own while the limit lets it.
int heapsWithThreadsAllocating()
{
    std::mutex mutex;
    std::condition_variable changed;
    int allocated = 0;
    bool done = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            void* memory = std::malloc(4096);
            std::unique_lock<std::mutex> lock(mutex);
            ++allocated;
            changed.notify_all();
            changed.wait(lock, [&] { return done; });
            std::free(memory);
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return allocated == kThreads; });
    }
    char* report = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    int heaps = 0;
    for (const char* at = report; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++heaps;
    std::free(report);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    return heaps;
}

// Each case in a process of its own, started afresh: glibc reads the variable at
// its first allocation, and arenas once made stay.
void limitAndCountHeaps()
{
    MallocArenas::limit();
    std::exit(heapsWithThreadsAllocating());
}

TEST(MallocArenas, ThePlayerKeepsTwoArenasUnlessTheUserChoseANumber)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* variable; // MALLOC_ARENA_MAX, or none
        int heaps;
    };
    for (const Case& c : {Case{nullptr, MallocArenas::kPlayerArenas}, Case{"4", 4}, Case{"1", 1}}) {
        if (c.variable)
            setenv("MALLOC_ARENA_MAX", c.variable, 1);
        else
            unsetenv("MALLOC_ARENA_MAX");
        EXPECT_EXIT(limitAndCountHeaps(), ::testing::ExitedWithCode(c.heaps), "")
            << (c.variable ? c.variable : "(unset)");
    }
    unsetenv("MALLOC_ARENA_MAX");
}

} // namespace
