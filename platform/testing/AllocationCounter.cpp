/*
 * Counts allocations at the allocator's entry: through a malloc hook under a sanitizer, otherwise
 * by defining the malloc family here and forwarding to glibc. Both ways feed the same thread-local
 * numbers. A counter takes its count as a difference from its start but resets the shared largest
 * size, so a second one on the thread would disturb the first.
 */
#include "AllocationCounter.h"

#include <algorithm>

namespace {

// Plain thread-local numbers: the allocator itself must not allocate to count.
__attribute__((tls_model("initial-exec"))) thread_local long t_count = 0;
// The initial-exec model reaches the variable without a lookup call that could itself allocate and
// so re-enter malloc.
__attribute__((tls_model("initial-exec"))) thread_local std::size_t t_largest = 0;

void counted(std::size_t bytes)
{
    ++t_count;
    t_largest = std::max(t_largest, bytes);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t bytes) { counted(bytes); }, [](const volatile void*) {});
} // namespace

#else

// glibc's own allocator under the program's malloc, which every library's calls reach.
extern "C" {
void* __libc_malloc(std::size_t bytes) noexcept;
void* __libc_calloc(std::size_t count, std::size_t bytes) noexcept;
void* __libc_realloc(void* memory, std::size_t bytes) noexcept;
void __libc_free(void* memory) noexcept;

void* malloc(std::size_t bytes) noexcept
{
    counted(bytes);
    return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept
{
    counted(count * bytes);
    return __libc_calloc(count, bytes);
}

void* realloc(void* memory, std::size_t bytes) noexcept
{
    // Counted as one allocation of the full new size: growing 100 bytes to 150 records 150, not
    // 50.
    counted(bytes);
    return __libc_realloc(memory, bytes);
}

void free(void* memory) noexcept
{
    __libc_free(memory);
}
}

#endif

AllocationCounter::AllocationCounter() : start_(t_count)
{
    t_largest = 0;
}

long AllocationCounter::count() const
{
    // Frees do not lower it, and it must be read on the thread that made the counter, whose total
    // start_ holds.
    return t_count - start_;
}

std::size_t AllocationCounter::largest() const
{
    return t_largest;
}
