#pragma once

#include <array>
#include <cstdint>

// The 77-byte header at the start of every ".bp" recording file. It embeds the
// two headers of a bitmap file that describe one stored 24-bit frame; the
// stand-alone controller checks it by its CRC-16/MODBUS in bytes 75 and 76.
class RecordingHeader {
public:
    static constexpr int Size = 77;
    // Frames start here; the bytes between the header and this offset are zero.
    static constexpr int FramesOffset = 1024;
    static constexpr uint16_t StoredBitsPerPixel = 24;

    // The header of a new recording: no frame, marked as the last file.
    RecordingHeader();

    void setOpenTime(int64_t secondsSince1970);
    // The frame fields, from the first frame a file receives; the count becomes 1.
    void setFirstFrame(int32_t width, int32_t height, uint32_t frameBytes);
    void addFrame();
    void setFrameCount(uint32_t count);
    uint32_t frameCount() const;
    uint32_t frameBytes() const;
    // 1 in the last file of a recording, 0 in one continued in another file.
    void setLastFile(bool last);
    // Fills in the file size field and the CRC, before the header is written for good.
    void seal();

    const uint8_t* data() const { return bytes_.data(); }

private:
    void put16(int offset, uint16_t value);
    void put32(int offset, uint32_t value);
    uint32_t get32(int offset) const;

    std::array<uint8_t, Size> bytes_{};
};
