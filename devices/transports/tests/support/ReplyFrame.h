#pragma once

#include <QByteArray>

// A reply frame as a device sends it:
//   AA 88 | total length (LE) | address | 00 | code | sub-code | data | CRC-16 (LE)
QByteArray replyFrame(uchar address, uchar code, uchar subCode, const QByteArray& data);
