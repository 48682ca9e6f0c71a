#pragma once

#include <QByteArray>

// A reply frame as a device sends it:
//   AA 88 | total length (LE) | address | receiving-card index | code | sub-code | data | CRC-16 (LE)
QByteArray replyFrame(uchar address, uchar code, uchar subCode, const QByteArray& data, uchar recvCardIndex = 0);

// The shortest answer a device sends, 9 bytes:
//   AA 88 | 09 00 | address | 00 | code | CRC-16 (LE)
QByteArray shortReplyFrame(uchar address, uchar code);
