#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

// Processor time so far, in milliseconds: of this whole process, or of the calling thread.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The calling thread's processor time for one run of work, the median of runs, in
// milliseconds; three runs before them warm the caches and whatever work opens.
template <typename Work>
double medianThreadCpuMs(int runs, Work&& work)
{
    std::vector<double> took;
    for (int i = 0; i < runs + 3; ++i) {
        const double began = threadCpuMs();
        work();
        if (i >= 3)
            took.push_back(threadCpuMs() - began);
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}

// The calling thread's processor time for one run of work, the mean of those run so
// many a second while going() holds, in milliseconds; a run before them opens
// whatever the work opens. Caches go cold between runs, as they do for a program
// that does the work at that pace.
template <typename Going, typename Work>
double pacedThreadCpuMs(double perSecond, Going&& going, Work&& work)
{
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / perSecond));
    work();
    const double began = threadCpuMs();
    int runs = 0;
    for (auto next = std::chrono::steady_clock::now() + interval; going(); next += interval) {
        std::this_thread::sleep_until(next);
        work();
        ++runs;
    }
    return runs > 0 ? (threadCpuMs() - began) / runs : -1;
}
