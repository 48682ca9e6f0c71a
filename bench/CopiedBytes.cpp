/*
 * Puts its own memcpy and memmove in front of the process's, adding large copies to one shared
 * total before passing each call on.
 */
#include "CopiedBytes.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>

namespace {

std::atomic<uint64_t> copied{0};
// Per thread, so exempting one reader leaves other threads' copies counted.
thread_local bool notCounted = false;

using CopyFunction = void* (*)(void*, const void*, size_t);

// The function these stand in front of (the C library's, or a sanitizer's), looked up once.
CopyFunction next(const char* name)
{
    // RTLD_NEXT searches past this object; an ordinary lookup could return these wrappers and
    // recurse endlessly.
    return reinterpret_cast<CopyFunction>(dlsym(RTLD_NEXT, name));
}

void count(size_t bytes)
{
    // 1023 bytes add nothing, 1024 add 1024.
    if (bytes >= CopiedBytes::kRowBytes && !notCounted)
        copied.fetch_add(bytes, std::memory_order_relaxed);
}

} // namespace

CopiedBytes::NotCounted::NotCounted()
{
    notCounted = true;
}

CopiedBytes::NotCounted::~NotCounted()
{
    notCounted = false;
}

uint64_t CopiedBytes::total()
{
    return copied.load(std::memory_order_relaxed);
}

extern "C" void* memcpy(void* to, const void* from, size_t bytes) noexcept
{
    static const CopyFunction real = next("memcpy");
    count(bytes);
    return real(to, from, bytes);
}

extern "C" void* memmove(void* to, const void* from, size_t bytes) noexcept
{
    static const CopyFunction real = next("memmove");
    count(bytes);
    return real(to, from, bytes);
}
