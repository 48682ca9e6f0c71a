#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "WaitUntil.h"

// Runs work in a forked child under limits of CPU time and memory, so that a fault a
// test looks for (a stack overflow, a signal, memory or time without end) ends the
// child and is reported, instead of ending the test or the machine. Its own CPU time
// is what "costs little" bounds: a machine busy with other work leaves it as it is.
// A wall-clock alarm of hangDeadlineMs() only ends a child that hangs without working.
// The child measures how much its peak resident memory grew over what it inherited.
// The work should touch no lock other threads of the test may hold (Qt's event
// loop, a server): only the code under test.
class BoundedChild {
public:
    struct Limits {
        int seconds = 30;       // CPU time
        long memoryMb = 1024;   // address space beyond what the child inherits
    };

    // Exit codes of the child besides the work's own 0 (done) and 1 (failed).
    static constexpr int kThrew = 2;
    static constexpr int kOutOfMemory = 3;

    BoundedChild(const std::function<bool()>& work, Limits limits)
    {
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(report[0]);
            limit(limits);
            const long before = statusKb("VmRSS:");
            int code = kThrew;
            try {
                code = work() ? 0 : 1;
            } catch (const std::bad_alloc&) {
                code = kOutOfMemory;
            } catch (...) {
            }
            const long growth = statusKb("VmHWM:") - before;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &growth, sizeof growth);
            ::_exit(code);
        }
        ::close(report[1]);
        report_ = report[0];
    }

    ~BoundedChild()
    {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (report_ >= 0)
            ::close(report_);
    }

    BoundedChild(const BoundedChild&) = delete;
    BoundedChild& operator=(const BoundedChild&) = delete;

    pid_t pid() const { return pid_; }
    // Whether the child has ended, without waiting for it.
    bool hasEnded()
    {
        if (waited_ || pid_ <= 0)
            return true;
        const pid_t got = ::waitpid(pid_, &status_, WNOHANG);
        waited_ = got == pid_;
        return waited_;
    }

    // Waits for the child to end.
    BoundedChild& wait()
    {
        while (!waited_ && pid_ > 0) {
            rusage usage{};
            const pid_t got = ::wait4(pid_, &status_, 0, &usage);
            waited_ = got == pid_ || (got < 0 && errno != EINTR);
            if (got == pid_)
                cpuMs_ = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
        }
        if (report_ >= 0 && ::read(report_, &growthKb_, sizeof growthKb_) != sizeof growthKb_)
            growthKb_ = -1;
        return *this;
    }

    // The work ran to its end and reported success.
    bool succeeded() const { return waited_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
    // How much the child's peak resident memory grew while it worked; -1 when it did not finish.
    long peakGrowthKb() const { return growthKb_; }
    long peakGrowthMb() const { return growthKb_ < 0 ? -1 : growthKb_ / 1024; }
    // The CPU time (user and system) the child spent; -1 before it was waited for.
    long cpuMs() const { return cpuMs_; }

    std::string describe() const
    {
        if (pid_ <= 0)
            return "the child was not started";
        if (!waited_)
            return "the child was not waited for";
        if (WIFSIGNALED(status_))
            return std::string("the child ended by signal ") + ::strsignal(WTERMSIG(status_)) + " after "
                + std::to_string(cpuMs_) + " ms of CPU time";
        switch (WEXITSTATUS(status_)) {
        case 0:
            return "the child succeeded in " + std::to_string(cpuMs_) + " ms of CPU time, its peak memory grew by "
                + std::to_string(growthKb_) + " kB";
        case 1:
            return "the work failed";
        case kThrew:
            return "the work threw";
        case kOutOfMemory:
            return "the work ran out of its memory limit";
        default:
            return "the child ended with code " + std::to_string(WEXITSTATUS(status_));
        }
    }

private:
    // A value of /proc/self/status, in kB; 0 when it cannot be read.
    static long statusKb(const char* field)
    {
        FILE* status = std::fopen("/proc/self/status", "r");
        if (!status)
            return 0;
        char line[256];
        long value = 0;
        const size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, field, length) == 0)
                value = std::atol(line + length);
        }
        std::fclose(status);
        return value;
    }

    static long milliseconds(const timeval& time) { return long(time.tv_sec) * 1000 + long(time.tv_usec) / 1000; }

    static void limit(const Limits& limits)
    {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlim_t seconds = static_cast<rlim_t>(limits.seconds);
        const rlimit cpu{seconds, seconds + 1};
        ::setrlimit(RLIMIT_CPU, &cpu);
        // Past its CPU limit the kernel ends the child; the alarm only ends one that hangs.
        ::alarm(static_cast<unsigned>(hangDeadlineMs() / 1000));
        // Sanitizers reserve their whole address space at start: only what lies
        // beyond what the child has now counts against its limit.
        const rlim_t space = static_cast<rlim_t>(statusKb("VmSize:") + limits.memoryMb * 1024) * 1024;
        const rlimit memory{space, space};
        ::setrlimit(RLIMIT_AS, &memory);
        // The peak counts from here on: "5" resets it to what is resident now.
        if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
    }

    pid_t pid_ = -1;
    int report_ = -1;
    int status_ = 0;
    bool waited_ = false;
    long growthKb_ = -1;
    long cpuMs_ = -1;
};
