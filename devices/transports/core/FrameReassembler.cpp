/*
 * Collects stream bytes between m_head and m_tail: append() adds at the tail, and takeFrame()
 * moves the head past junk and whole frames, with checkFrame() judging each candidate.
 */
#include "FrameReassembler.h"

#include "Crc16.h"

#include <cstring>

namespace {

int littleEndian16(const uchar* p)
{
    return p[0] | (p[1] << 8);
}

} // namespace

int FrameReassembler::append(const uchar* data, int length)
{
    if (length <= 0)
        return 0;
    // Held bytes move to the front only when the new ones would not fit behind the tail. Once
    // takeFrame() has returned 0, at most 1491 are left, so the next append has room.
    if (m_tail + length > kCapacity && m_head > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_head, static_cast<size_t>(held()));
        m_tail -= m_head;
        m_head = 0;
    }
    const int taken = qMin(length, kCapacity - m_tail);
    std::memcpy(m_buffer.data() + m_tail, data, static_cast<size_t>(taken));
    m_tail += taken;
    return taken;
}

int FrameReassembler::checkFrame(const uchar* data, int available)
{
    if (available < 2)
        return available == 1 && data[0] != CmdPackage::kStart1 ? -1 : 0;
    if (data[0] != CmdPackage::kStart1 || data[1] != CmdPackage::kStart2)
        return -1;
    if (available < 4)
        return 0;
    const int length = littleEndian16(data + 2);
    if (length < kMinFrame || length > kMaxFrame)
        return -1;
    if (available < length)
        return 0;
    const int crc = littleEndian16(data + length - 2);
    // The CRC covers everything ahead of its own two bytes: in a 9-byte frame, bytes 0 to 6
    // against bytes 7 and 8.
    return crc == Crc16::GetCRC(data, static_cast<size_t>(length - 2)) ? length : -1;
}

int FrameReassembler::takeFrame(uchar* frame)
{
    for (;;) {
        skipToNextMarker();
        const int length = checkFrame(m_buffer.data() + m_head, held());
        if (length == 0)
            return 0;
        if (length < 0) {
            // Only the AA goes, not the claimed length, because a real frame may start inside it.
            drop(1);
            continue;
        }
        std::memcpy(frame, m_buffer.data() + m_head, static_cast<size_t>(length));
        drop(length);
        return length;
    }
}

void FrameReassembler::clear()
{
    m_head = m_tail = 0;
}

void FrameReassembler::skipToNextMarker()
{
    while (held() > 0) {
        const uchar* start = m_buffer.data() + m_head;
        const auto* found =
            static_cast<const uchar*>(std::memchr(start, CmdPackage::kStart1, static_cast<size_t>(held())));
        if (!found) {
            clear();
            return;
        }
        drop(static_cast<int>(found - start));
        // A lone AA at the end may be the start of a marker still on its way.
        if (held() < 2 || m_buffer[m_head + 1] == CmdPackage::kStart2)
            return;
        drop(1);
    }
    // Reached with nothing held, as after the last frame was taken; both indexes return to 0.
    clear();
}
