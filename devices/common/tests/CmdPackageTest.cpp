/*
 * Checks the frame builder against whole frames written out byte by byte, then its address
 * packing, its size limits and what a reused object holds after a refused or a shorter build.
 */
#include "CmdPackage.h"
#include "Crc16.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const CmdPackage& frame)
{
    return {frame.data(), frame.data() + frame.length()};
}

struct GoldenFrame {
    const char* name;
    uint8_t command;
    std::vector<uint8_t> payload;
    int sendCard;
    int port;
    uint8_t recvCard;
    std::vector<uint8_t> expected;
};

TEST(CmdPackage, BuildsGoldenFramesByteForByte)
{
    // Bytes 2 and 3 hold the total length, low byte first, byte 4 the address, byte 5 the
    // receiving card and byte 8 the command; the CRC closes the frame. One payload byte gives 9 +
    // 1 + 2 = 12, or 0x0C.
    const GoldenFrame cases[] = {
        {"sending-card search", 0x80, {0x01}, 0x0F, 0, 0,
         {0xAA, 0x88, 0x0C, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x80, 0x01, 0xF0, 0x09}},
        {"empty payload to every card and port", 0x9F, {}, 0x0F, 0xFF, 0xFF,
         {0xAA, 0x88, 0x0B, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x9F, 0x5B, 0x39}},
        {"port 15 via a full byte", 0x81, {0x02}, 0x0F, 0x0F, 0xFF,
         {0xAA, 0x88, 0x0C, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x81, 0x02, 0xB1, 0x7C}},
    };
    for (const auto& c : cases) {
        CmdPackage frame;
        const int length = frame.build(c.command, c.payload.data(), static_cast<int>(c.payload.size()),
                                       CmdPackage::address(c.sendCard, c.port), c.recvCard);
        EXPECT_EQ(length, static_cast<int>(c.expected.size())) << c.name;
        EXPECT_EQ(bytesOf(frame), c.expected) << c.name;
    }
}

TEST(CmdPackage, AddressPacksCardAndPortIntoOneByte)
{
    // The port takes the high four bits and the card the low four, so card 3 on port 2 gives 0x23.
    // Of port 0xFF only four bits fit.
    EXPECT_EQ(CmdPackage::address(3, 2), 0x23);
    EXPECT_EQ(CmdPackage::address(0x0F, 0xFF), 0xFF);
    EXPECT_EQ(CmdPackage::address(5, 0), 0x05);
}

TEST(CmdPackage, LargestFrameFillsTheBufferAndClosesWithItsCrc)
{
    std::vector<uint8_t> payload(CmdPackage::kMaxPayload);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i);
    CmdPackage frame;
    ASSERT_EQ(frame.build(0xB0, payload.data(), static_cast<int>(payload.size()), 0x12, 3), 1492);
    // 1492 is 0x05D4, stored low byte first.
    EXPECT_EQ(frame.data()[2], 0xD4);
    EXPECT_EQ(frame.data()[3], 0x05);
    // A CRC run over data and its own CRC ends at 0.
    EXPECT_EQ(Crc16::GetCRC(frame.data(), static_cast<size_t>(frame.length())), 0);
}

TEST(CmdPackage, RefusesPayloadsThatDoNotFitAndKeepsThePreviousFrame)
{
    CmdPackage frame;
    const uint8_t one = 1;
    ASSERT_EQ(frame.build(0x80, &one, 1, 0x0F, 0), 12);
    const auto before = bytesOf(frame);
    std::vector<uint8_t> tooLong(CmdPackage::kMaxPayload + 1);
    EXPECT_EQ(frame.build(0x80, tooLong.data(), static_cast<int>(tooLong.size()), 0x0F, 0), -1);
    EXPECT_EQ(frame.build(0x80, &one, -1, 0x0F, 0), -1);
    // Null is refused only together with a length; null with length 0 builds an empty frame.
    EXPECT_EQ(frame.build(0x80, nullptr, 4, 0x0F, 0), -1);
    EXPECT_EQ(bytesOf(frame), before);
}

TEST(CmdPackage, ShorterFrameAfterALongOneLeavesNoOldBytesBehind)
{
    std::vector<uint8_t> payload(100, 0x5A);
    CmdPackage frame;
    frame.build(0x90, payload.data(), 100, 0, 0);
    frame.build(0x9F, nullptr, 0, 0, 0);
    EXPECT_EQ(frame.length(), 11);
    // The first build filled 111 bytes, so the tail must have been cleared.
    for (int i = frame.length(); i < CmdPackage::kMaxLength; ++i)
        ASSERT_EQ(frame.data()[i], 0) << i;
}

} // namespace
