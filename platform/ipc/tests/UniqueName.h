#pragma once

#include <atomic>
#include <string>
#include <unistd.h>

// Names of kernel objects are machine-wide: each test takes its own, so test
// binaries and cases running side by side never meet.
inline std::string uniqueName(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    return prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}
