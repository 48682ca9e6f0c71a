/*
 * Builds a small SWF movie in memory and writes it to disk on request. The body is the packed
 * frame rectangle, rate, frame count and tags; bytes() puts an eight-byte head before it and packs
 * only the body with zlib when asked.
 */
#include "SwfTestMovie.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace {
void appendLittleEndian(QByteArray& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Finds the smallest signed width that holds the value: 11000 needs 15 bits, as 2^14 is 16384 and
// 2^13 only 8192.
int bitsFor(int32_t value)
{
    int bits = 1;
    while (bits < 31 && (value < -(int64_t(1) << (bits - 1)) || value >= (int64_t(1) << (bits - 1))))
        ++bits;
    return bits;
}

QByteArray rectangle(const int32_t (&fields)[4])
{
    int bits = 0;
    for (int32_t field : fields)
        bits = std::max(bits, bitsFor(field));
    std::vector<int> stream;
    // Five bits give the width shared by the four fields. The default rectangle takes 5 + 4 × 15 =
    // 65 bits, padded to 9 bytes.
    for (int i = 4; i >= 0; --i)
        stream.push_back((bits >> i) & 1);
    for (int32_t field : fields)
        for (int i = bits - 1; i >= 0; --i)
            stream.push_back((static_cast<uint32_t>(field) >> i) & 1);
    QByteArray out((static_cast<int>(stream.size()) + 7) / 8, '\0');
    for (size_t i = 0; i < stream.size(); ++i)
        if (stream[i])
            out[static_cast<int>(i / 8)] = static_cast<char>(out[static_cast<int>(i / 8)] | (0x80 >> (i % 8)));
    return out;
}
} // namespace

QByteArray SwfTestMovie::bytes() const
{
    QByteArray body = rectangle({xMin, xMax, yMin, yMax});
    appendLittleEndian(body, rate, 2);
    appendLittleEndian(body, frameCount, 2);
    if (background >= 0) {
        // The tag code sits above a six-bit length: code 9 with 3 bytes gives 579.
        appendLittleEndian(body, 9 << 6 | 3, 2);
        body.append(static_cast<char>(background >> 16 & 0xff));
        body.append(static_cast<char>(background >> 8 & 0xff));
        body.append(static_cast<char>(background & 0xff));
    }
    appendLittleEndian(body, 1 << 6, 2); // ShowFrame
    appendLittleEndian(body, 0, 2);      // End

    QByteArray out(compressed ? "CWS" : "FWS");
    out.append(static_cast<char>(10));
    // The length is that of the unpacked movie, head included, even when the body is compressed.
    appendLittleEndian(out, static_cast<uint32_t>(8 + body.size()), 4);
    if (!compressed)
        return out + body;
    uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
    QByteArray packed(static_cast<int>(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(body.constData()),
             static_cast<uLong>(body.size()));
    // compress has put the real length into packedSize, so the spare room is cut off.
    packed.resize(static_cast<int>(packedSize));
    return out + packed;
}

QString SwfTestMovie::write(const QString& path) const
{
    QFile file(path);
    const QByteArray content = bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}
