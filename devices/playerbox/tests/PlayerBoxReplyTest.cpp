/*
 * Checks how PlayerBoxReply turns raw bytes into a reply: which frames it accepts, how it reads
 * the header, and how it unpacks a reply wrapped with a box identifier. Each test builds a frame
 * with the helper below, changes it where needed and passes it to read before asking for fields. A
 * wrapped reply must afterwards answer the same questions as a direct one.
 */
#include "PlayerBoxReply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The length is what the frame claims. The buffer has at least 8 bytes, so that the header fits
// even for a claimed length of 0 or 1.
std::vector<uint8_t> frame(int length, uint8_t code, uint8_t subCode)
{
    std::vector<uint8_t> bytes(size_t(std::max(length, 8)), 0);
    bytes[0] = 0xAA;
    bytes[1] = 0x88;
    // Low byte first: 1491 is 0x05D3 and is stored as D3 05.
    bytes[2] = uint8_t(length);
    bytes[3] = uint8_t(length >> 8);
    bytes[4] = 0x53; // port 5, address 3
    bytes[5] = 9;
    bytes[6] = code;
    bytes[7] = subCode;
    return bytes;
}

} // namespace

// Claimed lengths from 1 to 1491 pass; 0 and 1492 are the first values refused on either side.
TEST(PlayerBoxReply, OnlyFramesOfAValidLengthAreTaken)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool taken;
    };
    std::vector<uint8_t> badStart = frame(20, 0x81, 3);
    badStart[1] = 0x89;
    const Case cases[] = {
        {"length 0", frame(0, 0x81, 3), false},
        {"length 1", frame(1, 0x81, 3), true},
        {"length 1491", frame(1491, 0x81, 3), true},
        {"length 1492", frame(1492, 0x81, 3), false},
        {"wrong start", badStart, false},
        {"shorter than its header", {0xAA, 0x88}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBoxReply reply;
        EXPECT_EQ(reply.read(c.bytes.data(), int(c.bytes.size())), c.taken);
    }
    PlayerBoxReply reply;
    EXPECT_FALSE(reply.read(nullptr, 20));
}

TEST(PlayerBoxReply, DirectReplyReadsItsHeaderAndTheDirectIdentifier)
{
    std::vector<uint8_t> bytes = frame(40, 0x81, 3);
    bytes.resize(3000, 0x77); // a buffer longer than any reply: only 1492 bytes are read
    PlayerBoxReply reply;

    ASSERT_TRUE(reply.read(bytes.data(), int(bytes.size())));

    EXPECT_FALSE(reply.wrapped());
    EXPECT_EQ(reply.identifier(), (PlayerBoxReply::Identifier{0xFF, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(reply.code(), 0x81);
    EXPECT_EQ(reply.subCode(), 3);
    EXPECT_EQ(reply.port(), 5);
    EXPECT_EQ(reply.statedAddress(), 3);
    EXPECT_EQ(reply.card(), 9);
    EXPECT_EQ(reply.at(PlayerBoxReply::kBufferSize - 1), 0x77);
    // One past the buffer reads as 0 although the input had 0x77 there.
    EXPECT_EQ(reply.at(PlayerBoxReply::kBufferSize), 0);
}

TEST(PlayerBoxReply, WrappedReplyIsMovedUpAndKeepsTheWrappersLength)
{
    // Code 0xFF marks a wrapper, and the identifier takes offsets 7 to 14. The real code at offset
    // 15 moves to offset 6, so everything behind it moves by 9: the byte at 17 is read at 8, and
    // the last one at 19 is read at 10.
    std::vector<uint8_t> bytes = frame(20, 0xFF, 'b');
    const uint8_t inner[] = {'o', 'x', '-', '0', '0', '0', '1', 0x81, 4, 1, 2, 3};
    std::copy(std::begin(inner), std::end(inner), bytes.begin() + 8);
    PlayerBoxReply reply;

    ASSERT_TRUE(reply.read(bytes.data(), int(bytes.size())));

    EXPECT_TRUE(reply.wrapped());
    EXPECT_EQ(reply.identifier(), (PlayerBoxReply::Identifier{'b', 'o', 'x', '-', '0', '0', '0', '1'}));
    EXPECT_EQ(reply.length(), 20);
    EXPECT_EQ(reply.code(), 0x81);
    EXPECT_EQ(reply.subCode(), 4);
    EXPECT_EQ(reply.at(8), 1);
    EXPECT_EQ(reply.at(10), 3);
    EXPECT_EQ(reply.at(11), 0) << "what the move vacated is cleared";
    EXPECT_EQ(reply.port(), 5);
    EXPECT_EQ(reply.card(), 9);
}

TEST(PlayerBoxReply, WrapperWithoutAReplyHasNoCode)
{
    PlayerBoxReply reply;
    // Twelve bytes end inside the identifier, before offset 15 where the inner code would be, so
    // the code reads as 0.
    std::vector<uint8_t> bytes = frame(12, 0xFF, 'b');
    ASSERT_TRUE(reply.read(bytes.data(), int(bytes.size())));
    EXPECT_EQ(reply.code(), 0);
}
