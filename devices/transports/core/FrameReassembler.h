#pragma once

#include "CmdPackage.h"

#include <QtGlobal>

#include <array>

// Turns a byte stream from a serial port or a TCP connection into whole device
// frames (AA 88, 16-bit little-endian total length, ..., CRC-16/MODBUS).
// A candidate frame must start with AA 88, give a total length from 9 to 1492
// and carry a matching CRC; anything else is dropped one byte at a time until
// the next AA 88, so a bad frame never hides the good frames behind it. The
// buffer is fixed: bytes are taken only as far as they fit, and a complete
// candidate is always decided before more are taken.
class FrameReassembler {
public:
    // The shortest answer a card sends: the header up to its reply code (byte 6),
    // then the CRC. Search answers of this length move a batch on.
    static constexpr int kMinFrame = 9;
    static constexpr int kMaxFrame = CmdPackage::kMaxLength;
    static constexpr int kCapacity = 65536;

    // What starts at data, with available bytes there: the length of a whole
    // good frame, 0 when it may still become one, -1 when it cannot.
    static int checkFrame(const uchar* data, int available);

    // Takes as many bytes as fit and returns how many were taken.
    int append(const uchar* data, int length);

    // Moves the next good frame into frame (room for kMaxFrame bytes) and
    // returns its length; 0 when no whole frame is held yet.
    int takeFrame(uchar* frame);

    void clear();
    int held() const { return m_tail - m_head; }

    // Feeds bytes in and hands every good frame to onFrame(uchar*, int): a copy
    // that lives until onFrame returns. onFrame may feed this reassembler again.
    template <typename OnFrame>
    void feed(const uchar* data, int length, OnFrame&& onFrame)
    {
        uchar frame[kMaxFrame];
        int done = 0;
        do {
            done += append(data + done, length - done);
            while (const int size = takeFrame(frame))
                onFrame(frame, size);
        } while (done < length);
    }

private:
    void drop(int count) { m_head += count; }
    void skipToNextMarker();

    std::array<uchar, kCapacity> m_buffer{};
    int m_head = 0;
    int m_tail = 0;
};
