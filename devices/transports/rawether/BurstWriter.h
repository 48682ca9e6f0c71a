#pragma once

struct mmsghdr;

// Hands a run of frames to a packet socket in order, many frames per call. The
// kernel may take only part of a run: while the socket's send buffer is full the
// rest waits until the socket takes more, while the device's queue is full it
// goes again shortly after, and it is given up once no frame has left for
// kStallMs. A frame the kernel refuses is skipped; a device that is down or gone
// ends the run at once.
class BurstWriter {
public:
    static constexpr int kStallMs = 50;

    // Sends the count frames of messages on the socket fd; how many went out.
    static int send(int fd, mmsghdr* messages, int count);
};
