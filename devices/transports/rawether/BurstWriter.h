#pragma once

struct mmsghdr;

// Hands a run of frames to a packet socket in order, many frames per call. The
// kernel may take only part of a run: the rest waits for room as SendStall says.
// A frame the kernel refuses is skipped and the others still go.
class BurstWriter {
public:
    // Sends the count frames of messages on the socket fd; how many went out.
    static int send(int fd, mmsghdr* messages, int count);
};
