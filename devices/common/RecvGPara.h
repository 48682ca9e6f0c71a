#pragma once

#include <cstdint>

// The register block of receiving cards with newer firmware: a 1330-byte wire image.
// Its first 1024 bytes are what a manager sends to set a card, and a read-back brings
// the whole image back. Multi-byte values are little-endian whatever the host; bit n
// counts from the least significant bit. Only the offsets the managers write or read
// are named. Plain bytes, so the block is copied and compared as it stands.
#pragma pack(push, 1)
struct recv_g_para_t {
    static constexpr int kSize = 1330;
    static constexpr int kSentSize = 1024;

    // Areas: origin (32 bits) and width - 1, height - 1 (16 bits each).
    static constexpr int kFirstAreaOrigin = 16;
    static constexpr int kFirstAreaWidth = 20;
    static constexpr int kFirstAreaHeight = 22;
    static constexpr int kSecondAreaWidth = 24;
    static constexpr int kSecondAreaHeight = 26;
    static constexpr int kDisplayOrigin = 96;
    static constexpr int kDisplayWidth = 100;
    static constexpr int kDisplayHeight = 102;
    // Scan data and timing.
    static constexpr int kScanCode = 104;
    static constexpr int kRowCode = 106;
    static constexpr int kStrInterval = 108;
    static constexpr int kClock = 110;
    static constexpr int kOutputMode = 115;
    static constexpr int kRgbSequence = 116;
    static constexpr int kRefresh = 117;
    static constexpr int kGrayLevel = 118;
    static constexpr int kRefreshMultiplierHigh = 121;
    static constexpr int kDataInvert = 120;
    static constexpr int kBlanking = 122;
    static constexpr int kSync = 124;
    static constexpr int kRefreshMultiplier = 126;
    static constexpr int kScanType = 140;
    static constexpr int kLedDriver = 141;
    static constexpr int kClkHighStart = 144;
    static constexpr int kClkHighEnd = 146;
    static constexpr int kStrHighEnd = 148;
    static constexpr int kStrHighStart = 149;
    static constexpr int kOePolarity = 151;
    static constexpr int kTiming = 152;
    // Tables.
    static constexpr int kOutputTable = 224;
    static constexpr int kOutputTableSize = 32;
    static constexpr int kGrayTable = 512;
    static constexpr int kGrayTableEntries = 136;
    static constexpr int kGrayAreaB = 784;
    static constexpr int kGrayAreaA = 1040;
    static constexpr int kGrayAreaSize = 256;

    uint8_t bytes[kSize];

    uint8_t byte(int offset) const { return bytes[offset]; }
    void setByte(int offset, uint8_t value) { bytes[offset] = value; }
    uint16_t word(int offset) const { return uint16_t(bytes[offset] | bytes[offset + 1] << 8); }
    void setWord(int offset, uint16_t value)
    {
        bytes[offset] = uint8_t(value);
        bytes[offset + 1] = uint8_t(value >> 8);
    }
    void setLong(int offset, uint32_t value)
    {
        setWord(offset, uint16_t(value));
        setWord(offset + 2, uint16_t(value >> 16));
    }
    bool bit(int offset, int n) const { return (bytes[offset] >> n & 1) != 0; }
    void setBit(int offset, int n, bool on)
    {
        bytes[offset] = uint8_t(on ? bytes[offset] | 1 << n : bytes[offset] & ~(1 << n));
    }
    void clear(int offset, int count);
};
#pragma pack(pop)

static_assert(sizeof(recv_g_para_t) == recv_g_para_t::kSize, "recv_g_para_t is a 1330-byte block");
static_assert(recv_g_para_t::kGrayAreaA + recv_g_para_t::kGrayAreaSize <= recv_g_para_t::kSize, "layout");

// The image a manager starts from: the values the cards come up with, every byte
// without a known start value 0.
recv_g_para_t defaultRecvGPara();
