#pragma once

#include "PlayerBoxInfo.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The texts the player-box windows show of a box record, and the reading of a
// typed address back into its four bytes.
namespace PlayerBoxTexts {

// The address the box is reached at: its wireless block when the wireless flag is set.
QString shownAddress(const PlayerBoxInfo& box);
// The model (when it names a "KV-WX" box, else defaultName), "-" and the sum of the
// identifier's four groups of four hexadecimal digits, 16 bits, in lower-case hex.
// A group that is missing or not a number counts 0.
QString facilityId(const PlayerBoxInfo& box, const QString& defaultName);
// Four dotted decimal parts, each 0..255, into block (a part that is no number
// reads 0); anything else, an empty part too, leaves block as it was and gives false.
bool parseAddress(const QString& text, uint8_t (&block)[4]);
// What the operator is told when one of texts has the four parts of an address
// but a part is empty or above 255, as a masked field lets him type: the box would
// keep its old address where he sees the new one. Empty when there is none.
QString addressRefusal(const QStringList& texts);

} // namespace PlayerBoxTexts
