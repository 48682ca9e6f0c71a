#include "ProcessHandle.h"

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

// A pidfd turns readable once its process has ended, reaped or not.
bool ProcessHandle::waitForEnd(int waitMs) const
{
    if (m_descriptor < 0)
        return true;
    pollfd watched{m_descriptor, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&watched, 1, waitMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

bool ProcessHandle::signal(int signalNumber) const
{
    return m_descriptor >= 0 && ::syscall(SYS_pidfd_send_signal, m_descriptor, signalNumber, nullptr, 0) == 0;
}

} // namespace process
