/*
 * Reads frames at the peer and compares them byte by byte with what a picture should produce,
 * recomputing the layout from the picture itself. The checkers return a text naming the first
 * mismatch, so a test can compare it with an empty string and print the reason.
 */
#include "LinkCapture.h"

namespace LinkCapture {

std::vector<QByteArray> frames(PacketSocket& peer, int count, int timeoutMs)
{
    std::vector<QByteArray> got;
    while (static_cast<int>(got.size()) < count) {
        QByteArray frame = peer.receive(timeoutMs);
        if (frame.isEmpty())
            break;
        got.push_back(std::move(frame));
    }
    return got;
}

bool quiet(PacketSocket& peer)
{
    // A frame that does arrive is taken off the socket and lost to later reads.
    return peer.receive(150).isEmpty();
}

int framesOfPicture(int width, int height)
{
    // Rounds up: 320 pixels give (320 + 319) / 320 = 1 frame a row, 321 give 2.
    return 4 + (width > 0 ? height * ((width + 319) / 320) : 0);
}

QString checkEmptyFrames(const std::vector<QByteArray>& frames, size_t first)
{
    for (int copy = 0; copy < 4; ++copy) {
        // Byte 1 holds the copy number, 0 to 3; the other bytes are zero.
        QByteArray expected(1038, '\0');
        expected[1] = static_cast<char>(copy);
        if (first + copy >= frames.size() || frames[first + copy] != expected)
            return QStringLiteral("leading frame %1 is not the empty frame").arg(copy);
    }
    return {};
}

QString checkRows(const std::vector<QByteArray>& frames, size_t first, const QImage& picture)
{
    const int width = picture.width();
    size_t at = first;
    for (int row = 0; row < picture.height(); ++row) {
        for (int index = 0; index * 320 < width; ++index, ++at) {
            if (at >= frames.size())
                return QStringLiteral("row %1 frame %2 missing").arg(row).arg(index);
            const QByteArray& frame = frames[at];
            const int count = qMin(320, width - index * 320);
            const auto byte = [&](int i) { return static_cast<uchar>(frame.at(i)); };
            const QByteArray header = frame.left(10);
            // The size is checked before bytes 10 and up are read, so a short frame is reported
            // instead of read past its end. A full frame has 14 + 3 * 320 = 974 bytes.
            if (header != QByteArray::fromHex("d1000100000000010000") || frame.size() != 14 + 3 * count)
                return QStringLiteral("row %1 frame %2: bad header or size %3").arg(row).arg(index).arg(frame.size());
            // The row's low 12 bits share a word with the frame's index in the top four: row 4097,
            // index 2 gives 0x2001.
            if ((byte(10) | (byte(11) << 8)) != ((row & 0x0FFF) | (index << 12))
                || (byte(12) | (byte(13) << 8)) != count - 1)
                return QStringLiteral("row %1 frame %2: bad position or length").arg(row).arg(index);
            for (int i = 0; i < count; ++i) {
                const QRgb pixel = picture.pixel(index * 320 + i, row);
                if (byte(14 + 3 * i) != qBlue(pixel) || byte(15 + 3 * i) != qGreen(pixel)
                    || byte(16 + 3 * i) != qRed(pixel))
                    return QStringLiteral("row %1 pixel %2 differs").arg(row).arg(index * 320 + i);
            }
        }
    }
    return {};
}

QImage patternedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Red changes by 7 along x and by 1 along y, modulo 256, so adjacent pixels differ.
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + y) & 0xFF, (x >> 3) & 0xFF, (y * 13 + x) & 0xFF);
    }
    return picture;
}

} // namespace LinkCapture
