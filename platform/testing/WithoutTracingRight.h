#pragma once

#include "WithoutCapabilities.h"

// While it lives this thread reads /proc as a user does: root reads the entries
// the kernel closes to a process's own user through its tracing right
// (CAP_SYS_PTRACE), which this takes out of the effective set and then puts back.
class WithoutTracingRight : WithoutCapabilities {
public:
    WithoutTracingRight() : WithoutCapabilities(1u << CAP_SYS_PTRACE) {}
};
