/*
 * Lays out the answers of network player boxes byte by byte. boxRecord() and w1Package() fill a
 * zeroed block of fixed size through put() and hand it to replyFrame() for framing; wrapped()
 * takes a finished answer apart and frames it again behind the box's identifier.
 */
#include "PlayerBoxFrames.h"

#include "ReplyFrame.h"

namespace {

constexpr int kRecordText = 30;
constexpr int kModelField = 9;
// 115 + 410 + 9 = 534 bytes, counted from the start of the frame and without the checksum.
constexpr int kRecordEnd = PlayerBoxFrames::kAddressBlock + PlayerBoxFrames::kModel + kModelField;
// The record's bytes before the data replyFrame takes: start, length, address, card, code, sub-code.
constexpr int kFrameHead = 8;
constexpr int kWrappedCode = 0xFF;
constexpr int kIdentifierSize = 8;

// Replaces as many bytes as it writes, so the block keeps its length and later offsets stay right.
// A 40-byte name in a 30-byte field is cut to 30; a shorter value leaves the rest of the field as
// it was.
void put(QByteArray& bytes, int at, const QByteArray& value, int field)
{
    bytes.replace(at, qMin(value.size(), field), value.left(field));
}

QByteArray addressBytes(const QHostAddress& address)
{
    const quint32 ip = address.toIPv4Address();
    return QByteArray(1, char(ip >> 24)).append(char(ip >> 16)).append(char(ip >> 8)).append(char(ip));
}

} // namespace

namespace PlayerBoxFrames {

QByteArray boxRecord(uchar address, const BoxRecord& record)
{
    // Indexes into data are frame offsets less 8, because replyFrame() writes the first eight
    // bytes. The first version number travels as the sub-code in byte 7, so data[0] is byte 8, and
    // the address block at 115 starts at index 107.
    QByteArray data(kRecordEnd - kFrameHead, '\0');
    data[0] = char(record.version[1]);
    data[1] = char(record.version[2]);
    put(data, 2, record.parameterBlock, 105);
    const int block = kAddressBlock - kFrameHead;
    put(data, block, addressBytes(record.address), 4);
    put(data, block + 4, addressBytes(record.broadcast), 4);
    put(data, block + 8, addressBytes(record.mask), 4);
    put(data, block + kMacText, record.mac, kRecordText);
    put(data, block + kPlayerName, record.playerName, kRecordText);
    put(data, block + kScreenName, record.screenName, kRecordText);
    put(data, block + kPassword, record.password, kRecordText);
    put(data, block + kVersionText, record.versionText, kRecordText);
    put(data, block + kSecondAddress, addressBytes(record.address2), 4);
    put(data, block + kSecondAddress + 4, addressBytes(record.broadcast2), 4);
    put(data, block + kSecondAddress + 8, addressBytes(record.mask2), 4);
    // Four texts of 30 bytes fill offsets 284 to 403, right up to the flags at 404.
    for (int i = 0; i < int(record.netTexts.size()); ++i)
        put(data, block + kNetTexts + i * kRecordText, record.netTexts[size_t(i)], kRecordText);
    for (int i = 0; i < int(record.netFlags.size()); ++i)
        data[block + kNetFlags + i] = char(record.netFlags[size_t(i)]);
    put(data, block + kModel, record.model, kModelField);
    return replyFrame(address, kSearch, record.version[0], data);
}

QByteArray wrapped(const QByteArray& direct, const QByteArray& mac)
{
    // The identifier is cut or zero-filled to eight bytes. Its first byte takes the sub-code's
    // place and the other seven lead the data, so the inner answer's code lands at byte 15.
    const QByteArray id = mac.leftJustified(kIdentifierSize, '\0', true);
    // The direct answer's code, sub-code and data, without its checksum.
    const QByteArray inner = direct.mid(6, direct.size() - 6 - 2);
    return replyFrame(0, kWrappedCode, uchar(id.at(0)), id.mid(1) + inner);
}

QByteArray w1Package(uchar address, uchar port, uchar number, const W1Card& card)
{
    // Bytes 8 to 17 are not written below and stay zero.
    QByteArray block(kW1BlockSize, '\0');
    block[0] = char(card.fpgaVersion & 0xFF);
    block[1] = char(card.fpgaVersion >> 8);
    for (int i = 0; i < 6; ++i)
        block[2 + i] = char(card.mac[size_t(i)]);
    block[18] = 2;
    for (int i = 0; i < 3; ++i)
        block[19 + i] = char(card.version[size_t(i)]);
    put(block, 22, card.parameterBlock, 109);
    put(block, 131, card.identifier.leftJustified(16, '\0', true), 16);
    // The address byte holds the port in its high four bits: address 1 on port 2 gives 0x21.
    return replyFrame(uchar(address | (port << 4)), kCardSearch, kW1Package, block, number);
}

} // namespace PlayerBoxFrames
