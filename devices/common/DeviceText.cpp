#include "DeviceText.h"

#include <QTextCodec>

#include <atomic>
#include <cstring>

namespace {

std::atomic<QTextCodec*>& deviceCodec()
{
    static std::atomic<QTextCodec*> codec{QTextCodec::codecForName("GBK")};
    return codec;
}

int fieldLength(const uint8_t* data, int size)
{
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

} // namespace DeviceText
