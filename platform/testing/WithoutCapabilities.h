#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives the calling thread works without the capabilities of mask (bits
// 1 << CAP_..., of the first 32) in its effective set, and gets them back after.
// Capabilities belong to a thread: the test's other threads keep theirs.
class WithoutCapabilities {
public:
    explicit WithoutCapabilities(__u32 mask)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, saved_) != 0)
            return;
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~mask;
        dropped_ = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~WithoutCapabilities()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (dropped_)
            ::syscall(SYS_capset, &header, saved_);
    }
    WithoutCapabilities(const WithoutCapabilities&) = delete;
    WithoutCapabilities& operator=(const WithoutCapabilities&) = delete;

private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
    bool dropped_ = false;
};
