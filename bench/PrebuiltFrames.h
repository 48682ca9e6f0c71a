#pragma once

#include "CommandFrame.h"
#include "RowSlicer.h"

#include <QtGlobal>

#include <vector>

// The frames of one picture as the configurator sends them (four leading all-zero
// frames, then its rows), built once and kept: what a bare sender hands the kernel,
// with nothing of the program's own work left in it. With a virtio-net header each
// frame is preceded by the header that names the whole frame as its header, as a
// socket with PACKET_VNET_HDR reads it.
class PrebuiltFrames {
public:
    static constexpr int kNetHeaderBytes = 10;

    PrebuiltFrames(int width, int height, bool netHeader)
    {
        for (int copy = 0; copy < CommandFrame::kCopies; ++copy) {
            std::vector<uchar> leading(CommandFrame::kLength, 0);
            leading[1] = uchar(copy);
            add(leading, netHeader);
        }
        std::vector<uchar> pixels(size_t(width) * size_t(height) * 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uchar(i * 31);
        RowSlicer::slice(pixels.data(), width, height, [&](const uchar* header, const uchar* body, int bytes) {
            std::vector<uchar> frame(header, header + RowSlicer::kHeaderLength);
            frame.insert(frame.end(), body, body + bytes);
            add(frame, netHeader);
            return 0;
        });
    }

    const std::vector<std::vector<uchar>>& frames() const { return m_frames; }

private:
    void add(const std::vector<uchar>& frame, bool netHeader)
    {
        if (!netHeader) {
            m_frames.push_back(frame);
            return;
        }
        // Flags, kind of segmentation, header length (LE), segment size, checksum
        // start and offset: all but the length 0.
        std::vector<uchar> withHeader(kNetHeaderBytes, 0);
        withHeader[2] = uchar(frame.size());
        withHeader[3] = uchar(frame.size() >> 8);
        withHeader.insert(withHeader.end(), frame.begin(), frame.end());
        m_frames.push_back(std::move(withHeader));
    }

    std::vector<std::vector<uchar>> m_frames;
};
