#pragma once

#include "UnitBoxPara.h"
#include "UnitBoxReadback.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// The "UnitBox" element: one text-only child per record field in record order,
// then "ReadbackData" with the read-back state. Every number is read with the
// width and sign of its own field; a number that does not parse reads as 0, a
// missing key leaves its field as it was, unknown elements are skipped whole.
class UnitBoxXml {
public:
    static void write(QXmlStreamWriter& xml, const UnitBoxPara& record, const UnitBoxReadback& readback);

    // The reader stands on the start of "UnitBox"; returns at its end. False when
    // the XML itself is broken (the fields read before stay applied).
    static bool read(QXmlStreamReader& xml, UnitBoxPara& record, UnitBoxReadback& readback);
};
