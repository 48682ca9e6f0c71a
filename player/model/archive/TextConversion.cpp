/*
 * Converts between QString and 8-bit text. toWideString chooses between UTF-8 and GBK by testing
 * the bytes, and toUtf8 builds on it, while the ANSI functions decode as UTF-8 and never try GBK.
 */
#include "archive/TextConversion.h"

#include <QTextCodec>

namespace {

QTextCodec* gbkCodec()
{
    // Looked up once, at first use; null when Qt has no such codec, and toWideString then decodes
    // as UTF-8 anyway.
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

} // namespace

QString toWideString(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    if (isValidUtf8(text) || !gbkCodec())
        return QString::fromUtf8(text.data(), size);
    return gbkCodec()->toUnicode(text.data(), size);
}

std::string toMultiByteString(const QString& text)
{
    return text.toStdString();
}

std::string toUtf8(std::string_view text)
{
    if (isValidUtf8(text))
        return std::string(text);
    return toMultiByteString(toWideString(text));
}

std::string utf8ToAnsi(std::string_view utf8)
{
    // Valid text skips the trip through QString, so a leading byte-order mark stays in it.
    if (isValidUtf8(utf8))
        return std::string(utf8);
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).toStdString();
}

QString ansiToWide(const char* bytes, int length)
{
    QString text = QString::fromUtf8(bytes, length);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const int end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

QString utf8ToWide(const char* text)
{
    return QString::fromUtf8(text);
}

std::string wideToAnsi(const QString& text)
{
    return toMultiByteString(text);
}
