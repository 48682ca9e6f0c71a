#pragma once

#include <QtGlobal>

struct CommandEntry;

// The 1038-byte command frame that carries one queued command to the sending
// hardware, and the all-zero frame sent instead when no command is due:
//   0  C1 | 1 copy number 0-3 | 2 01 | 3-4 00 | 5-6 card (FF FF = every card), LE |
//   7-8 CRC-16/MODBUS of bytes 14-1037, LE | 9 command |
//   10-13 command 0x40: extra (32-bit LE); others: 02, extra low byte, payload length (LE) |
//   14-1037 payload, zero-filled
class CommandFrame {
public:
    static constexpr int kLength = 1038;
    static constexpr int kHeaderLength = 14;
    static constexpr int kCopies = 4;
    // The card firmware update's own commands: its blocks, its start and its markers.
    static constexpr uchar kFirmwareBlock = 0x40;
    static constexpr uchar kFirmwareStart = 0x42;
    static constexpr uchar kFirmwareMarker = 0x43;

    // Builds the command frame of entry into frame (kLength bytes), copy number 0.
    static void build(const CommandEntry& entry, uchar* frame);
    static void setCopyNumber(uchar* frame, int copy) { frame[1] = static_cast<uchar>(copy); }
};
