/*
 * Converts between QString and fixed-size byte fields through one process-wide codec, so a codec
 * change reaches every later call; only the UTF-8 reader bypasses it.
 */
#include "DeviceText.h"

#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

std::atomic<QTextCodec*>& deviceCodec()
{
    // The pointer is atomic because it can be swapped while another thread converts; each
    // conversion loads it once and keeps that codec to its end.
    static std::atomic<QTextCodec*> codec{QTextCodec::codecForName("GBK")};
    return codec;
}

int fieldLength(const uint8_t* data, int size)
{
    // A field filled to its last byte holds no zero, so the search is bounded by size.
    const void* zero = std::memchr(data, 0, size_t(size));
    return zero ? int(static_cast<const uint8_t*>(zero) - data) : size;
}

QString decode(const uint8_t* data, int size)
{
    return deviceCodec().load()->toUnicode(reinterpret_cast<const char*>(data), size);
}

} // namespace

namespace DeviceText {

bool setCodecName(const QByteArray& name)
{
    QTextCodec* codec = QTextCodec::codecForName(name);
    if (!codec)
        return false;
    deviceCodec().store(codec);
    return true;
}

QByteArray codecName()
{
    return deviceCodec().load()->name();
}

QString field(const uint8_t* data, int size)
{
    return size > 0 ? decode(data, fieldLength(data, size)) : QString();
}

QString utf8Field(const uint8_t* data, int size)
{
    return size > 0 ? QString::fromUtf8(reinterpret_cast<const char*>(data), fieldLength(data, size)) : QString();
}

QString fixed(const uint8_t* data, int size)
{
    return size > 0 ? decode(data, size) : QString();
}

int encodedSize(const QString& text)
{
    return deviceCodec().load()->fromUnicode(text).size();
}

void putField(const QString& text, uint8_t* out, int size)
{
    const QByteArray encoded = deviceCodec().load()->fromUnicode(text);
    // A text of size bytes or more gets no terminating zero. After a shorter one, the bytes behind
    // the zero keep their old content.
    const int length = std::min(int(encoded.size()), size);
    std::memcpy(out, encoded.constData(), size_t(length));
    if (length < size)
        out[length] = 0;
}

} // namespace DeviceText
