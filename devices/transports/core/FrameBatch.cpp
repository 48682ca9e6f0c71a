/*
 * Queues frames in a buffer sized once, with m_length marking the end of the valid bytes, and
 * finds them again by offset once marker and length check out against that end.
 */
#include "FrameBatch.h"

#include "CmdPackage.h"

#include <cstring>

FrameBatch::FrameBatch()
    : m_buffer(kCapacity, 0)
{
}

int FrameBatch::append(const uchar* frame, int length)
{
    // Comparing with the room left, not with a sum, keeps a huge length from overflowing.
    if (!frame || length <= 0 || length > kCapacity - m_length)
        return -1;
    std::memcpy(m_buffer.data() + m_length, frame, static_cast<size_t>(length));
    m_length += length;
    return 0;
}

void FrameBatch::setLength(int length)
{
    m_length = qBound(0, length, kCapacity);
    m_running = false;
}

const uchar* FrameBatch::frameAt(int offset, int* frameLength) const
{
    if (offset < 0 || offset + 4 > m_length)
        return nullptr;
    const uchar* start = m_buffer.data() + offset;
    const int length = start[2] | (start[3] << 8);
    if (start[0] != CmdPackage::kStart1 || start[1] != CmdPackage::kStart2 || length < CmdPackage::kOverhead
        || length > m_length - offset)
        return nullptr;
    *frameLength = length;
    return start;
}
