/*
 * Builds the start image of the receiving-card register block. The whole block is zeroed first,
 * then runs of bytes and words are laid over it by byte offset, the words low byte first through
 * setWord. The runs don't overlap, so only the clearing has a fixed place in the order.
 */
#include "RecvGPara.h"

#include <cstring>
#include <initializer_list>

namespace {

void putBytes(recv_g_para_t& block, int offset, std::initializer_list<uint8_t> values)
{
    for (uint8_t value : values)
        block.setByte(offset++, value);
}

// offset counts bytes, not words, so each value moves it on by 2.
void putWords(recv_g_para_t& block, int offset, std::initializer_list<uint16_t> values)
{
    for (uint16_t value : values) {
        block.setWord(offset, value);
        offset += 2;
    }
}

void repeatWord(recv_g_para_t& block, int offset, int count, uint16_t value)
{
    for (int i = 0; i < count; ++i)
        block.setWord(offset + 2 * i, value);
}

} // namespace

// The range must lie inside the block, and count must not be negative, since it is converted to an
// unsigned size.
void recv_g_para_t::clear(int offset, int count)
{
    std::memset(bytes + offset, 0, size_t(count));
}

recv_g_para_t defaultRecvGPara()
{
    recv_g_para_t block;
    // The struct has no initialiser, so without this the offsets not written below would hold
    // indeterminate bytes.
    block.clear(0, recv_g_para_t::kSize);
    putBytes(block, 0, {0x0F, 0x0E, 0x0A, 0x09, 0x08, 0x07, 0x06, 0x05,
                        0x04, 0x0D, 0x0C, 0x0B, 0x03, 0x02, 0x01, 0x00});
    // Width and height of both areas, bytes 20 to 27: 0x7F is 128 pixels less one.
    repeatWord(block, recv_g_para_t::kFirstAreaWidth, 4, 0x7F);
    // Starts in the upper half of the display origin; the pairs after it are display width and
    // height, 127 each, and scan code 4.
    putBytes(block, 98, {0x00, 0x00, 0x7F, 0x00, 0x7F, 0x00, 0x04, 0x00});
    putBytes(block, 108, {0x08, 0x08, 0x08, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x09, 0x0B});
    putBytes(block, 120, {0x00, 0x00, 0x08, 0x05, 0x01, 0x00, 0x10, 0x00, 0x23,
                          0x01, 0x67, 0x45, 0xAB, 0x89, 0xEF, 0xCD});
    block.setByte(142, 0x01);
    putBytes(block, 144, {0x02, 0x00, 0x04, 0x00, 0x02, 0x01, 0x00, 0x02});
    putBytes(block, 156, {0x03, 0x02});
    // Bytes 160 to 223 hold 0 to 63 with each pair swapped: 1, 0, 3, 2 up to 63, 62.
    for (int i = 0; i < 64; i += 2)
        putBytes(block, 160 + i, {uint8_t(i + 1), uint8_t(i)});
    for (int i = 0; i < recv_g_para_t::kOutputTableSize; ++i)
        block.setByte(recv_g_para_t::kOutputTable + i, uint8_t(i));
    repeatWord(block, 258, 15, 31);
    putWords(block, 288, {0x0088, 0x0063, 0x8041, 0x8030, 0x8027, 0x8023, 0x8021, 0x8020});
    repeatWord(block, 304, 8, 0x801F);
    putWords(block, 320, {0, 3, 2, 1, 4, 2, 1, 1, 4, 2, 1, 1, 1, 1, 1, 1});
    // This run and the next fill the first 23 grey table entries; the other 113 stay 0.
    repeatWord(block, recv_g_para_t::kGrayTable, 8, 15);
    putWords(block, recv_g_para_t::kGrayTable + 16, {12, 0x1B, 0x2A, 0x39, 0x48, 0x57, 0x66, 0x75,
                                                    14, 14, 14, 14, 13, 13, 0x8084});
    return block;
}
