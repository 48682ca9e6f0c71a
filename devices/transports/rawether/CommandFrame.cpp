/*
 * Lays out one queued command as a fixed-length frame in the caller's buffer: header fields first,
 * then the payload, then the checksum over it.
 */
#include "CommandFrame.h"

#include "CommandQueue.h"
#include "Crc16.h"

#include <cstring>

void CommandFrame::build(const CommandEntry& entry, uchar* frame)
{
    std::memset(frame, 0, kLength);
    frame[0] = 0xC1;
    frame[2] = 0x01;
    // Card 0xFF widens to FF FF, while card 5 becomes 05 00.
    const uint card = entry.card == 0xFF ? 0xFFFF : entry.card;
    frame[5] = static_cast<uchar>(card);
    frame[6] = static_cast<uchar>(card >> 8);
    frame[9] = entry.command;
    if (entry.command == kFirmwareBlock) {
        frame[10] = static_cast<uchar>(entry.extra);
        frame[11] = static_cast<uchar>(entry.extra >> 8);
        frame[12] = static_cast<uchar>(entry.extra >> 16);
        frame[13] = static_cast<uchar>(entry.extra >> 24);
    } else {
        frame[10] = 0x02;
        frame[11] = static_cast<uchar>(entry.extra);
        frame[12] = static_cast<uchar>(entry.length);
        frame[13] = static_cast<uchar>(entry.length >> 8);
    }
    std::memcpy(frame + kHeaderLength, entry.payload, CommandEntry::kPayloadBytes);
    // Computed after the copy and over the whole payload area, zero filling included, whatever
    // entry.length says.
    const uint16_t crc = Crc16::GetCRC(frame + kHeaderLength, CommandEntry::kPayloadBytes);
    frame[7] = static_cast<uchar>(crc);
    frame[8] = static_cast<uchar>(crc >> 8);
}
