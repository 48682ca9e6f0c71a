#pragma once

#include "RecvCardCommands.h"
#include "SelectionAddressing.h"

#include <QtGlobal>

// The command and reply codes of the searches, the link test and the frames
// several parameter writes share, and the selection's "every".
namespace SendCardCodes {

constexpr uchar kSearchSendCard = 0x80; // request and answer
constexpr uchar kSearchRecvCard = 0x81; // request and answer
constexpr uchar kAcknowledge = 0x98;    // the sub-code names the command acknowledged
constexpr uchar kLinkTest = 0x9F;       // request and answer

// Addresses every sending card on the line, or every output port of a card.
constexpr int kEveryCard = 0x0F;
constexpr int kEveryPort = 0x0F;

// A selection index of 255 means every card, port or screen; a sending-card index
// of 15 also means every sending card.
constexpr int kEvery = SendSelectMode::kEvery;
constexpr bool isEverySendCard(int sendCardIndex)
{
    return sendCardIndex == kEvery || sendCardIndex == kEveryCard;
}

// Frames the position, row-table and parameter writes share.
using RecvCardCommands::kApply;
constexpr uchar kRowTable = 0xAA; // payload: kind, flag, 512 read addresses
// First payload byte of the table frames (row table, scan table, register block,
// grey distribution) when a table follows.
constexpr uchar kTableFollows = 2;

// Colour frames, sent alone or within the parameter sequences.
using SelectionAddressing::kColourMaxima;
using SelectionAddressing::kColourOrder;

// What a read-back asks for and its answer names.
constexpr uchar kReadBackRegisters = 2;
constexpr uchar kReadBackRowTable = 3;

// Stop and apply modes whose acknowledgements are checked and asked for again.
constexpr bool checksAcknowledgements(int mode)
{
    return mode == 0 || mode == 2 || mode == 6 || mode == 7;
}

} // namespace SendCardCodes
