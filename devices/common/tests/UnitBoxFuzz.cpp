/*
 * Searches arbitrary bytes, taken as XML, for a UnitBox element, reads it over a default record
 * and writes the outcome to a buffer.
 */
#include "UnitBoxFuzz.h"

#include "UnitBoxDefaults.h"
#include "UnitBoxXml.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void fuzzUnitBoxInput(const uint8_t* data, size_t size)
{
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    while (xml.readNextStartElement() && xml.name() != QLatin1String("UnitBox")) {
    }
    // The loop also ends when no further start element follows, so the name is tested again.
    if (xml.name() != QLatin1String("UnitBox"))
        return;
    UnitBoxPara record = UnitBoxDefaults::ledScreenManager();
    UnitBoxReadback readback {};
    // The result is not looked at, so a partly read record is written too.
    UnitBoxXml::read(xml, record, readback);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    UnitBoxXml::write(writer, record, readback);
}
