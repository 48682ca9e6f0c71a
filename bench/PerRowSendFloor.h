#pragma once

#include "ProcessorTime.h"
#include "PrebuiltFrames.h"

#include <QString>

#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

// A floor of the raw-Ethernet sender, shown beside the others: the prebuilt frames
// of one picture, each handed to the kernel with a send() of its own on a plain
// packet socket bound to an interface of the calling thread's network namespace.
class PerRowSendFloor {
public:
    PerRowSendFloor(const QString& interfaceName, int width, int height) : m_frames(width, height, false)
    {
        // Protocol 0: the socket only sends and is handed no frames.
        m_fd = socket(AF_PACKET, SOCK_RAW, 0);
        sockaddr_ll address = {};
        address.sll_family = AF_PACKET;
        address.sll_ifindex = static_cast<int>(if_nametoindex(interfaceName.toLocal8Bit().constData()));
        if (m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~PerRowSendFloor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    PerRowSendFloor(const PerRowSendFloor&) = delete;
    PerRowSendFloor& operator=(const PerRowSendFloor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int frameCount() const { return static_cast<int>(m_frames.frames().size()); }

    // Frames that did not leave whole.
    int sendPicture() const
    {
        int failed = 0;
        for (const std::vector<uchar>& frame : m_frames.frames())
            failed += send(m_fd, frame.data(), frame.size(), 0) != static_cast<ssize_t>(frame.size());
        return failed;
    }

    // Processor time of the calling thread for one picture, the median of several,
    // in milliseconds; on a veth whose receive is not threaded, the kernel's
    // delivery to the far end runs in that thread too.
    double medianCpuMs(int pictures = 30) const
    {
        return medianThreadCpuMs(pictures, [this] { sendPicture(); });
    }
    // The same at a program's pace, so many pictures a second, the mean of
    // pictures: each meets caches gone cold, as the program's pictures do.
    double cpuMsAtPace(double perSecond, int pictures) const
    {
        int left = pictures;
        return pacedThreadCpuMs(perSecond, [&left] { return left-- > 0; }, [this] { sendPicture(); });
    }

private:
    int m_fd = -1;
    PrebuiltFrames m_frames;
};
