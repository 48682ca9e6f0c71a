#pragma once

#include <QString>
#include <QtGlobal>

// A multi-function card's MAC as text: each of its six bytes in lower-case
// hexadecimal without padding, so 00 0A 35 01 02 03 gives "0a35123". Two MACs
// may give the same text; such cards are treated as one.
namespace CardMacText {

QString of(const uchar* mac);

// Whether text may name a card's file: 1 to 12 hexadecimal digits, nothing
// that could lead out of the data folder.
bool isFileName(const QString& text);

} // namespace CardMacText
