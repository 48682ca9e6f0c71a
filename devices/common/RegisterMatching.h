#pragma once

#include "RecvGPara.h"
#include "ScanPointPara.h"
#include "UnitBoxPara.h"
#include "UnitBoxPositionTables.h"

#include <cstdint>

// The pieces of the register matching that every manager shares: how a receiving-
// card record's fields are coded into the register block, and the whole way back
// from a block to the record. Each manager puts its own matching together from
// these, with its own area sizes, timing and sync rules. Stateless.
namespace RegisterMatching {

// Area spans the cards accept (width - 1, height - 1); an empty span takes the default.
constexpr uint16_t kDefaultSpan = 127;
constexpr uint16_t kMaxWidthSpan = 2047;
constexpr uint16_t kMaxHeightSpan = 767;

// The scan code (bytes 104-105) and row code (bytes 106-107) of a scan record for
// a module of boxModuleHeight + 1 rows.
struct ScanCodes {
    uint16_t scanCode = 0;
    uint16_t rowCode = 0;
};
ScanCodes scanCodes(const scanPoint_para& scan, uint8_t boxModuleHeight);
void writeScanCodes(recv_g_para_t& block, const ScanCodes& codes);

// RGB sequence, data inversion and OE polarity (bytes 116, 120, 151).
void writeRecordBits(recv_g_para_t& block, const UnitBoxPara& record);

// Grows the spans to the widest and tallest card of the position tables.
void growToCardSpans(uint16_t& widthSpan, uint16_t& heightSpan, const UnitBoxPositionTables& tables);
// 0 becomes the default span, a span past the largest the largest.
uint16_t limitWidthSpan(uint16_t widthSpan);
uint16_t limitHeightSpan(uint16_t heightSpan);
// Both areas and the display area at origin 0 with these spans.
void writeAreaSpans(recv_g_para_t& block, uint16_t widthSpan, uint16_t heightSpan);

// Driver, strobe and clock timing, blanking and grey level (bytes 108 to 149).
void writeDriverTiming(recv_g_para_t& block, const UnitBoxPara& record);

// The output-mode code of byte 115 and back.
uint8_t outputModeCode(uint8_t screenOutputMode);
uint8_t outputModeFromCode(uint8_t code);

// Byte 140: low nibble and bit 7 from the module scan type, bits 4 to 6 kept.
void writeScanType(recv_g_para_t& block, uint8_t moduleScanType);
uint8_t moduleScanTypeFromCode(uint8_t code);

// Byte 117 from the refresh value; returns the refresh multiplier K. Refresh values
// other than 1 and 0x88 set bits 0 and 3; the managers differ in what such a value
// other than 8 does to bit 7.
enum class OtherRefreshHighBit { Clear, Keep };
int writeRefresh(recv_g_para_t& block, uint8_t refreshValue, OtherRefreshHighBit other);
uint8_t refreshValueFromBlock(const recv_g_para_t& block);

// The divisor of the frame timing, D = (((G - 8) S + G W1 + 8 hb) M + S + W1) C8, in
// unsigned 32-bit arithmetic; G grey slots, S strobe interval, W1 columns, hb
// blanking, M module rows, C8 clock x 8. It can be 0; the callers guard it.
uint32_t timingDivisor(uint32_t slotCount, uint32_t strobe, uint32_t columns, uint32_t blanking,
                       uint32_t moduleRows, uint32_t clock8);

// The refresh multiplier (byte 126) and timing value (bytes 152-153) of a frame
// period in ns, worked out the older way: per-slot count u = period / (C8 (S + M
// ((G - 8) S + G W1 + 8 hb) + W1)), byte 126 = multiplier x u, and the timing
// (period / C8 - (G (W1 + S) + 8 (hb - S)) u M - S - W1) / (M u G + 1), all in
// unsigned 32-bit arithmetic. The two unnamed values are taken and not read. A zero
// divisor leaves the block as it was.
void calu_refresh_rate(recv_g_para_t& block, uint16_t columns, uint32_t, uint16_t clock8, uint32_t period,
                       uint8_t moduleRows, uint8_t multiplier, uint8_t, uint8_t slotCount, uint16_t strobe,
                       uint16_t blanking);

// Bytes 224 to 255: the record's output table when it is valid and not a basic-
// parameters send, otherwise the identity 0 .. 31.
void writeOutputTable(recv_g_para_t& block, const UnitBoxPara& record, bool basicParaSending);

// Fills record's fields from a received block; the output table comes from the
// manager's own block (ownBlock), as the cards do not report theirs.
void match_new_para_to_old_para(const recv_g_para_t& block, UnitBoxPara& record, const recv_g_para_t& ownBlock);

} // namespace RegisterMatching
