#pragma once

#include "ProcessorTime.h"
#include "RowSlicer.h"

#include <QString>

#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

// The floor the raw-Ethernet sender is held to: the frames of one picture (four
// leading 1038-byte frames, then its rows), prebuilt, each handed to the kernel
// with a send() of its own on a plain packet socket bound to an interface of the
// calling thread's network namespace.
class PerRowSendFloor {
public:
    PerRowSendFloor(const QString& interfaceName, int width, int height)
        : m_frames(4, std::vector<uchar>(1038, 0))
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
        std::vector<uchar> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uchar>(i * 31);
        RowSlicer::slice(pixels.data(), width, height, [this](const uchar* header, const uchar* body, int bytes) {
            std::vector<uchar> frame(header, header + RowSlicer::kHeaderLength);
            frame.insert(frame.end(), body, body + bytes);
            m_frames.push_back(std::move(frame));
            return 0;
        });
    }
    ~PerRowSendFloor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    PerRowSendFloor(const PerRowSendFloor&) = delete;
    PerRowSendFloor& operator=(const PerRowSendFloor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int frameCount() const { return static_cast<int>(m_frames.size()); }

    // Frames that did not leave whole.
    int sendPicture() const
    {
        int failed = 0;
        for (const std::vector<uchar>& frame : m_frames)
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
    std::vector<std::vector<uchar>> m_frames;
};
