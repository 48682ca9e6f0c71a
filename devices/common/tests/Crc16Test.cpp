/*
 * Checks the CRC against a known value, a bitwise calculation and its own chained form.
 */
#include "Crc16.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Crc16, CheckValueOfTheStandardString)
{
    // 0x4B37 is the well-known check value of CRC-16/MODBUS.
    EXPECT_EQ(Crc16::GetCRC("123456789", 9), 0x4B37);
}

TEST(Crc16, EmptyInputIsTheStartValue)
{
    EXPECT_EQ(Crc16::GetCRC(nullptr, 0), 0xFFFF);
    // With no bytes, the chained form hands back the value it was given.
    EXPECT_EQ(Crc16::GetMultiCRC(nullptr, 0, 0x1234), 0x1234);
}

TEST(Crc16, DataFollowedByItsCrcLowByteFirstGivesZero)
{
    std::vector<uint8_t> data = {0xAA, 0x88, 0x0C, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x80, 0x01};
    const uint16_t crc = Crc16::GetCRC(data.data(), data.size());
    // The low byte has to go first; with the two swapped the result would not be 0.
    data.push_back(static_cast<uint8_t>(crc));
    data.push_back(static_cast<uint8_t>(crc >> 8));
    EXPECT_EQ(Crc16::GetCRC(data.data(), data.size()), 0);
}

TEST(Crc16, MatchesTheBitwiseDefinitionForEveryByteValue)
{
    for (unsigned value = 0; value < 256; ++value) {
        const uint8_t byte = static_cast<uint8_t>(value);
        // The byte is mixed into the start value, then each of eight right shifts applies 0xA001
        // when a 1 falls out.
        uint16_t reg = 0xFFFF ^ byte;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1) ? static_cast<uint16_t>((reg >> 1) ^ 0xA001) : static_cast<uint16_t>(reg >> 1);
        EXPECT_EQ(Crc16::GetCRC(&byte, 1), reg) << "byte " << value;
    }
}

TEST(Crc16, ChainedAtEverySplitPointEqualsTheWhole)
{
    std::vector<uint8_t> buffer(1492);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<uint8_t>(i * 31 + 7);
    const uint16_t whole = Crc16::GetCRC(buffer.data(), buffer.size());
    EXPECT_EQ(Crc16::GetMultiCRC(buffer.data(), buffer.size(), Crc16::kInitial), whole);
    // Splits 0 and 1492 leave one half empty, which must not change the CRC.
    for (size_t split = 0; split <= buffer.size(); ++split) {
        const uint16_t first = Crc16::GetMultiCRC(buffer.data(), split, Crc16::kInitial);
        const uint16_t chained = Crc16::GetMultiCRC(buffer.data() + split, buffer.size() - split, first);
        ASSERT_EQ(chained, whole) << "split at " << split;
    }
}

} // namespace
