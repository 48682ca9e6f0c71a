#pragma once

#include <QtGlobal>

// The search commands that the socket link treats apart from the others.
namespace SearchCodes {

constexpr uchar kSearchBox = 0x80;
constexpr uchar kSearchRecvCard = 0x81;

} // namespace SearchCodes
