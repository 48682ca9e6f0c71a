/*
 * Frames enter through store(), which alternates between A and B and returns the number telling a
 * receiver whether to call copyA() or copyB(). One mutex guards both buffers and the selector.
 */
#include "ReceiveBuffers.h"

#include <cstring>

int ReceiveBuffers::store(const QByteArray& frame)
{
    QMutexLocker locker(&m_mutex);
    const int buffer = m_selector;
    // A 60-byte frame replaces only the first 60 bytes; a longer one than kSize is cut.
    const int length = qMin(frame.size(), kSize);
    std::memcpy(buffer == 0 ? m_a : m_b, frame.constData(), static_cast<size_t>(length));
    m_selector = 1 - m_selector;
    return buffer;
}

void ReceiveBuffers::copyA(uchar* destination, int length, bool exact)
{
    QMutexLocker locker(&m_mutex);
    copy(m_a, destination, length, exact);
    std::memset(m_a, 0, kClearedAfterRead);
}

void ReceiveBuffers::copyB(uchar* destination, int length, bool exact)
{
    QMutexLocker locker(&m_mutex);
    copy(m_b, destination, length, exact);
}

void ReceiveBuffers::copy(const uchar* buffer, uchar* destination, int length, bool exact) const
{
    if (!destination)
        return;
    const int count = exact ? qBound(0, length, kSize) : kSize;
    std::memcpy(destination, buffer, static_cast<size_t>(count));
}
