#pragma once

#include <QByteArray>

#include <array>

// What multi-function cards send back, as it goes over the wire, for simulated
// cards and for tests that hand replies straight to the manager. A card's reply
// is its MAC, the reply code (the command it answers) and the reply data.
namespace MultiFunctionCardFrames {

using Mac = std::array<uchar, 6>;

using Version = std::array<uchar, 3>;

// The card's 425-byte answer to a search: MAC, 0xC1, the version (1.2.3 unless
// given), the audio state at byte 11, the power-channel bits at 12 and a pattern to the end.
QByteArray searchRecord(const Mac& mac, uchar audioState = 0, uchar powerStates = 0, const Version& version = {1, 2, 3});

// MAC, code, data.
QByteArray reply(const Mac& mac, uchar code, const QByteArray& data);

// On a serial line: AA 88 | length | address | 00 | C0 | code | 00 00 | reply | CRC-16.
QByteArray serialReply(uchar address, const QByteArray& reply);

// Over raw Ethernet: the 14-byte device header with the code in byte 9, then the
// reply, zero-filled to the 128 bytes the transport takes at least.
QByteArray rawReply(const QByteArray& reply);

} // namespace MultiFunctionCardFrames
