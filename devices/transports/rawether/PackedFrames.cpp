/*
 * Keeps headers, iovecs and messages in arrays that share one frame index. prepare rebuilds them
 * for new pixels or a new size, and otherwise only resets the row numbers. numberRowsFrom patches
 * the position bytes in place, so it must visit frames in the order prepare did.
 */
#include "PackedFrames.h"

#include "RowSlicer.h"

#include <cstring>

void PackedFrames::prepare(const uchar* pixels, int width, int height)
{
    if (pixels == m_pixels && width == m_width && height == m_height) {
        numberRowsFrom(0);
        return;
    }
    m_firstRow = 0;
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    const size_t frames = static_cast<size_t>(RowSlicer::framesPerRow(width)) * static_cast<size_t>(qMax(0, height));
    // The arrays get their full size before slicing: messages point into m_parts, and those into
    // m_heads, so growing either later would leave dangling pointers.
    m_heads.resize(frames * RowSlicer::kHeaderLength);
    m_parts.resize(2 * frames);
    m_messages.assign(frames, mmsghdr());
    size_t frame = 0;
    RowSlicer::slice(pixels, width, height, [&](const uchar* header, const uchar* body, int bytes) {
        uchar* head = &m_heads[frame * RowSlicer::kHeaderLength];
        std::memcpy(head, header, RowSlicer::kHeaderLength);
        m_parts[2 * frame] = {head, RowSlicer::kHeaderLength};
        m_parts[2 * frame + 1] = {const_cast<uchar*>(body), static_cast<size_t>(bytes)};
        m_messages[frame].msg_hdr.msg_iov = &m_parts[2 * frame];
        m_messages[frame].msg_hdr.msg_iovlen = 2;
        ++frame;
        return 0;
    });
}

void PackedFrames::numberRowsFrom(int first)
{
    if (first == m_firstRow)
        return;
    m_firstRow = first;
    size_t frame = 0;
    // The header's position: the row (12 bits) and the frame of the row above them, LE.
    RowSlicer::cut(m_width, m_height, [&](const uchar*, int row, int x, int) {
        // Row 5, third frame: 5 | 2 << 12 = 0x2005, stored as 05 20. Row 4096 wraps to 0.
        const int position = ((first + row) & RowSlicer::kRowNumberMask) | (x / RowSlicer::kPixelsPerFrame) << 12;
        uchar* head = &m_heads[frame * RowSlicer::kHeaderLength];
        head[10] = static_cast<uchar>(position);
        head[11] = static_cast<uchar>(position >> 8);
        ++frame;
        return 0;
    });
}
