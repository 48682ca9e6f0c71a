#include "MappingFaultGuard.h"

#include <atomic>
#include <mutex>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ipc {

namespace {

// Read by the handler: thread-local storage of the initial-exec model needs no
// allocation there.
__attribute__((tls_model("initial-exec"))) thread_local MappingFaultGuard* innermost = nullptr;

struct sigaction before {};
std::once_flag installed;

bool sentByAProcess(const siginfo_t* info)
{
    return info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL;
}

} // namespace

MappingFaultGuard::MappingFaultGuard(void* mapping, size_t bytes)
    : mapping_(static_cast<unsigned char*>(mapping)), bytes_(bytes), outer_(innermost)
{
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = &MappingFaultGuard::onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &before);
    });
    innermost = this;
    // The guard stands before any access it covers, also for the compiler.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

MappingFaultGuard::~MappingFaultGuard()
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    innermost = outer_;
}

bool MappingFaultGuard::takeFault(const void* address)
{
    const auto* at = static_cast<const unsigned char*>(address);
    if (at < mapping_ || at >= mapping_ + bytes_)
        return false;
    // The system call itself: no wrapper or sanitizer interceptor runs in the handler.
    const long replaced = ::syscall(SYS_mmap, mapping_, bytes_, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (replaced != reinterpret_cast<long>(mapping_))
        return false;
    faulted_ = 1;
    return true;
}

void MappingFaultGuard::onBusError(int signal, siginfo_t* info, void*)
{
    if (sentByAProcess(info)) {
        // Sent, not a fault: the action before takes it.
        if (before.sa_handler != SIG_IGN) {
            ::sigaction(SIGBUS, &before, nullptr);
            ::raise(signal);
        }
        return;
    }
    for (MappingFaultGuard* guard = innermost; guard; guard = guard->outer_) {
        if (guard->takeFault(info->si_addr))
            return;
    }
    // A fault of no guard: its instruction runs again under the action before.
    ::sigaction(SIGBUS, &before, nullptr);
}

} // namespace ipc
