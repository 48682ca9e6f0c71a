#pragma once

#include "PlayerBoxReply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

// The start of a direct reply frame: AA 88, the length, address, card, code and sub-code.
inline void putReplyStart(std::vector<uint8_t>& bytes, int length, uint8_t address, uint8_t card, uint8_t code,
                          uint8_t subCode)
{
    const uint8_t start[] = {0xAA, 0x88, uint8_t(length), uint8_t(length >> 8), address, card, code, subCode};
    std::copy(std::begin(start), std::end(start), bytes.begin());
}

// A box's search reply of this length with its address block at block: address
// 192.168.1.20, second address 10.0.0.7, identifier text "AA-BB-CC", version 2.3.1.
struct SearchReply {
    SearchReply(int length, int block)
        : bytes(1000, 0)
        , block(block)
    {
        putReplyStart(bytes, length, 0, 0, 0x80, 2);
        bytes[8] = 3;
        bytes[9] = 1;
        bytes[10 + 10] = 0x40; // screen_width 320
        bytes[10 + 11] = 0x01;
        put(0, {192, 168, 1, 20});
        put(12, "AA-BB-CC");
        put(42, "\xB2\xA5\xB7\xC5\xC6\xF7"); // 播放器 in GBK
        put(102, "\xE5\xB1\x8F");          // 屏 in UTF-8
        put(212, "pw");
        put(272, {10, 0, 0, 7});
        bytes[size_t(block + 405)] = 4;
    }
    void put(int offset, std::vector<uint8_t> values)
    {
        std::copy(values.begin(), values.end(), bytes.begin() + block + offset);
    }
    void put(int offset, const char* text) { std::memcpy(&bytes[size_t(block + offset)], text, std::strlen(text)); }
    PlayerBoxReply reply() const
    {
        PlayerBoxReply r;
        EXPECT_TRUE(r.read(bytes.data(), int(bytes.size())));
        return r;
    }

    std::vector<uint8_t> bytes;
    int block;
};

