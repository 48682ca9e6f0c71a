#pragma once

#include <cstdint>

// One finished frame: a bitmap description immediately followed by its pixels, top
// row first, each line padded to 4 bytes. The 24 header bytes are laid out exactly as
// the frame block and the recording store them, so they can be copied as they are.
// Records are allocated with malloc and freed with free, so the frame queue may
// recycle and free them without knowing who made them.
struct FrameRecord {
    int32_t type;          // always 0
    int32_t width;
    int32_t height;        // positive: rows are stored top row first
    int32_t bytesPerLine;
    uint16_t planes;       // always 1
    uint16_t bitsPerPixel;
    uint32_t bitsSlot;     // 0: the pixels always follow the header (see pixels())

    uint8_t* pixels() { return reinterpret_cast<uint8_t*>(this + 1); }
    const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(this + 1); }
    int64_t imageSize() const { return int64_t(bytesPerLine) * height; }
    bool fits(int32_t frameWidth, int32_t frameHeight, uint16_t bits) const;

    static int32_t bytesPerLineFor(int32_t width, uint16_t bits) { return (bits * width / 8 + 3) / 4 * 4; }
    // A record with its header filled in and room for the pixels; null when out of memory.
    static FrameRecord* allocate(int32_t width, int32_t height, uint16_t bits);
    // Makes a recycled record fit a frame of another size. On success the old pointer is
    // gone; on failure (null) the record is left as it was, still the caller's.
    static FrameRecord* refit(FrameRecord* record, int32_t width, int32_t height, uint16_t bits);
};
static_assert(sizeof(FrameRecord) == 24, "the frame header is 24 bytes wherever it is stored");
