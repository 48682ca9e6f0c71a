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
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a forked child under limits of CPU time, wall time and memory, so
// that a fault a test looks for (a stack overflow, a signal, memory or time without
// end) ends the child and is reported, instead of ending the test or the machine.
// The child measures how much its peak resident memory grew over what it inherited.
// The work should touch no lock other threads of the test may hold (Qt's event
// loop, a server): only the code under test.
class BoundedChild {
public:
    struct Limits {
        int seconds = 30;       // CPU and wall time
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
            const pid_t got = ::waitpid(pid_, &status_, 0);
            waited_ = got == pid_ || (got < 0 && errno != EINTR);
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

    std::string describe() const
    {
        if (pid_ <= 0)
            return "the child was not started";
        if (!waited_)
            return "the child was not waited for";
        if (WIFSIGNALED(status_))
            return std::string("the child ended by signal ") + ::strsignal(WTERMSIG(status_));
        switch (WEXITSTATUS(status_)) {
        case 0:
            return "the child succeeded, its peak memory grew by " + std::to_string(growthKb_) + " kB";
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

    static void limit(const Limits& limits)
    {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlim_t seconds = static_cast<rlim_t>(limits.seconds);
        const rlimit cpu{seconds, seconds + 1};
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::alarm(static_cast<unsigned>(limits.seconds));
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
};
