#pragma once

#include "CmdPackage.h"

#include <cstdint>

// A reply frame of a sending card, read in place:
//   AA 88 | total length (16-bit LE) | address | receiving-card index |
//   reply code | sub-code | data | CRC (not checked here)
// Only a frame whose length field fits what arrived and the 1492-byte limit is
// accepted, so no field is read past the received bytes.
class CmdReply {
public:
    static constexpr int kHeaderLength = 8;
    static constexpr int kMinLength = kHeaderLength + 2;
    static constexpr int kMaxLength = CmdPackage::kMaxLength;

    // False (and the reply left as it was) for anything that is no whole frame.
    bool parse(const uint8_t* bytes, int received);

    int length() const { return length_; }
    int sendCard() const { return frame_[4] & 0x0F; }
    int port() const { return frame_[4] >> 4; }
    int recvCardIndex() const { return frame_[5]; }
    uint8_t replyCode() const { return frame_[6]; }
    uint8_t subCode() const { return frame_[7]; }
    const uint8_t* data() const { return frame_ + kHeaderLength; }
    int dataLength() const { return length_ - kMinLength; }

private:
    static constexpr uint8_t kNoFrame[kMinLength] = {};

    const uint8_t* frame_ = kNoFrame;
    int length_ = kMinLength;
};
