#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

// The bench clip's frame index, drawn into each frame as a band across its top: a
// row of 16 blocks, black or white, for the index's bits (the highest first), and
// under it a row of their inverse. The blocks are large and plain, so they come
// through H.264 and scaling intact; the inverse row tells a frame of the clip from
// one that is not (or was torn) rather than read a wrong index.
namespace FrameIndexBand {

constexpr int kBits = 16;
constexpr int kIndices = 1 << kBits;

// The band's height in a frame of this height: an eighth of it.
inline int height(int frameHeight)
{
    return frameHeight / 8;
}

// ffmpeg's arguments that make the clip at path from the clip drawn by lavfi source
// (of the size and rate given, seconds long) with the band over it: the band's
// pixels are drawn 16x2 from the frame number and scaled up without blending.
inline QStringList ffmpegArguments(const QString& source, const QSize& size, int rate, int seconds)
{
    const QString band = QStringLiteral("color=c=black:s=%1x2:r=%2:d=%3").arg(kBits).arg(rate).arg(seconds);
    const QString graph =
        QStringLiteral("[1:v]format=gray,geq=lum='255*abs(mod(floor(N/pow(2\\,%1-X))\\,2)-Y)',"
                       "scale=%2:%3:flags=neighbor[band];[0:v][band]overlay=0:0")
            .arg(kBits - 1)
            .arg(size.width())
            .arg(height(size.height()));
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), band,
            QStringLiteral("-filter_complex"), graph};
}

// The index a frame of 32-bit pixels (blue, green, red, unused) carries, read at
// the middle of each block; -1 when a block is neither clearly black nor clearly
// white or the two rows disagree.
inline int read(const unsigned char* pixels, int width, int frameHeight, int bytesPerLine)
{
    const int band = height(frameHeight);
    const auto bitAt = [&](int bit, int row) {
        const unsigned char* pixel = pixels + size_t((2 * row + 1) * band / 4) * size_t(bytesPerLine)
            + size_t((2 * bit + 1) * width / (2 * kBits)) * 4;
        const int level = (pixel[0] + pixel[1] + pixel[2]) / 3;
        return level >= 192 ? 1 : level <= 64 ? 0 : -1;
    };
    if (width < 2 * kBits || band < 4)
        return -1;
    int index = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int value = bitAt(bit, 0);
        if (value < 0 || bitAt(bit, 1) != 1 - value)
            return -1;
        index = index << 1 | value;
    }
    return index;
}

} // namespace FrameIndexBand
