#pragma once

#include <QtGlobal>

#include <cstddef>

// A multi-function card's answer to a search, kept as received from its MAC on
// and stored unchanged as the body of its ".mfcpara" file, so no byte may move.
#pragma pack(push, 1)
struct MulFuncCardInfo {
    uchar mac[6];
    uchar code;       // 0xC1
    uchar version[3]; // shown as "%1.%2.%3"
    uchar reserved;
    uchar audioState;  // follows accepted 0xC2 replies
    uchar powerStates; // bit n: power channel n; follows accepted 0xC3 replies
    uchar cardData[412];

    static constexpr size_t kSize = 425;
};
#pragma pack(pop)

static_assert(sizeof(MulFuncCardInfo) == MulFuncCardInfo::kSize, "a 425-byte record");
static_assert(offsetof(MulFuncCardInfo, audioState) == 11, "layout");
static_assert(offsetof(MulFuncCardInfo, powerStates) == 12, "layout");
