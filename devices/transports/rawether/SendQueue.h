#pragma once

#include <QtGlobal>

#include <cstring>
#include <memory>

// Outgoing frames collected back to back in one fixed buffer, so that a whole
// picture is built without allocation and handed to the kernel in one burst.
class SendQueue {
public:
    explicit SendQueue(int capacityBytes);

    bool fits(int frameLength) const { return m_used + kPrefix + frameLength <= m_capacity; }
    int frameCount() const { return m_frames; }
    bool isEmpty() const { return m_frames == 0; }
    void clear();

    // Appends head followed by body as one frame; the caller checks fits() first.
    void append(const uchar* head, int headLength, const uchar* body, int bodyLength)
    {
        uchar* at = m_buffer.get() + m_used;
        const int length = headLength + bodyLength;
        at[0] = static_cast<uchar>(length);
        at[1] = static_cast<uchar>(length >> 8);
        std::memcpy(at + kPrefix, head, static_cast<size_t>(headLength));
        if (bodyLength > 0)
            std::memcpy(at + kPrefix + headLength, body, static_cast<size_t>(bodyLength));
        m_used += kPrefix + length;
        ++m_frames;
    }

    // Hands every frame to send(data, length), which returns the bytes that went
    // out, and empties the queue; false when any frame went out short.
    template <typename Send>
    bool transmit(Send&& send)
    {
        bool complete = true;
        for (int at = 0; at < m_used;) {
            const uchar* frame = m_buffer.get() + at;
            const int length = frame[0] | (frame[1] << 8);
            if (send(frame + kPrefix, length) != length)
                complete = false;
            at += kPrefix + length;
        }
        clear();
        return complete;
    }

private:
    static constexpr int kPrefix = 2; // frame length, little-endian

    std::unique_ptr<uchar[]> m_buffer;
    int m_capacity;
    int m_used = 0;
    int m_frames = 0;
};
