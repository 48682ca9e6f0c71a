#pragma once

#include "PrebuiltFrames.h"

#include <QString>

#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

// A bare sender: the prebuilt frames of a picture handed to a plain packet socket
// with sendmmsg, kBatch frames a call, each from where it lies; a full socket is
// waited for with poll(). The messages are built once: the least user space a
// sender of these frames through send calls can spend.
class BareBatchSend {
public:
    static constexpr int kBatch = 256;

    BareBatchSend(const QString& interfaceName, int width, int height) : m_frames(width, height, false)
    {
        const int index = int(if_nametoindex(interfaceName.toLocal8Bit().constData()));
        m_fd = socket(AF_PACKET, SOCK_RAW, 0);
        sockaddr_ll address = {};
        address.sll_family = AF_PACKET;
        address.sll_ifindex = index;
        if (m_fd >= 0 && (index == 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)) {
            close(m_fd);
            m_fd = -1;
        }
        const std::vector<std::vector<uchar>>& frames = m_frames.frames();
        m_parts.resize(frames.size());
        m_messages.resize(frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            m_parts[i] = {const_cast<uchar*>(frames[i].data()), frames[i].size()};
            m_messages[i].msg_hdr.msg_iov = &m_parts[i];
            m_messages[i].msg_hdr.msg_iovlen = 1;
        }
    }
    ~BareBatchSend()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    BareBatchSend(const BareBatchSend&) = delete;
    BareBatchSend& operator=(const BareBatchSend&) = delete;

    bool isOpen() const { return m_fd >= 0; }

    void sendPicture()
    {
        const int count = int(m_messages.size());
        for (int at = 0; at < count;) {
            const int took = sendmmsg(m_fd, &m_messages[size_t(at)], unsigned(std::min(kBatch, count - at)), 0);
            if (took > 0) {
                at += took;
            } else if (errno == EAGAIN || errno == ENOBUFS) {
                pollfd writable = {m_fd, POLLOUT, 0};
                poll(&writable, 1, 10);
            } else if (errno != EINTR) {
                return;
            }
        }
    }

private:
    PrebuiltFrames m_frames;
    int m_fd = -1;
    std::vector<iovec> m_parts;
    std::vector<mmsghdr> m_messages;
};
