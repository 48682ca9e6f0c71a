#include "ReplyFrame.h"

#include "Crc16.h"

QByteArray replyFrame(uchar address, uchar code, uchar subCode, const QByteArray& data)
{
    const int length = 8 + data.size() + 2;
    QByteArray frame;
    frame.append(char(0xAA)).append(char(0x88)).append(char(length & 0xFF)).append(char(length >> 8));
    frame.append(char(address)).append(char(0)).append(char(code)).append(char(subCode)).append(data);
    const quint16 crc = Crc16::GetCRC(frame.constData(), size_t(frame.size()));
    frame.append(char(crc & 0xFF)).append(char(crc >> 8));
    return frame;
}
