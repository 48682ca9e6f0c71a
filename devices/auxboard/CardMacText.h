#pragma once

#include <QString>
#include <QtGlobal>

// A multi-function card's MAC as text. Its short text writes each of the six bytes
// in lower-case hexadecimal without padding, so 00 0A 35 01 02 03 gives "0a35123";
// two MACs may give the same short text (00:0a:35:01:1a:03 and 00:0a:35:11:0a:03
// both read "0a3511a3"). Its full text pads each byte to two digits and is the
// MAC's alone. A card is named by its short text, or by its full text where
// another card already has that short text.
namespace CardMacText {

QString of(const uchar* mac);
QString full(const uchar* mac);

// Whether text names the card with this MAC: its short or its full text.
bool names(const QString& text, const uchar* mac);

// Whether text may name a card's file: 1 to 12 hexadecimal digits, nothing
// that could lead out of the data folder.
bool isFileName(const QString& text);

} // namespace CardMacText
