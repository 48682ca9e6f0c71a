#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>

// Cuts a picture into the device's row frames: a 14-byte header
//   D1 00 01 00 00 00 00 01 00 00 | row (bits 0-11) + frame of the row (bits 12-15), LE | pixels - 1, LE
// followed by up to 320 pixels of 3 bytes. Nothing is copied or allocated here.
class RowSlicer {
public:
    static constexpr int kPixelsPerFrame = 320;
    static constexpr int kHeaderLength = 14;
    // The row number has 12 bits: row 4096 of a tall picture is row 0 again.
    static constexpr int kRowNumberMask = 0x0FFF;

    static int framesPerRow(int width) { return width > 0 ? (width + kPixelsPerFrame - 1) / kPixelsPerFrame : 0; }

    // Hands each frame of a width x height picture to send(header, row, first
    // pixel, pixel count), which returns a negative value to abandon the rest of that row.
    template <typename Send>
    static void cut(int width, int height, Send&& send)
    {
        uchar header[kHeaderLength] = {0xD1, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0, 0, 0, 0};
        const int frames = framesPerRow(width);
        for (int row = 0; row < height; ++row) {
            for (int frame = 0; frame < frames; ++frame) {
                const int count = std::min(kPixelsPerFrame, width - frame * kPixelsPerFrame);
                const int position = (row & kRowNumberMask) | (frame << 12);
                header[10] = static_cast<uchar>(position);
                header[11] = static_cast<uchar>(position >> 8);
                header[12] = static_cast<uchar>(count - 1);
                header[13] = static_cast<uchar>((count - 1) >> 8);
                if (send(static_cast<const uchar*>(header), row, frame * kPixelsPerFrame, count) < 0)
                    break;
            }
        }
    }

    // Cuts a packed picture (3 bytes per pixel, rows back to back): each frame is
    // handed to send(header, pixels, bytes) as pointers into the picture.
    template <typename Send>
    static void slice(const uchar* pixels, int width, int height, Send&& send)
    {
        cut(width, height, [&](const uchar* header, int row, int x, int count) {
            return send(header, packedAt(pixels, width, row, x), 3 * count);
        });
    }

    // Pixel x of a row of a packed picture width pixels wide.
    template <typename Byte>
    static Byte* packedAt(Byte* pixels, int width, int row, int x)
    {
        return pixels + 3 * (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x));
    }
};
