#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <array>

// The answers of network player boxes as they go over the wire, for simulated
// boxes. The receiving cards behind a box in working mode 2 answer with the
// sending cards' frames (SendingCardFrames); a W1 box's card answers with its
// package below.
namespace PlayerBoxFrames {

constexpr uchar kSearch = 0x80;
constexpr uchar kCardSearch = 0x81;
constexpr uchar kW1Package = 5;
// Where a box record's address block starts, and the offsets within it.
constexpr int kAddressBlock = 115;
constexpr int kMacText = 12;
constexpr int kPlayerName = 42;
constexpr int kScreenName = 72;
constexpr int kPassword = 212;
constexpr int kVersionText = 242;
constexpr int kSecondAddress = 272;
constexpr int kNetTexts = 284;
constexpr int kNetFlags = 404;
constexpr int kModel = 410;
// A W1 card's block: FPGA version, card and host MAC, mark, version, parameters, identifier.
constexpr int kW1BlockSize = 147;

// What a box says of itself in its answer to the search.
struct BoxRecord {
    std::array<uchar, 3> version{{2, 3, 1}};
    QByteArray parameterBlock = QByteArray(105, 0); // its sending-card block, SendCardInfo bytes 17 to 121
    QHostAddress address;
    QHostAddress broadcast;
    QHostAddress mask;
    QByteArray mac; // the identifier text
    QByteArray playerName;
    QByteArray screenName;
    QByteArray password;
    QByteArray versionText;
    QHostAddress address2;
    QHostAddress broadcast2;
    QHostAddress mask2;
    std::array<QByteArray, 4> netTexts;
    std::array<uchar, 6> netFlags{};
    QByteArray model; // empty: the manager reads the boxes' default model
};

// The search answer (code 0x80): versions at 7-9, the block from 10, the
// address block from kAddressBlock; texts cut to their fields.
QByteArray boxRecord(uchar address, const BoxRecord& record);

// The same answer wrapped behind 0xFF with the box's 8-byte identifier, as a
// box relays it; the identifier is the MAC text's first eight bytes.
QByteArray wrapped(const QByteArray& direct, const QByteArray& mac);

// A W1 card's package (code 0x81, sub-code 5): its block from byte 8.
struct W1Card {
    quint16 fpgaVersion = 0;
    std::array<uchar, 6> mac{};
    std::array<uchar, 3> version{{1, 0, 0}};
    QByteArray parameterBlock = QByteArray(109, 0);
    QByteArray identifier; // 16 characters
};
QByteArray w1Package(uchar address, uchar port, uchar number, const W1Card& card);

} // namespace PlayerBoxFrames
