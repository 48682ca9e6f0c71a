#pragma once

#include "Crc16.h"

#include <QByteArray>
#include <QtEndian>

// A receiving-card image of blocks 1024-byte blocks whose header holds its body's
// check value, as the firmware window accepts it.
inline QByteArray firmwareImage(int blocks)
{
    constexpr int kHeader = 20;
    QByteArray image(blocks * 1024, 0);
    for (int i = kHeader; i < image.size(); ++i)
        image[i] = char(i * 13);
    image[9] = 1;
    image[10] = 2;
    qToLittleEndian<quint16>(Crc16::GetCRC(image.constData() + kHeader, size_t(image.size() - kHeader)),
                             image.data() + 18);
    return image;
}
