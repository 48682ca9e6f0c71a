#pragma once

#include <algorithm>
#include <ctime>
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
