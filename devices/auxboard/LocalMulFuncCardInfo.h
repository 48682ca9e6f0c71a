#pragma once

#include "MulFuncCardInfo.h"

#include <QPair>
#include <QString>

#include <array>

// One known multi-function card: its record as the card sent it, and what this
// program keeps about it. Records are matched by mCardMac.
struct LocalMulFuncCardInfo {
    static constexpr int kRemarks = 7;

    MulFuncCardInfo info{};
    QString mCardMac;  // the MAC as text (CardMacText)
    QString indexFile; // the card's ".mfcpara" path as written in the card list
    QString otherName; // shown to the user; the MAC text until renamed
    uchar mSendCardAddr = 0;
    uchar mSendCardPort = 0;
    // The user's remarks on power channels 0 to 6: key and text.
    std::array<QPair<int, QString>, kRemarks> powerRemark{};
};
