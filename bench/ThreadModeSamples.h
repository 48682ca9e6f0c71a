#pragma once

#include <linux/perf_event.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

// Where one thread spends its processor time, user space or the kernel, told by
// samples of its run time: a perf cpu-clock event on the thread, one sample each
// kPeriodNs it runs, marked as taken in user space or in the kernel. The kernel's
// own split (utime and stime) samples at its 4 ms tick, and a thread woken at a
// fixed pace, as the configurator's sender is every 40 ms, can meet the tick at
// the same point of its work picture after picture: that split is then biased
// however long it is read. The samples' clock is the thread's own run time, so
// they fall at a point of each picture's work that moves from picture to picture.
// Each sample interrupts the thread, and interrupts are dear in a virtual machine:
// one every 0.1 ms made the configurator's sender a third slower, and one every
// millisecond still some 7 % slower; one every 2.5 ms costs a few per cent and
// still gives a thousand samples of a 1080p measure. Whatever is held to a
// sampled thread's figure is sampled alike.
// Counts from its making; needs the right to watch the thread (root does).
class ThreadModeSamples {
public:
    static constexpr uint64_t kPeriodNs = 2500009;

    // A thread id of 0 or less (no such thread found) samples nothing: perf would take
    // it for the calling thread.
    explicit ThreadModeSamples(pid_t thread)
    {
        if (thread <= 0)
            return;
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_SOFTWARE;
        attr.config = PERF_COUNT_SW_TASK_CLOCK;
        attr.sample_period = kPeriodNs;
        attr.sample_type = PERF_SAMPLE_TID;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, thread, -1, -1, PERF_FLAG_FD_CLOEXEC));
        if (m_fd < 0)
            return;
        void* ring = mmap(nullptr, ringBytes(), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (ring == MAP_FAILED) {
            close(m_fd);
            m_fd = -1;
            return;
        }
        m_ring = static_cast<uchar*>(ring);
    }
    ~ThreadModeSamples()
    {
        if (m_ring)
            munmap(m_ring, ringBytes());
        if (m_fd >= 0)
            close(m_fd);
    }
    ThreadModeSamples(const ThreadModeSamples&) = delete;
    ThreadModeSamples& operator=(const ThreadModeSamples&) = delete;

    bool isOpen() const { return m_ring != nullptr; }

    // Reads the samples taken since the last read; call it at least every few
    // seconds of the thread's run time, or samples are lost (counted).
    void read()
    {
        if (!m_ring)
            return;
        auto* page = reinterpret_cast<perf_event_mmap_page*>(m_ring);
        const uint64_t head = __atomic_load_n(&page->data_head, __ATOMIC_ACQUIRE);
        const uchar* data = m_ring + pageBytes();
        for (uint64_t at = page->data_tail; at < head;) {
            // Records are 8-byte aligned and the data a power of two of pages: a header never wraps.
            perf_event_header header;
            std::memcpy(&header, data + at % dataBytes(), sizeof header);
            if (header.size == 0)
                break;
            if (header.type == PERF_RECORD_SAMPLE)
                ++((header.misc & PERF_RECORD_MISC_CPUMODE_MASK) == PERF_RECORD_MISC_USER ? m_user : m_kernel);
            else if (header.type == PERF_RECORD_LOST)
                m_lost += lostIn(data, at + sizeof header);
            at += header.size;
        }
        __atomic_store_n(&page->data_tail, head, __ATOMIC_RELEASE);
    }

    // The share of the samples read so far taken in user space; -1 for none.
    double userShare() const
    {
        const uint64_t all = m_user + m_kernel;
        return all > 0 ? double(m_user) / double(all) : -1;
    }
    uint64_t samples() const { return m_user + m_kernel; }
    uint64_t userSamples() const { return m_user; }
    uint64_t lost() const { return m_lost; }

private:
    using uchar = unsigned char;
    static constexpr size_t kDataPages = 512;

    static size_t pageBytes() { return size_t(sysconf(_SC_PAGESIZE)); }
    static size_t dataBytes() { return kDataPages * pageBytes(); }
    static size_t ringBytes() { return pageBytes() + dataBytes(); }

    // A lost record: its id, then how many records were lost.
    static uint64_t lostIn(const uchar* data, uint64_t body)
    {
        uint64_t lost = 0;
        std::memcpy(&lost, data + (body + sizeof(uint64_t)) % dataBytes(), sizeof lost);
        return lost;
    }

    int m_fd = -1;
    uchar* m_ring = nullptr;
    uint64_t m_user = 0;
    uint64_t m_kernel = 0;
    uint64_t m_lost = 0;
};
