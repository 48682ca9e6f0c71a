#pragma once

#include <csignal>
#include <cstddef>

namespace ipc {

// While alive, a SIGBUS that this thread takes inside one mapping of a shared
// object no longer ends the process. A process of the same user may cut such an
// object short at any time, and touching a page past its new end raises SIGBUS.
// The fault replaces the whole mapping by private zero pages, so whatever touched
// it runs to its end harmlessly, and faulted() says so; the mapping stays lost to
// the object until unmapped.
//
// One handler serves every guard of the process; it is installed with the first
// guard. Guards nest within a thread and never reach other threads: the mapping's
// owner keeps other threads out of it while a guarded access runs, since the fault
// replaces the mapping for all of them. A SIGBUS elsewhere, or one a process sent,
// goes to the action there was before.
class MappingFaultGuard {
public:
    MappingFaultGuard(void* mapping, size_t bytes);
    ~MappingFaultGuard();

    MappingFaultGuard(const MappingFaultGuard&) = delete;
    MappingFaultGuard& operator=(const MappingFaultGuard&) = delete;

    bool faulted() const { return faulted_ != 0; }

private:
    static void onBusError(int signal, siginfo_t* info, void* context);
    // Zero pages over the mapping when address lies in it.
    bool takeFault(const void* address);

    unsigned char* mapping_;
    size_t bytes_;
    MappingFaultGuard* outer_;
    volatile sig_atomic_t faulted_ = 0;
};

} // namespace ipc
