#include "SendQueue.h"

SendQueue::SendQueue(int capacityBytes)
    : m_buffer(new uchar[static_cast<size_t>(capacityBytes)])
    , m_capacity(capacityBytes)
{
}

void SendQueue::clear()
{
    m_used = 0;
    m_frames = 0;
}
