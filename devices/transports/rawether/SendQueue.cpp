/*
 * Allocates the queue's storage once; clear() resets only the counters, so the arrays are reused.
 */
#include "SendQueue.h"

SendQueue::SendQueue(int capacityBytes, int capacityFrames)
    : m_buffer(new uchar[static_cast<size_t>(capacityBytes)])
    , m_parts(new iovec[2 * static_cast<size_t>(capacityFrames)]())
    , m_messages(new mmsghdr[static_cast<size_t>(capacityFrames)]())
    , m_capacity(capacityBytes)
    , m_capacityFrames(capacityFrames)
{
    // Each message keeps its own pair of parts, so append() sets only their contents and count.
    for (int i = 0; i < capacityFrames; ++i) {
        m_messages[i].msg_hdr.msg_iov = &m_parts[2 * static_cast<size_t>(i)];
    }
}

void SendQueue::clear()
{
    m_used = 0;
    m_frames = 0;
}
