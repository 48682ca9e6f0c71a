#pragma once

#include <QString>
#include <QtGlobal>

// Hardware addresses as text: upper-case hex pairs joined by colons.
namespace MacText {

// The first six bytes of address, "AA:BB:CC:DD:EE:FF".
QString format(const uchar* address);

// Reads hex fields separated by colons into out (at most capacity of them);
// returns how many were read, 0 when the text is not such an address.
int parse(const QString& text, uchar* out, int capacity);

} // namespace MacText
