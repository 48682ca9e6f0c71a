/*
 * Opens a pidfd for a pid and does all later waiting and signalling through that descriptor, so
 * the number is looked up only once. A handle either has both descriptor and pid or is empty (-1
 * and 0); moving and closing keep the two in step.
 */
#include "ProcessHandle.h"

#include "QuitSignals.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <cerrno>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace process {

ProcessHandle::ProcessHandle(qint64 pid)
{
    if (pid <= 0)
        return;
    m_descriptor = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (m_descriptor >= 0)
        m_pid = pid;
}

ProcessHandle::~ProcessHandle()
{
    close();
}

ProcessHandle::ProcessHandle(ProcessHandle&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_pid(std::exchange(other.m_pid, 0))
{
}

ProcessHandle& ProcessHandle::operator=(ProcessHandle&& other) noexcept
{
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_pid = std::exchange(other.m_pid, 0);
    }
    return *this;
}

void ProcessHandle::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_pid = 0;
}

bool ProcessHandle::hasEnded() const
{
    return waitForEnd(0);
}

// A pidfd turns readable once its process has ended, reaped or not. One deadline
// holds across interruptions; during the program's exit a quit signal brings it
// nearer (QuitSignals).
bool ProcessHandle::waitForEnd(int waitMs) const
{
    if (m_descriptor < 0)
        return true;
    using Clock = std::chrono::steady_clock;
    // A negative waitMs counts as 0, which still polls once; hasEnded() relies on that.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    for (;;) {
        std::array<pollfd, 4> watched{};
        watched[0] = {m_descriptor, POLLIN, 0};
        nfds_t count = 1;
        for (const int quit : QuitSignals::exitDescriptors()) {
            if (count < watched.size())
                watched[count++] = {quit, POLLIN, 0};
        }
        // Worked out afresh on each pass, since a quit signal may have set an earlier end
        // meanwhile.
        const Clock::time_point end = std::min(deadline, QuitSignals::exitWaitsEndBy().value_or(deadline));
        // Rounded up: with 0.4 ms left poll waits 1 ms, where rounding down would pass 0 and give
        // up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const int ready = ::poll(watched.data(), count, static_cast<int>(std::max<qint64>(left, 0)));
        if (ready < 0 && errno != EINTR)
            return false;
        // Tested before the quit descriptors, so an exit that coincides with a quit signal still
        // counts.
        if (ready > 0 && watched[0].revents != 0)
            return true;
        if (ready > 0)
            QuitSignals::takeExitSignals();
        else if (ready == 0 && left <= 0)
            return false;
    }
}

bool ProcessHandle::signal(int signalNumber) const
{
    return m_descriptor >= 0 && ::syscall(SYS_pidfd_send_signal, m_descriptor, signalNumber, nullptr, 0) == 0;
}

} // namespace process
