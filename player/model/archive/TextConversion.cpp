#include "archive/TextConversion.h"

#include <QTextCodec>

namespace {

QTextCodec* gbkCodec()
{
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
    if (isValidUtf8(utf8))
        return std::string(utf8);
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).toStdString();
}
