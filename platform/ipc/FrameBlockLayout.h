#pragma once

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the frame block is little-endian and copied as it stands");

namespace ipc {

// The bitmap description of a frame as it stands in the block at offset 72:
// type, width, height (positive, rows top first), bytes per line, planes, bits per
// pixel, and a pointer field that is always 0 in the block.
struct FrameBitmap {
    int32_t type = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t widthBytes = 0;
    uint16_t planes = 1;
    uint16_t bitsPixel = 32;
    uint32_t bits = 0;

    // Bytes per line times height, or 0 when either is not positive.
    size_t pixelBytes() const
    {
        return widthBytes > 0 && height > 0 ? static_cast<size_t>(widthBytes) * static_cast<size_t>(height) : 0;
    }
};
static_assert(sizeof(FrameBitmap) == 24, "the bitmap description fills offsets 72 to 95");

// The shared frame block: a header, then the pixels of the last published frame.
// Writer and reader in other processes rely on these offsets byte for byte.
struct FrameBlockLayout {
    static constexpr size_t StateOffset = 0;      // int32: 1 live, -1 closed
    static constexpr size_t IntervalOffset = 4;   // int32: output interval in ms, 0 paused
    static constexpr size_t EventNameOffset = 8;  // "<block>_event", NUL-terminated
    static constexpr size_t MutexNameOffset = 40; // "<block>_mutex", NUL-terminated
    static constexpr size_t NameFieldSize = 32;
    static constexpr size_t BitmapOffset = 72;
    static constexpr size_t PixelOffset = 96;

    static constexpr int32_t StateLive = 1;
    static constexpr int32_t StateClosed = -1;
    static constexpr int32_t DefaultInterval = 40;
    // Longest block name whose "_event" and "_mutex" names still fit their fields.
    static constexpr size_t MaxNameLength = NameFieldSize - 7;
    static constexpr const char* DefaultName = "SHAREMEM_VIDEO";

    // The header plus one frame, rounded up to a multiple of 64.
    static constexpr size_t blockSize(size_t frameBytes) { return (frameBytes + 159) & ~size_t(63); }
};

} // namespace ipc
