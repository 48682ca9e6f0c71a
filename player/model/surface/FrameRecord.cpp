/*
 * Lays out a frame as one malloc block of header and pixel rows, and resizes such blocks for
 * reuse. Only the header is written; filling the pixels is left to the caller.
 */
#include "surface/FrameRecord.h"

#include <cstdlib>

namespace {

void writeHeader(FrameRecord* record, int32_t width, int32_t height, uint16_t bits)
{
    record->type = 0;
    record->width = width;
    record->height = height;
    record->bytesPerLine = FrameRecord::bytesPerLineFor(width, bits);
    record->planes = 1;
    record->bitsPerPixel = bits;
    record->bitsSlot = 0;
}

size_t recordSize(int32_t width, int32_t height, uint16_t bits)
{
    // Five pixels at 24 bits take 15 bytes, padded to 16, so two rows need 24 + 32 = 56 bytes.
    return sizeof(FrameRecord) + size_t(FrameRecord::bytesPerLineFor(width, bits)) * size_t(height);
}

} // namespace

bool FrameRecord::fits(int32_t frameWidth, int32_t frameHeight, uint16_t bits) const
{
    return width == frameWidth && height == frameHeight && bitsPerPixel == bits
        && bytesPerLine == bytesPerLineFor(frameWidth, bits);
}

FrameRecord* FrameRecord::allocate(int32_t width, int32_t height, uint16_t bits)
{
    auto* record = static_cast<FrameRecord*>(std::malloc(recordSize(width, height, bits)));
    if (record)
        writeHeader(record, width, height, bits);
    return record;
}

FrameRecord* FrameRecord::refit(FrameRecord* record, int32_t width, int32_t height, uint16_t bits)
{
    auto* grown = static_cast<FrameRecord*>(std::realloc(record, recordSize(width, height, bits)));
    if (!grown)
        return nullptr;
    // Old pixel bytes are not rearranged for the new line length, so the frame must be filled
    // again.
    writeHeader(grown, width, height, bits);
    return grown;
}
