#pragma once

#include "SendCardInfo.h"

#include <QString>

#include <cstdint>
#include <memory>

class PlayerBoxReply;

// Builds the box record of a search reply (code 0x80). The reply's address block
// sits at byte 117 when bytes 115 and 116 are AA AA, else at 112 for boxes whose
// parameter block reports a die mode above 2, else at 115.
class BoxRecordReader {
public:
    // Replies shorter than this carry no record.
    static constexpr int kMinLength = 30;
    // The box's network texts follow its addresses only in replies longer than this.
    static constexpr int kFullRecordLength = 100;
    static constexpr const char* kDefaultModel = "KV-WX2";

    // address: the box address the reply stands for; host: where it came from;
    // localPassword: what the record's local password starts as.
    static std::unique_ptr<SendCardInfo> read(const PlayerBoxReply& reply, uint8_t address, const QString& host,
                                              const QString& localPassword);
    // The offset of the address block in this reply.
    static int addressBlock(const PlayerBoxReply& reply);
    // Whether the four bytes, as dotted decimal, are the host address.
    static bool enterIPType(const uint8_t* ip, const QString& host);
};
