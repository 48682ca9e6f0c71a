#pragma once

#include <QString>
#include <QStringList>

// How the weather layouts measure text: as the player's two-byte code page would
// hold it, a character of one byte (ASCII) counting half a font size and any other
// character a whole one. The texts themselves stay Unicode.
namespace WeatherText {

// Bytes of the text in the two-byte code page: 1 per ASCII character, else 2.
int byteLength(const QString& text);
// (byte length / 2) × the font size.
int estimatedWidth(const QString& text, int size);
// Lines of at most max(1, width / charWidth) two-byte characters (twice as many
// one-byte ones); a character is never cut. An empty text gives no lines.
QStringList wrapText(const QString& text, int width, int charWidth);

} // namespace WeatherText
