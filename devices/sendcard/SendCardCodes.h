#pragma once

#include <QtGlobal>

// The command and reply codes of the searches and the link test.
namespace SendCardCodes {

constexpr uchar kSearchSendCard = 0x80; // request and answer
constexpr uchar kSearchRecvCard = 0x81; // request and answer
constexpr uchar kAcknowledge = 0x98;    // the sub-code names the command acknowledged
constexpr uchar kLinkTest = 0x9F;       // request and answer

// Addresses every sending card on the line, or every output port of a card.
constexpr int kEveryCard = 0x0F;
constexpr int kEveryPort = 0x0F;

// What a read-back asks for and its answer names.
constexpr uchar kReadBackRegisters = 2;
constexpr uchar kReadBackRowTable = 3;

// Stop and apply modes whose acknowledgements are checked and asked for again.
constexpr bool checksAcknowledgements(int mode)
{
    return mode == 0 || mode == 2 || mode == 6 || mode == 7;
}

} // namespace SendCardCodes
