#pragma once

#include "SendCardInfo.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// The multi-function card manager's own "SendCard" element: 41 fields of a
// sending-card record, one text-only child each, numbers in decimal, the two
// ratios as floats with six significant digits, "Image_Path" as text.
namespace AuxSendCardXml {

void write(QXmlStreamWriter& xml, const SendCardInfo& card);
// Reads the children of the "SendCard" element the reader stands on; unknown
// children are skipped, missing ones leave their field as it was.
void read(QXmlStreamReader& xml, SendCardInfo& card);

} // namespace AuxSendCardXml
