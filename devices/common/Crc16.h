#pragma once

#include <cstddef>
#include <cstdint>

// CRC-16/MODBUS (reflected polynomial 0xA001, start 0xFFFF, no final XOR), the
// checksum of every device frame and firmware file. Stored low byte first.
namespace Crc16 {

constexpr uint16_t kInitial = 0xFFFF;

uint16_t GetCRC(const void* data, size_t length);

// Continues a running CRC: GetMultiCRC(d, n, kInitial) == GetCRC(d, n), and feeding
// one result into the next call gives the CRC of the concatenated data.
uint16_t GetMultiCRC(const void* data, size_t length, uint16_t crc);

} // namespace Crc16
