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

// Codes of zero and below come from kill, sigqueue and the like, never from a fault.
bool sentByAProcess(const siginfo_t* info)
{
    return info->si_code <= 0;
}

// The action there was before ours takes the signal, as the kernel would have run
// it, and ours stays: a handler there may be another guard's.
void passOn(int signal, siginfo_t* info, void* context)
{
    const bool sent = sentByAProcess(info);
    if (before.sa_handler == SIG_IGN && sent)
        return;
    if (before.sa_handler == SIG_DFL || before.sa_handler == SIG_IGN) {
        // A fault runs its instruction again under it, and ends the program.
        ::sigaction(SIGBUS, &before, nullptr);
        if (sent)
            ::raise(signal);
        return;
    }
    if (before.sa_flags & SA_RESETHAND) {
        struct sigaction reset {};
        reset.sa_handler = SIG_DFL;
        ::sigaction(SIGBUS, &reset, nullptr);
    }
    if (before.sa_flags & SA_SIGINFO)
        before.sa_sigaction(signal, info, context);
    else
        before.sa_handler(signal);
}

// Private zero pages over the mapping, by the system call itself: no wrapper or
// sanitizer interceptor runs in the handler. No swap is reserved for pages that
// only stand in.
bool mapZeroPages(void* mapping, size_t bytes)
{
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE;
#ifdef SYS_mmap2
    const long mapped = ::syscall(SYS_mmap2, mapping, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
#else
    const long mapped = ::syscall(SYS_mmap, mapping, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
#endif
    return mapped == reinterpret_cast<long>(mapping);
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
    if (!mapZeroPages(mapping_, bytes_))
        return false;
    faulted_ = 1;
    return true;
}

void MappingFaultGuard::onBusError(int signal, siginfo_t* info, void* context)
{
    if (!sentByAProcess(info)) {
        for (MappingFaultGuard* guard = innermost; guard; guard = guard->outer_) {
            if (guard->takeFault(info->si_addr))
                return;
        }
    }
    passOn(signal, info, context);
}

} // namespace ipc
