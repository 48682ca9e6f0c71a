#pragma once

#include <array>
#include <cstdint>

// One request frame to a sending card:
//   AA 88 | total length (16-bit LE) | address | receiving-card index | 00 00 |
//   command | payload | CRC-16/MODBUS over everything before it (LE)
// The frame lives in a fixed buffer reused for every build; it is at most 1492 bytes.
class CmdPackage {
public:
    static constexpr int kMaxLength = 1492;
    static constexpr int kHeaderLength = 9;
    static constexpr int kOverhead = kHeaderLength + 2;
    static constexpr int kMaxPayload = kMaxLength - kOverhead;
    static constexpr uint8_t kStart1 = 0xAA;
    static constexpr uint8_t kStart2 = 0x88;
    static constexpr uint8_t kEveryRecvCard = 0xFF;

    // Low nibble the sending card (0xF every card), high nibble its output port
    // (0xF every port); truncated to a byte, so port 0xFF gives 0xF.
    static uint8_t address(int sendCard, int port);

    // Builds the frame and returns its total length, or -1 (and builds nothing)
    // when the payload does not fit.
    int build(uint8_t command, const uint8_t* payload, int payloadLength, uint8_t address,
              uint8_t recvCardIndex);

    const uint8_t* data() const { return buffer_.data(); }
    int length() const { return length_; }

private:
    std::array<uint8_t, kMaxLength> buffer_{};
    int length_ = 0;
};
