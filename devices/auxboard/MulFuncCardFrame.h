#pragma once

#include "CmdPackage.h"
#include "CommMode.h"

#include <QtGlobal>

#include <array>

// Builds the frames that carry one command to a multi-function card, in the
// one buffer kept for the manager's whole life:
// - raw Ethernet (comm mode 0): a 1024-byte block, the card's MAC then the
//   payload, zero-filled; the transport puts its own header in front.
// - serial (comm modes 1 and 4), codes outside 0xC0-0xCF: a plain device frame.
// - serial, codes 0xC0-0xCF: the fixed 1040-byte 0xF2 wrap
//     AA 88 10 04 | address | 00 00 01 | F2 01 00 | command | 00 00 | MAC |
//     payload, zero-filled to byte 1037 | CRC-16/MODBUS of bytes 0-1037 (LE)
class MulFuncCardFrame {
public:
    static constexpr int kBufferSize = CmdPackage::kMaxLength;
    static constexpr int kRawLength = 1024;
    static constexpr int kWrappedLength = 1040;
    static constexpr int kRawMaxPayload = kRawLength - 6;
    static constexpr int kWrappedMaxPayload = kWrappedLength - 2 - 20;

    // Builds the frame and returns its length: 0 in a comm mode that has no
    // frame, -1 (nothing built) when the payload does not fit.
    int build(CommMode mode, uchar command, const uchar* mac, uchar address, const uchar* payload, int length);
    const uchar* data() const { return m_buffer.data(); }

private:
    int buildRaw(const uchar* mac, const uchar* payload, int length);
    int buildWrapped(uchar command, const uchar* mac, uchar address, const uchar* payload, int length);
    int buildPlain(uchar command, uchar address, const uchar* payload, int length);

    std::array<uchar, kBufferSize> m_buffer{};
    CmdPackage m_plain;
};
