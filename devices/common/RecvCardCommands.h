#pragma once

#include <cstdint>

// Command bytes of the receiving-card frames that the sending-card and the
// player-box managers both send.
namespace RecvCardCommands {

constexpr uint8_t kParameterBlock = 0x8C;       // the record's parameter block
constexpr uint8_t kApply = 0x8E;                // payload: what to apply
constexpr uint8_t kSave = 0x8F;                 // payload: what to save
constexpr uint8_t kBrightness = 0x91;           // payload: screen, brightness
constexpr uint8_t kGamma = 0x92;                // payload: screen, gamma
constexpr uint8_t kGrayLevel = 0x93;            // payload: screen, grey level
constexpr uint8_t kScreenParameterBlock = 0x95; // payload: value, 0, parameter block
constexpr uint8_t kScreenPower = 0x96;          // payload: screen, on or off
constexpr uint8_t kShutDownBack = 0x97;

} // namespace RecvCardCommands
