#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives this process reads /proc as a user does: root reads the entries
// the kernel closes to a process's own user through its tracing right
// (CAP_SYS_PTRACE), which this takes out of the effective set and then puts back.
class WithoutTracingRight {
public:
    WithoutTracingRight() { setTracing(false); }
    ~WithoutTracingRight() { setTracing(true); }
    WithoutTracingRight(const WithoutTracingRight&) = delete;
    WithoutTracingRight& operator=(const WithoutTracingRight&) = delete;

private:
    static void setTracing(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, sets) != 0)
            return;
        constexpr __u32 tracing = 1u << CAP_SYS_PTRACE;
        sets[0].effective = on ? sets[0].effective | (sets[0].permitted & tracing) : sets[0].effective & ~tracing;
        ::syscall(SYS_capset, &header, sets);
    }
};
