#include "MultiFunctionCardFrames.h"

#include "ReplyFrame.h"

namespace {

constexpr uchar kSearch = 0xC1;
constexpr uchar kCardReply = 0xC0;
constexpr int kRecordSize = 425;
constexpr int kRawHeader = 14;
constexpr int kRawShortest = 128;

QByteArray macBytes(const MultiFunctionCardFrames::Mac& mac)
{
    return QByteArray(reinterpret_cast<const char*>(mac.data()), int(mac.size()));
}

} // namespace

namespace MultiFunctionCardFrames {

QByteArray searchRecord(const Mac& mac, uchar audioState, uchar powerStates)
{
    QByteArray data = QByteArray::fromHex("010203") + QByteArray(1, 0) + char(audioState) + char(powerStates);
    while (data.size() < kRecordSize - 7)
        data.append(char(data.size() * 7));
    return reply(mac, kSearch, data);
}

QByteArray reply(const Mac& mac, uchar code, const QByteArray& data)
{
    return macBytes(mac) + char(code) + data;
}

QByteArray serialReply(uchar address, const QByteArray& reply)
{
    return replyFrame(address, kCardReply, uchar(reply.at(6)), QByteArray(2, 0) + reply);
}

QByteArray rawReply(const QByteArray& reply)
{
    QByteArray frame(kRawHeader, 0);
    frame[0] = char(0xC1);
    frame[2] = 0x01;
    frame[6] = 0x02; // a source no adapter of the test has
    frame[9] = reply.at(6);
    frame += reply;
    if (frame.size() < kRawShortest)
        frame.append(QByteArray(kRawShortest - frame.size(), 0));
    return frame;
}

} // namespace MultiFunctionCardFrames
