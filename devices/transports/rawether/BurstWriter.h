#pragma once

struct mmsghdr;

// Hands a run of frames to a packet socket in order, many frames per call. The
// kernel may take only part of a run: the rest waits for room as SendStall says.
// A frame the kernel refuses is skipped and the others still go.
class BurstWriter {
public:
    // How the writer waits for room in a full send buffer.
    enum class Wait {
        // Each call returns at once and the writer polls: any socket.
        Poll,
        // Inside the call, as the bare senders do, sparing a return and a poll()
        // per wait: only for a blocking socket whose send time-out (SO_SNDTIMEO)
        // is SendStall::kStallMs, see boundWaits().
        InKernel,
    };

    // Sends the count frames of messages on the socket fd; how many went out.
    // linkGone, where given, is set when the adapter was down or gone.
    static int send(int fd, mmsghdr* messages, int count, Wait wait = Wait::Poll, bool* linkGone = nullptr);

    // Bounds each wait of a blocking socket fd for room to SendStall::kStallMs, as
    // Wait::InKernel asks: false when the socket refuses.
    static bool boundWaits(int fd);
};
