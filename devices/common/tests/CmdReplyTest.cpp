/*
 * Checks how a received buffer is taken apart into a reply's fields, and which buffers are
 * refused.
 */
#include "CmdReply.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An acknowledgement (0x98) of command 0x80 from sending card 3, port 2,
// receiving card 5, with two data bytes.
const std::vector<uint8_t> kAck = {0xAA, 0x88, 0x0C, 0x00, 0x23, 0x05, 0x98, 0x80, 0x11, 0x22, 0x39, 0x64};

TEST(CmdReply, ReadsTheFieldsOfAWholeFrame)
{
    std::vector<uint8_t> arrived = kAck;
    arrived.push_back(0xAA); // the start of the next frame is not part of this one
    CmdReply reply;
    ASSERT_TRUE(reply.parse(arrived.data(), static_cast<int>(arrived.size())));
    // 13 bytes arrived, but the length field says 12 and decides.
    EXPECT_EQ(reply.length(), 12);
    EXPECT_EQ(reply.sendCard(), 3);
    EXPECT_EQ(reply.port(), 2);
    EXPECT_EQ(reply.recvCardIndex(), 5);
    EXPECT_EQ(reply.replyCode(), 0x98);
    EXPECT_EQ(reply.subCode(), 0x80);
    // 12 bytes less the 8 before the data and the 2 of the CRC.
    ASSERT_EQ(reply.dataLength(), 2);
    EXPECT_EQ(reply.data()[0], 0x11);
    EXPECT_EQ(reply.data()[1], 0x22);
}

TEST(CmdReply, RefusesWhatIsNoWholeFrame)
{
    // The buffer is longer than every length tried with it, so only the length field can cause the
    // refusal.
    auto withLength = [](int total) {
        std::vector<uint8_t> frame(1600, 0);
        frame[0] = 0xAA;
        frame[1] = 0x88;
        frame[2] = static_cast<uint8_t>(total);
        frame[3] = static_cast<uint8_t>(total >> 8);
        return frame;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int received;
    };
    std::vector<uint8_t> badStart = kAck;
    badStart[1] = 0x89;
    // 1493 is one above the largest accepted length, which is tried at the end.
    const Case cases[] = {
        {"shorter than a header and CRC", kAck, 9},
        {"length field beyond what arrived", kAck, 11},
        {"wrong start bytes", badStart, 12},
        {"length field below the minimum", withLength(9), 1600},
        {"length field above 1492", withLength(1493), 1600},
    };
    for (const auto& c : cases) {
        CmdReply reply;
        EXPECT_FALSE(reply.parse(c.bytes.data(), c.received)) << c.name;
        // A refused buffer must leave no data to read.
        EXPECT_EQ(reply.dataLength(), 0) << c.name;
    }
    CmdReply reply;
    EXPECT_FALSE(reply.parse(nullptr, 12));
    // The temporary vector lives until parse() has returned, so its pointer is valid during the
    // call.
    EXPECT_TRUE(reply.parse(withLength(1492).data(), 1492));
}

} // namespace
