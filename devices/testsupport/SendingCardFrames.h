#pragma once

#include <QByteArray>
#include <QVector>

#include <array>

// The answers of sending cards as they go over the wire, for simulated cards
// and for tests that hand answers straight to a manager.
namespace SendingCardFrames {

constexpr uchar kSearch = 0x80;
constexpr uchar kRecvCardSearch = 0x81;

// The firmware commands: the start of an update and its blocks, for a sending
// card's, a receiving card's or a multi-function card's image.
constexpr bool isFirmwareStart(uchar command)
{
    return command == 0xA0 || command == 0xA8 || command == 0xAE;
}

constexpr bool isFirmwareBlock(uchar command)
{
    return command == 0xA1 || command == 0xA9 || command == 0xAF;
}

// The answer to the search: versions at bytes 7-9, the 105-byte block from byte 10.
QByteArray sendCardRecord(uchar address, const std::array<uchar, 3>& version, const QByteArray& parameterBlock);

// Receiving cards per port, eight 16-bit counts from byte 8 (sub-code 3).
QByteArray portCounts(uchar address, const std::array<quint16, 8>& counts);

// One entry of the versions-and-positions answer: port, number on the port,
// three version bytes, x, y, width, height.
struct Position {
    uchar port = 0;
    uchar card = 0;
    std::array<uchar, 3> version{};
    quint16 x = 0;
    quint16 y = 0;
    quint16 width = 0;
    quint16 height = 0;
};
// Sub-code 4: the entry count field (which may claim more than follow), then the entries.
QByteArray positions(uchar address, quint16 countField, const QVector<Position>& entries);

// A receiving card's record image: its card address at 6-11, the mark 2 at 18,
// its version at 19-21 and its 109-byte parameter block at 22-130.
QByteArray recordImage(const std::array<uchar, 6>& mac, const std::array<uchar, 3>& version,
                       const QByteArray& parameterBlock);

// One receiving card answers with its own image from byte 7; byte 4 names its
// sending card and port, byte 5 its number on the port.
QByteArray singleCard(uchar address, uchar port, uchar number, const QByteArray& image);

// One image for every counted receiving card, from byte 8 (sub-code 6 or 7).
QByteArray countedParameters(uchar address, uchar kind, const QByteArray& image);

// A read-back answer (sub-code 1): what it answers (2 register block, 3 row table) at byte 8, the data from byte 9.
QByteArray readBack(uchar address, uchar kind, const QByteArray& data);

} // namespace SendingCardFrames
