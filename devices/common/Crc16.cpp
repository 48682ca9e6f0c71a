#include "Crc16.h"

#include <array>

namespace Crc16 {
namespace {

constexpr uint16_t kPolynomial = 0xA001;

// One entry per byte value: the register after shifting that byte through eight
// rounds, so the loop below does one lookup per byte instead of eight shifts.
constexpr std::array<uint16_t, 256> makeTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned value = 0; value < 256; ++value) {
        uint16_t reg = static_cast<uint16_t>(value);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1) ? static_cast<uint16_t>((reg >> 1) ^ kPolynomial) : static_cast<uint16_t>(reg >> 1);
        table[value] = reg;
    }
    return table;
}

constexpr std::array<uint16_t, 256> kTable = makeTable();

} // namespace

uint16_t GetMultiCRC(const void* data, size_t length, uint16_t crc)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ kTable[(crc ^ bytes[i]) & 0xFF]);
    return crc;
}

uint16_t GetCRC(const void* data, size_t length)
{
    return GetMultiCRC(data, length, kInitial);
}

} // namespace Crc16
