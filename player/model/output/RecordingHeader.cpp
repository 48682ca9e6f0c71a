/*
 * Builds the recording header in place as bytes, low byte first, at fixed offsets. The constructor
 * sets the constant fields, and FileOut then updates the count and picture fields as frames
 * arrive. The file size and CRC go stale with each change, so seal must run last before the bytes
 * are written.
 */
#include "output/RecordingHeader.h"

#include "Crc16.h"

#include <cstring>

namespace {

// Several fields are unaligned, so they are written byte by byte rather than through a struct. The
// bitmap headers take 14 bytes from 20 and 40 from 34, ending just before LastFile at 74.
enum Offset {
    Magic = 0,
    Version = 4,
    OpenTime = 5,
    HeaderSize = 13,
    Kind = 15,
    FrameCount = 16,
    FileType = 20,   // "BM": the bitmap file header starts here
    FileSize = 22,
    PixelStart = 30,
    InfoSize = 34,   // the bitmap information header starts here
    Width = 38,
    Height = 42,
    Planes = 46,
    BitCount = 48,
    ImageSize = 54,
    LastFile = 74,
    Crc = 75,
};

} // namespace

RecordingHeader::RecordingHeader()
{
    const uint8_t magic[] = {0xBB, 0xAA, 0x01, 0x02};
    std::memcpy(&bytes_[Magic], magic, sizeof magic);
    bytes_[Version] = 1;
    put16(HeaderSize, Size);
    bytes_[Kind] = 2;
    // Stored low byte first: 0x42 is 'B', 0x4D is 'M'.
    put16(FileType, 0x4D42);
    put32(FileSize, Size);
    put32(PixelStart, Size);
    put32(InfoSize, 40);
    put16(Planes, 1);
    bytes_[LastFile] = 1;
}

void RecordingHeader::setOpenTime(int64_t secondsSince1970)
{
    for (int i = 0; i < 8; ++i)
        bytes_[OpenTime + i] = static_cast<uint8_t>(static_cast<uint64_t>(secondsSince1970) >> (8 * i));
}

void RecordingHeader::setFirstFrame(int32_t width, int32_t height, uint32_t frameBytes)
{
    put32(FrameCount, 1);
    put32(Width, static_cast<uint32_t>(width));
    put32(Height, static_cast<uint32_t>(height));
    put32(ImageSize, frameBytes);
    put16(BitCount, StoredBitsPerPixel);
}

void RecordingHeader::addFrame()
{
    put32(FrameCount, frameCount() + 1);
}

void RecordingHeader::setFrameCount(uint32_t count)
{
    // Only the count changes: a continued file keeps the previous file's picture fields until
    // setFirstFrame.
    put32(FrameCount, count);
}

uint32_t RecordingHeader::frameCount() const
{
    return get32(FrameCount);
}

uint32_t RecordingHeader::frameBytes() const
{
    return get32(ImageSize);
}

void RecordingHeader::setLastFile(bool last)
{
    bytes_[LastFile] = last ? 1 : 0;
}

void RecordingHeader::seal()
{
    // 32 bits as the format has them: near 4 GiB a recording continues in a new file.
    put32(FileSize, static_cast<uint32_t>(Size + uint64_t(frameBytes()) * frameCount()));
    // Comes after the file size, which it covers. Crc serves as both length and position: bytes 0
    // to 74 are summed and the result goes to 75 and 76. Three frames of 16 bytes give a size of
    // 77 + 48 = 125.
    put16(Crc, Crc16::GetCRC(bytes_.data(), Crc));
}

void RecordingHeader::put16(int offset, uint16_t value)
{
    bytes_[offset] = static_cast<uint8_t>(value);
    bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void RecordingHeader::put32(int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t RecordingHeader::get32(int offset) const
{
    // Widened before shifting: a byte would promote to int, and a shift by 24 could reach its sign
    // bit.
    return uint32_t(bytes_[offset]) | uint32_t(bytes_[offset + 1]) << 8 | uint32_t(bytes_[offset + 2]) << 16
        | uint32_t(bytes_[offset + 3]) << 24;
}
