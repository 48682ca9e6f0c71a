#pragma once

#include "CommandFrame.h"
#include "PcapAdapter.h"
#include "ProcessorTime.h"

#include <QString>

#include <vector>

// The bare send of a picture the configurator's way: its four leading frames and
// its rows, from pixels packed once, through the transport's own adapter and
// transmit ring on an interface of the calling thread's network namespace. What
// the configurator spends on a picture beyond this is grabbing, packing and
// deciding; on an unchanged desktop it should be little more.
class RingSendFloor {
public:
    RingSendFloor(const QString& interfaceName, int width, int height)
        : m_pixels(size_t(width) * size_t(height) * 3), m_width(width), m_height(height)
    {
        for (size_t i = 0; i < m_pixels.size(); ++i)
            m_pixels[i] = static_cast<uchar>(i * 31);
        m_open = m_adapter.open(interfaceName) == 0;
    }

    bool isOpen() const { return m_open; }

    void sendPicture()
    {
        for (int copy = 0; copy < CommandFrame::kCopies; ++copy)
            m_adapter.sendFrame(m_leading, CommandFrame::kLength, copy == CommandFrame::kCopies - 1);
        m_adapter.sendRows(m_pixels.data(), m_width, m_height);
    }

    // Processor time of the calling thread for one picture, in milliseconds, the
    // mean of those sent so many a second, as the configurator sends them (caches
    // go cold between pictures for it too), while going() holds. On a veth whose
    // receive is not threaded, the kernel's delivery to the far end runs in that
    // thread too.
    template <typename Going>
    double cpuMsAtPace(double perSecond, Going&& going)
    {
        return pacedThreadCpuMs(perSecond, going, [this] { sendPicture(); });
    }

private:
    PcapAdapter m_adapter;
    uchar m_leading[CommandFrame::kLength] = {};
    std::vector<uchar> m_pixels;
    int m_width;
    int m_height;
    bool m_open = false;
};
