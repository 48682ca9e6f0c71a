/*
 * Copies a received frame into a fixed buffer, checks its header and unwraps a relayed reply, so
 * that the accessors see one layout either way.
 */
#include "PlayerBoxReply.h"

#include <algorithm>
#include <cstring>

bool PlayerBoxReply::read(const uint8_t* data, int size)
{
    m_bytes.fill(0);
    m_identifier = {0xFF};
    m_length = 0;
    m_wrapped = false;
    if (!data || size <= 0)
        return false;
    std::memcpy(m_bytes.data(), data, size_t(std::min(size, kBufferSize)));
    const int length = m_bytes[2] | m_bytes[3] << 8;
    if (m_bytes[0] != 0xAA || m_bytes[1] != 0x88 || length < 1 || length >= kBufferSize)
        return false;
    m_length = length;
    if (m_bytes[6] == kWrappedCode) {
        m_wrapped = true;
        std::copy_n(m_bytes.begin() + 7, kIdentifierSize, m_identifier.begin());
        const int moved = std::max(0, length - kWrappedReplyStart);
        // The ranges overlap, hence memmove: a length of 49 moves 34 bytes from 15 to 6, then
        // bytes 40 to 48 are zeroed.
        std::memmove(&m_bytes[kReplyStart], &m_bytes[kWrappedReplyStart], size_t(moved));
        // What the move vacated is no longer part of the reply.
        std::fill(m_bytes.begin() + kReplyStart + moved, m_bytes.begin() + std::max(length, kWrappedReplyStart), 0);
    }
    return true;
}
