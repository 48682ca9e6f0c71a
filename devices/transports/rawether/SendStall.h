#pragma once

#include <chrono>

// How long a sender waits for the kernel to take more of a run of frames: while
// the socket's send buffer is full until the socket takes more, while the
// device's queue is full shortly before it tries again, and never once no frame
// has left for kStallMs. A device that is down or gone ends the run at once.
class SendStall {
public:
    static constexpr int kStallMs = 50;

    // Frames left: the stall starts over.
    void progressed() { m_lastLeft = Clock::now(); }

    // After the kernel took nothing from fd and said error (EAGAIN, ENOBUFS):
    // waits for room; false when the run is to be given up.
    bool waitForRoom(int fd, int error);

    // Errors after which the rest of a run cannot leave either.
    static bool endsTheRun(int error);
    // Errors of an adapter that is down or gone, not of a full queue: frames the
    // kernel had taken before may be lost on the way as well.
    static bool linkGone(int error);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastLeft = Clock::now();
};
