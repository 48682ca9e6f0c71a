#pragma once

#include <QtGlobal>

namespace process {

// One process held by a pidfd. Whatever later happens to its pid (the process
// ends and another takes the number), a signal sent through the handle reaches
// this process or none, and its exit can be waited for without polling /proc.
// Needs no access to the process's /proc entries: it holds a program the kernel
// closed them for (one with a capability) all the same. Move-only; closed with
// the object.
class ProcessHandle {
public:
    ProcessHandle() = default;
    // Holds the process pid when it exists now; otherwise the handle is not valid.
    explicit ProcessHandle(qint64 pid);
    ~ProcessHandle();
    ProcessHandle(ProcessHandle&& other) noexcept;
    ProcessHandle& operator=(ProcessHandle&& other) noexcept;
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    qint64 pid() const { return m_pid; }

    // Whether the process has ended, reaped by its parent or not; true for no process.
    bool hasEnded() const;
    // Waits up to waitMs for the process to end; true once it has.
    bool waitForEnd(int waitMs) const;
    // False when it has ended or the signal is not ours to send.
    bool signal(int signalNumber) const;

private:
    void close();

    int m_descriptor = -1;
    qint64 m_pid = 0;
};

} // namespace process
