/*
 * Turns a picture into BMP bytes in memory and saves the whole of it or one strip. The create
 * method must succeed first, since it sets the pixels and sizes that both write methods use; they
 * meet in writeRows, which puts the header before the rows.
 */
#include "BmpWriter.h"

#include "CheckedSaveFile.h"

#include <QtEndian>

namespace {

void appendLittleEndian32(QByteArray& out, quint32 value)
{
    char bytes[4];
    // The low byte comes first on any host, so 40 is stored as the bytes 40, 0, 0, 0.
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLittleEndian16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

bool BmpWriter::create(const QImage& picture)
{
    // The old picture is dropped before the check, so after a failed create the write methods
    // return false instead of saving it again.
    bitmap_ = QImage();
    width_ = height_ = stride_ = 0;
    if (picture.isNull())
        return false;
    // RGB32 keeps each pixel as the bytes blue, green, red, reserved in memory.
    bitmap_ = picture.convertToFormat(QImage::Format_RGB32);
    width_ = bitmap_.width();
    height_ = bitmap_.height();
    bitsPerPixel_ = 32;
    stride_ = ((width_ * bitsPerPixel_ / 8) + 3) / 4 * 4;
    return true;
}

bool BmpWriter::writeFile(const QString& name) const
{
    return writeRows(name, 0, height_);
}

bool BmpWriter::writeStrip(const QString& name, int stripHeight, int index) const
{
    if (stripHeight <= 0 || index < 0)
        return false;
    // The product is taken in 64 bits, since a large index times the strip height could overflow
    // an int. For height 250 and strips of 100, index 2 gives rows 200 to 249, and index 3 starts
    // past the end and returns false.
    const qint64 first = qint64(index) * stripHeight;
    const qint64 end = qMin(first + stripHeight, qint64(height_));
    return first < end && writeRows(name, int(first), int(end - first));
}

QByteArray BmpWriter::header(int width, int rows, int bitsPerPixel)
{
    // Rows are padded to a multiple of four bytes: three pixels of 24 bits are 9 bytes, stored as
    // 12. At 32 bits nothing is added.
    const int stride = ((width * bitsPerPixel / 8) + 3) / 4 * 4;
    QByteArray out("BM");
    appendLittleEndian32(out, quint32(rows * stride + kHeaderBytes));
    appendLittleEndian32(out, 0);
    appendLittleEndian32(out, kHeaderBytes);
    appendLittleEndian32(out, 40);
    appendLittleEndian32(out, quint32(width));
    // The cast keeps the two's complement bits, so 2 rows are stored as 0xFFFFFFFE, which a reader
    // takes as -2.
    appendLittleEndian32(out, quint32(-rows)); // top-down
    appendLittleEndian16(out, 1);
    appendLittleEndian16(out, quint16(bitsPerPixel));
    out.append(24, '\0'); // no compression, image size, resolutions, colours used and important
    return out;
}

bool BmpWriter::writeRows(const QString& name, int firstRow, int rows) const
{
    if (bitmap_.isNull() || rows <= 0)
        return false;
    QByteArray bytes = header(width_, rows, bitsPerPixel_);
    bytes.reserve(kHeaderBytes + rows * stride_);
    // At 32 bits a scan line has no padding, so stride_ bytes are exactly one row of the image.
    for (int y = firstRow; y < firstRow + rows; ++y)
        bytes.append(reinterpret_cast<const char*>(bitmap_.constScanLine(y)), stride_);
    return CheckedSaveFile::write(name, bytes);
}
