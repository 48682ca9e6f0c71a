/*
 * Builds the replies of multi-function cards in two layers: reply() and searchRecord() make the
 * card's own bytes, then serialReply() or rawReply() wraps them for the line, reading the code
 * back from byte 6.
 */
#include "MultiFunctionCardFrames.h"

#include "ReplyFrame.h"

namespace {

constexpr uchar kFramesCardSearch = 0xC1;
constexpr uchar kFramesCardReply = 0xC0;
constexpr int kFramesRecordSize = 425;
constexpr int kFramesRawHeader = 14;
constexpr int kFramesRawShortest = 128;

QByteArray framesMacBytes(const MultiFunctionCardFrames::Mac& mac)
{
    return QByteArray(reinterpret_cast<const char*>(mac.data()), int(mac.size()));
}

} // namespace

namespace MultiFunctionCardFrames {

QByteArray searchRecord(const Mac& mac, uchar audioState, uchar powerStates, const Version& version)
{
    QByteArray data = QByteArray(reinterpret_cast<const char*>(version.data()), int(version.size())) + QByteArray(1, 0) + char(audioState) + char(powerStates);
    // MAC and code take 7 of the 425 bytes, so the data is filled up to 418; each filler byte is
    // its index times 7, modulo 256, beginning with 42 at index 6.
    while (data.size() < kFramesRecordSize - 7)
        data.append(char(data.size() * 7));
    return reply(mac, kFramesCardSearch, data);
}

QByteArray reply(const Mac& mac, uchar code, const QByteArray& data)
{
    return framesMacBytes(mac) + char(code) + data;
}

QByteArray serialReply(uchar address, const QByteArray& reply)
{
    return replyFrame(address, kFramesCardReply, uchar(reply.at(6)), QByteArray(2, 0) + reply);
}

QByteArray rawReply(const QByteArray& reply)
{
    QByteArray frame(kFramesRawHeader, 0);
    frame[0] = char(0xC1);
    frame[2] = 0x01;
    frame[6] = 0x02; // a source no adapter of the test has
    frame[9] = reply.at(6);
    frame += reply;
    // A bare 7-byte reply makes a frame of 21 bytes, so 107 zeros follow; a frame of 128 bytes or
    // more stays as it is.
    if (frame.size() < kFramesRawShortest)
        frame.append(QByteArray(kFramesRawShortest - frame.size(), 0));
    return frame;
}

} // namespace MultiFunctionCardFrames
