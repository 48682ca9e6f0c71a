#pragma once

#include <QString>

struct LocalMulFuncCardInfo;
struct SendCardInfo;

// How the multi-function card windows show cards and sending cards.
namespace MulFuncCardTexts {

// The card's three version bytes as "1.2.10".
QString cardVersion(const LocalMulFuncCardInfo& card);
// Main, hardware and firmware version joined by ".".
QString sendCardVersion(const SendCardInfo& sendCard);

} // namespace MulFuncCardTexts
