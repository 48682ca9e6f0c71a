/*
 * Builds the answers of sending cards: the functions lay out their data, low byte first for 16-bit
 * values, and pass it to replyFrame() with address, command and sub-code. The image from
 * recordImage() is the input for singleCard() and countedParameters().
 */
#include "SendingCardFrames.h"

#include "ReplyFrame.h"

namespace {

constexpr int kImageLength = 131;

void putWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

} // namespace

namespace SendingCardFrames {

QByteArray sendCardRecord(uchar address, const std::array<uchar, 3>& version, const QByteArray& parameterBlock)
{
    // The first version byte travels in the sub-code's place at byte 7, so the other two fill
    // bytes 8 and 9 ahead of the block.
    const QByteArray data = QByteArray(1, char(version[1])).append(char(version[2])) + parameterBlock;
    return replyFrame(address, kSearch, version[0], data);
}

QByteArray portCounts(uchar address, const std::array<quint16, 8>& counts)
{
    QByteArray data;
    for (quint16 count : counts)
        putWord(data, count);
    return replyFrame(address, kRecvCardSearch, 3, data);
}

QByteArray positions(uchar address, quint16 countField, const QVector<Position>& entries)
{
    QByteArray data;
    putWord(data, countField);
    for (const Position& entry : entries) {
        // An entry takes 13 bytes: 2 for port and card, 3 for the version and 8 for the four
        // words.
        data.append(char(entry.port)).append(char(entry.card));
        for (uchar v : entry.version)
            data.append(char(v));
        for (quint16 value : {entry.x, entry.y, entry.width, entry.height})
            putWord(data, value);
    }
    return replyFrame(address, kRecvCardSearch, 4, data);
}

QByteArray recordImage(const std::array<uchar, 6>& mac, const std::array<uchar, 3>& version,
                       const QByteArray& parameterBlock)
{
    QByteArray image(kImageLength, 0);
    for (int i = 0; i < 6; ++i)
        image[6 + i] = char(mac[size_t(i)]);
    image[18] = 2;
    for (int i = 0; i < 3; ++i)
        image[19 + i] = char(version[size_t(i)]);
    // 22 + 109 gives the 131 bytes of the image; a shorter block leaves zeros after it.
    image.replace(22, parameterBlock.size(), parameterBlock);
    return image;
}

QByteArray singleCard(uchar address, uchar port, uchar number, const QByteArray& image)
{
    // Port goes in the high four bits, address in the low: address 2 and port 3 give 0x32. The
    // image must not be empty, as its first byte takes the sub-code's place.
    return replyFrame(uchar(address | (port << 4)), kRecvCardSearch, uchar(image.at(0)), image.mid(1), number);
}

QByteArray countedParameters(uchar address, uchar kind, const QByteArray& image)
{
    return replyFrame(address, kRecvCardSearch, kind, image);
}

QByteArray readBack(uchar address, uchar kind, const QByteArray& data)
{
    return replyFrame(address, kRecvCardSearch, 1, QByteArray(1, char(kind)) + data);
}

} // namespace SendingCardFrames
