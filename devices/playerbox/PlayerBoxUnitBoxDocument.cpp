/*
 * Turns receiving-card records and the advanced values into XML and back. Tables pair each element
 * name with a place in the record, and both directions use the same tables, so a field added there
 * is written and read alike. Writing goes from the list through the advanced values to the cards;
 * reading descends the same way, and each reader consumes its element to the end tag before its
 * caller looks for the next sibling. What is read gathers in one Content, which the caller
 * prepares.
 */
#include "PlayerBoxUnitBoxDocument.h"

#include "RecordFieldXml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>

namespace PlayerBoxUnitBoxDocument {
namespace {

using RecordFieldXml::Field;
using RecordFieldXml::Kind;

// The element name is the file's and may differ from the member, as "boxScanType" does from
// moduleScanType. The kind has to fit the member's type: access goes through a byte pointer, so
// the compiler cannot check it.
#define CARD_FIELD(element, field, kind) {element, offsetof(UnitBoxPara, field), Kind::kind}
const Field kCardFields[] = {
    CARD_FIELD("boxNum", boxNum, U16),
    CARD_FIELD("boxIfType", boxIfType, U16),
    CARD_FIELD("boxPhonyType", boxPhonyType, U8),
    CARD_FIELD("boxScanType", moduleScanType, U8),
    CARD_FIELD("boxHaveFourColor", screen_have_four_color, U8),
    CARD_FIELD("boxWidth", boxWidth, U16),
    CARD_FIELD("boxHeight", boxHeight, U16),
    CARD_FIELD("boxScanWidth", boxScanWidth, U16),
    CARD_FIELD("boxScanHeight", boxScanHeight, U16),
    CARD_FIELD("moduleWidth", moduleWidth, I32),
    CARD_FIELD("moduleHeight", moduleHeight, I32),
    CARD_FIELD("boxAddrChannelOffset", boxAddrChannelOffset, U32),
    CARD_FIELD("boxModuleHeight", boxModuleHeight, U8),
    CARD_FIELD("boxChannelOffset", boxChannelOffset, U8),
    CARD_FIELD("boxChannel", boxChannel, U8),
    CARD_FIELD("boxStartX", boxStartX, U16),
    CARD_FIELD("boxStartY", boxStartY, U16),
    CARD_FIELD("boxFrameCount", boxFrameCount, U16),
    CARD_FIELD("boxLR", boxLR, U8),
    CARD_FIELD("clkFrequency", clkFrequency, U8),
    CARD_FIELD("dataInvert", screen_data_invert, U8),
    CARD_FIELD("oePolarity", oePolarity, U8),
    CARD_FIELD("hBlank", hBlank, U8),
    CARD_FIELD("vBlank", vBlank, U8),
    CARD_FIELD("brightness", screen_brightness, U16),
    CARD_FIELD("grayLevel", grayLevel, U8),
    CARD_FIELD("redGamma", redGamma, U8),
    CARD_FIELD("greenGamma", greenGamma, U8),
    CARD_FIELD("blueGamma", blueGamma, U8),
    CARD_FIELD("mRedCali", mRedCali, U8),
    CARD_FIELD("mGreenCali", mGreenCali, U8),
    CARD_FIELD("mBlueCali", mBlueCali, U8),
    CARD_FIELD("refreshValue", refreshValue, U8),
    CARD_FIELD("chipType", chipType, U8),
    CARD_FIELD("grayMode", grayMode, U8),
    CARD_FIELD("dutyCycle", dutyCycle, U8),
    CARD_FIELD("phasePosition", phasePosition, U8),
    CARD_FIELD("screen_output_mode", screen_output_mode, U8),
    CARD_FIELD("mSendNum", mSendNum, U8),
    CARD_FIELD("mPortNum", mPortNum, U8),
    CARD_FIELD("mScreenNum", mScreenNum, U8),
    CARD_FIELD("mHueIndex", mHueIndex, I32),
    CARD_FIELD("cardMac", cardMac, Mac),
};
// Written only for W1 cards, between the MAC and the version; always read.
const Field kCpuidField = CARD_FIELD("cpuidStr", cpuidStr, Id);
// Kept out of kCardFields so that the optional identifier can be written before it, and so that
// readCard can recognise it by its address.
const Field kVersionField = CARD_FIELD("version", version, Version);
#undef CARD_FIELD

// The advanced values other than the chip type, in the order they are written.
struct AdvanceKey {
    const char* name;
    // A pointer to member lets the one table serve both writeAdvance and readAdvance.
    int32_t AdvancedSetValue::*value;
};
const AdvanceKey kAdvanceKeys[] = {
    {"ClockPhase", &AdvancedSetValue::clockPhase},
    {"ClockDuty", &AdvancedSetValue::clockDuty},
    {"lightTime", &AdvancedSetValue::lightTime},
    {"lineChangeTime", &AdvancedSetValue::lineChangeTime},
    {"lowGrayAdjust", &AdvancedSetValue::lowGrayAdjust},
    {"expandOutput", &AdvancedSetValue::expandOutput},
};
// Not in kAdvanceKeys because its number is split over two members.
const QLatin1String kChipType("ChipType");

constexpr auto kOverflow = RecordFieldXml::Overflow::LowBits;

int32_t numberIn(QXmlStreamReader& xml)
{
    // Text that is no number gives 0, and a number beyond 32 bits keeps its low bits: 4294967297
    // becomes 1.
    return int32_t(xml.readElementText(QXmlStreamReader::SkipChildElements).toLongLong());
}

void writeAdvance(QXmlStreamWriter& xml, const AdvancedSetValue& advance)
{
    // Bit 1 set and bit 0 clear are written as 2; readAdvance splits the number again.
    xml.writeTextElement(kChipType, QString::number(advance.chipTypeBit1 * 2 | advance.chipTypeBit0));
    for (const AdvanceKey& key : kAdvanceKeys)
        xml.writeTextElement(QLatin1String(key.name), QString::number(advance.*key.value));
}

void writeCard(QXmlStreamWriter& xml, const UnitBoxPara& card, Identifier identifier)
{
    // The table offsets count from the start of the record, so base must point there.
    const auto* base = reinterpret_cast<const uint8_t*>(&card);
    xml.writeStartElement(QStringLiteral("UnitBox"));
    RecordFieldXml::write(xml, kCardFields, base);
    if (identifier == WithCpuid)
        RecordFieldXml::write(xml, &kCpuidField, &kCpuidField + 1, base);
    RecordFieldXml::write(xml, &kVersionField, &kVersionField + 1, base);
    xml.writeEndElement();
}

// The field of a "UnitBox" child, or null.
const Field* cardField(const QStringRef& name)
{
    if (const Field* field = RecordFieldXml::find(kCardFields, name))
        return field;
    if (name == QLatin1String(kCpuidField.name))
        return &kCpuidField;
    if (name == QLatin1String(kVersionField.name))
        return &kVersionField;
    // Null tells readCard to skip the element, so files with additional fields still load.
    return nullptr;
}

void readCard(QXmlStreamReader& xml, Content& content)
{
    // A field the file leaves out stays 0, since nothing is carried over from the card before.
    UnitBoxPara card{};
    auto* base = reinterpret_cast<uint8_t*>(&card);
    while (xml.readNextStartElement()) {
        const Field* field = cardField(xml.name());
        if (!field) {
            // Skips the whole subtree; otherwise the loop would go on inside the unknown element
            // and take its end for that of the card.
            xml.skipCurrentElement();
            continue;
        }
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        RecordFieldXml::apply(*field, text, base, kOverflow);
        // The pointer comparison works because cardField returns the table entry itself. A card
        // without a version adds no text, so an index into versionTexts need not match one into
        // cards.
        if (field == &kVersionField)
            content.versionTexts << text;
    }
    content.cards.push_back(card);
}

// True means the element has been consumed. On false the reader still stands on its start tag, and
// the caller has to skip it.
bool readAdvance(QXmlStreamReader& xml, AdvancedSetValue& advance)
{
    if (xml.name() == kChipType) {
        const int32_t chipType = numberIn(xml);
        // Only the two lowest bits count: 2 gives bit 0 clear and bit 1 set, and 5 reads like 1.
        advance.chipTypeBit0 = chipType & 1;
        advance.chipTypeBit1 = (chipType >> 1) & 1;
        return true;
    }
    for (const AdvanceKey& key : kAdvanceKeys) {
        if (xml.name() == QLatin1String(key.name)) {
            advance.*key.value = numberIn(xml);
            return true;
        }
    }
    return false;
}

void readList(QXmlStreamReader& xml, Content& content)
{
    // Set before any child is read, so an empty list can be told from a document without one.
    content.hasUnitBoxList = true;
    // Cards and advanced values may come in any order. A second list would append its cards and
    // overwrite the advanced values it names.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("UnitBox"))
            readCard(xml, content);
        else if (!readAdvance(xml, content.advance))
            xml.skipCurrentElement();
    }
}

} // namespace

void write(QIODevice& device, const AdvancedSetValue& advance, const QList<const UnitBoxPara*>* cards,
           Identifier identifier)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE configuration>"));
    xml.writeStartElement(QStringLiteral("config"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("UnitBoxList"));
    // Null and empty differ: an empty list still gets the advanced values. The pointers in the
    // list are dereferenced and must not be null.
    if (cards) {
        writeAdvance(xml, advance);
        for (const UnitBoxPara* card : *cards)
            writeCard(xml, *card, identifier);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
}

bool read(QIODevice& device, Content& content, QString& error)
{
    QXmlStreamReader xml(&device);
    // An empty or unreadable device fails here as well, before content is touched.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("config")
        || xml.attributes().value(QLatin1String("version")) != QLatin1String("1.0")) {
        error = QCoreApplication::translate("MediaCrate", "The file is not an led version 1.0 file.");
        return false;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("UnitBoxList"))
            readList(xml, content);
        else
            xml.skipCurrentElement();
    }
    // Broken XML after the root still returns true, so a caller has to look at error too. It is
    // not cleared on success and should be empty beforehand.
    if (xml.hasError())
        error = xml.errorString();
    return true;
}

} // namespace PlayerBoxUnitBoxDocument
