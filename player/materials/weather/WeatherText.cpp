/*
 * Measures text in half-width units and breaks it into lines by the same count, so wrapping and
 * width estimates agree.
 */
#include "WeatherText.h"

#include <algorithm>

namespace WeatherText {

namespace {
// Counts one UTF-16 unit, so a surrogate pair adds up to 4.
int charBytes(QChar c)
{
    return c.unicode() < 0x80 ? 1 : 2;
}
} // namespace

int byteLength(const QString& text)
{
    int bytes = 0;
    for (QChar c : text)
        bytes += charBytes(c);
    return bytes;
}

int estimatedWidth(const QString& text, int size)
{
    // The halving comes first and rounds down: 3 ASCII characters at size 20 give 20, not 30.
    return byteLength(text) / 2 * size;
}

QStringList wrapText(const QString& text, int width, int charWidth)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    // Width 100 with characters of 30 gives 3 per line, so 6 bytes.
    const int lineBytes = 2 * std::max(1, charWidth > 0 ? width / charWidth : 1);
    QString line;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        // A character outside the BMP is a surrogate pair: it is never cut in two.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        const int characterBytes = byteLength(character);
        // An empty line takes any character, even a 4-byte pair on a 2-byte line; otherwise an
        // empty line would be emitted.
        if (bytes + characterBytes > lineBytes && !line.isEmpty()) {
            lines << line;
            line.clear();
            bytes = 0;
        }
        line += character;
        bytes += characterBytes;
        i += character.size();
    }
    lines << line;
    return lines;
}

} // namespace WeatherText
