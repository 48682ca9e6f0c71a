#pragma once

#include "SendCardInfo.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// The "SendCard" element: 41 fields of a sending-card record, one text-only
// child each, numbers in decimal, the two ratios as floats with six significant
// digits, "Image_Path" as text; the sending-card manager adds the brightness
// schedule, its two lists as 16 numbers joined by "#".
namespace SendCardXml {

enum Schedule { WithoutSchedule, WithSchedule };

void write(QXmlStreamWriter& xml, const SendCardInfo& card, Schedule schedule);
// Reads the children of the "SendCard" element the reader stands on, logging
// each child's name after logName; unknown children are skipped, missing ones
// leave their field as it was. A list sets as many entries as it has, at most 16.
void read(QXmlStreamReader& xml, SendCardInfo& card, Schedule schedule, const char* logName);

// A player box's "SendCard": the first 28 keys above ("comPort" and "card_addr"
// written as 0, "Image_Path" empty), then the box's network keys, addresses as
// four numbers joined by ":" ("Pip_addr" also being the address the box is
// reached at; a box reached at its second address set is written with that set),
// and "Ppassword" only when it equals "PlocalPwd".
void writePlayerBox(QXmlStreamWriter& xml, const SendCardInfo& box);
void readPlayerBox(QXmlStreamReader& xml, SendCardInfo& box);

} // namespace SendCardXml
