#pragma once

#include <QtGlobal>

#include <sys/socket.h>

#include <cstring>
#include <memory>

// Outgoing frames, each with the message header that hands it to the kernel, so
// that a whole picture is queued without allocation and sent in bursts of many
// frames per call. A frame's head is copied into one fixed buffer; its body is
// sent from where it lies, so that a picture's pixels are not copied once more.
class SendQueue {
public:
    SendQueue(int capacityBytes, int capacityFrames);

    bool fits(int headLength) const { return m_frames < m_capacityFrames && m_used + headLength <= m_capacity; }
    int frameCount() const { return m_frames; }
    bool isEmpty() const { return m_frames == 0; }
    void clear();

    // Appends head followed by body as one frame; the caller checks fits() first.
    // Body may be null; else it must stay as it is until the queue is transmitted or cleared.
    void append(const uchar* head, int headLength, const uchar* body, int bodyLength)
    {
        uchar* at = m_buffer.get() + m_used;
        std::memcpy(at, head, static_cast<size_t>(headLength));
        m_used += headLength;
        iovec* parts = &m_parts[2 * static_cast<size_t>(m_frames)];
        parts[0] = {at, static_cast<size_t>(headLength)};
        parts[1] = {const_cast<uchar*>(body), static_cast<size_t>(body ? bodyLength : 0)};
        m_messages[m_frames].msg_hdr.msg_iovlen = body && bodyLength > 0 ? 2 : 1;
        ++m_frames;
    }

    // Hands every frame, in order, to send(messages, count), which returns how
    // many of them went out, and empties the queue; false when any did not.
    template <typename Send>
    bool transmit(Send&& send)
    {
        const bool complete = m_frames == 0 || send(m_messages.get(), m_frames) == m_frames;
        clear();
        return complete;
    }

private:
    std::unique_ptr<uchar[]> m_buffer;
    std::unique_ptr<iovec[]> m_parts;      // head and body of frame i at 2i and 2i + 1
    std::unique_ptr<mmsghdr[]> m_messages; // message i carries frame i
    int m_capacity; // bytes of heads
    int m_capacityFrames;
    int m_used = 0;
    int m_frames = 0;
};
