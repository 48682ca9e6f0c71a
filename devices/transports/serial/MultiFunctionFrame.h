#pragma once

#include "CmdPackage.h"

#include <QtGlobal>

#include <array>

// A command to a multi-function card that answers on the serial port itself,
// wrapped in a device frame of command 0xF2:
//   AA 88 | length (LE) | address | card index | 00 01 | F2 01 00 | command |
//   00 00 | FF x 6 | payload | CRC-16/MODBUS (LE)
class MultiFunctionFrame {
public:
    static constexpr int kOverhead = 22;
    static constexpr int kMaxLength = CmdPackage::kMaxLength;

    // Builds the frame and returns its length, or -1 when the payload does not fit.
    int build(uchar command, const uchar* payload, int payloadLength, uchar address, uchar cardIndex);
    const uchar* data() const { return m_buffer.data(); }

private:
    std::array<uchar, kMaxLength> m_buffer{};
};
