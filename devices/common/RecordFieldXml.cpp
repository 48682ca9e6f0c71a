/*
 * Turns the fields of a packed record into text and back, steered by tables that give each field's
 * name, offset and kind. On the way out, write walks a table and emits one element per field
 * through text. On the way in, find picks the table entry for an element name and apply parses the
 * text into the bytes at that entry's offset. Nothing is kept between calls, and the record behind
 * base must cover each field's offset plus the size its kind implies.
 */
#include "RecordFieldXml.h"

#include "UnitBoxReadback.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <cstring>
#include <limits>

namespace RecordFieldXml {
namespace {

constexpr int kMacBytes = 6;
constexpr int kIdBytes = 16;
constexpr int kVersionBytes = 3;
constexpr int kListBytes = 32;

// Packed members must not be bound to references: fields are copied byte-wise.
template <typename T>
T load(const uint8_t* base, size_t offset)
{
    T value;
    std::memcpy(&value, base + offset, sizeof value);
    return value;
}

template <typename T>
void store(uint8_t* base, size_t offset, T value)
{
    std::memcpy(base + offset, &value, sizeof value);
}

// Parses into 64 bits first, so the range check sees the whole number before it is narrowed. For a
// uint8_t, "300" gives 0 with Zero and 44 (300 - 256) with LowBits; "-1" gives 0 and 255. Text
// that doesn't parse, the empty text included, gives 0 in both modes.
template <typename T>
T numberOf(const QString& text, Overflow overflow)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return 0;
    if (overflow == Overflow::Zero
        && (value < std::numeric_limits<T>::min() || value > qlonglong(std::numeric_limits<T>::max())))
        return 0;
    return static_cast<T>(value);
}

// Bytes 0x00 0x1A become "0:1a:". The closing colon yields an empty last piece when the text is
// split again, which readHexBytes never reaches because it stops at count.
QString hexBytes(const uint8_t* bytes, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::number(bytes[i], 16) + QLatin1Char(':');
    return text;
}

// Item i (below count) that is a hexadecimal byte sets byte i; others leave it.
void readHexBytes(const QString& text, uint8_t* bytes, int count)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    for (int i = 0; i < count && i < parts.size(); ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        // A value such as "100" (256) is refused here rather than cut, whichever overflow mode
        // apply was given; the byte keeps its earlier value.
        if (ok && value <= 0xFF)
            bytes[i] = static_cast<uint8_t>(value);
    }
}

} // namespace

QString text(const Field& field, const uint8_t* base)
{
    const uint8_t* bytes = base + field.offset;
    switch (field.kind) {
    case Kind::U8:
        return QString::number(bytes[0]);
    case Kind::U16:
        return QString::number(load<uint16_t>(base, field.offset));
    case Kind::U32:
        return QString::number(load<uint32_t>(base, field.offset));
    case Kind::I32:
        return QString::number(load<int32_t>(base, field.offset));
    case Kind::Flag:
        return QString::number(load<bool>(base, field.offset) ? 1 : 0);
    case Kind::Mac:
        return hexBytes(bytes, kMacBytes);
    case Kind::Id:
        return hexBytes(bytes, kIdBytes);
    case Kind::Version:
        return QStringLiteral("%1.%2.%3").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]);
    case Kind::ByteList: {
        QString text;
        for (int i = 0; i < kListBytes; ++i)
            text += QString::number(bytes[i]) + QLatin1Char(' ');
        return text;
    }
    case Kind::RowTable: {
        QStringList entries;
        for (int i = 0; i < UnitBoxReadback::kRowTableSize; ++i)
            entries << QString::number(load<uint16_t>(base, field.offset + 2 * size_t(i)));
        // No closing "#", so splitting the text again gives exactly one piece per entry.
        return entries.join(QLatin1Char('#'));
    }
    }
    return {};
}

void apply(const Field& field, const QString& text, uint8_t* base, Overflow overflow)
{
    uint8_t* bytes = base + field.offset;
    switch (field.kind) {
    case Kind::U8:
        bytes[0] = numberOf<uint8_t>(text, overflow);
        break;
    case Kind::U16:
        store(base, field.offset, numberOf<uint16_t>(text, overflow));
        break;
    case Kind::U32:
        store(base, field.offset, numberOf<uint32_t>(text, overflow));
        break;
    case Kind::I32:
        store(base, field.offset, numberOf<int32_t>(text, overflow));
        break;
    case Kind::Flag:
        // Parsed as 32 bits rather than as a byte, so 256 still counts as true. The comparison
        // yields a bool, so a 0 or 1 is stored and never the number itself.
        store(base, field.offset, numberOf<int32_t>(text, overflow) != 0);
        break;
    case Kind::Mac:
        readHexBytes(text, bytes, kMacBytes);
        break;
    case Kind::Id:
        readHexBytes(text, bytes, kIdBytes);
        break;
    case Kind::Version: {
        // The count of parts is checked before any byte is written: "1.2" changes nothing, while
        // "1.x.3" sets 1, 0, 3.
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() == kVersionBytes)
            for (int i = 0; i < kVersionBytes; ++i)
                bytes[i] = numberOf<uint8_t>(parts[i], overflow);
        break;
    }
    case Kind::ByteList: {
        // Fewer numbers than bytes leave the remaining bytes as they were.
        const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < kListBytes && i < parts.size(); ++i)
            bytes[i] = numberOf<uint8_t>(parts[i], overflow);
        break;
    }
    case Kind::RowTable: {
        // Cleared first, so entries the text lacks end up 0 instead of keeping old values as
        // ByteList does: "5#7" gives 5, 7 and then zeros.
        std::memset(bytes, 0, sizeof(uint16_t) * UnitBoxReadback::kRowTableSize);
        const QStringList parts = text.split(QLatin1Char('#'));
        for (int i = 0; i < UnitBoxReadback::kRowTableSize && i < parts.size(); ++i)
            store(base, field.offset + 2 * size_t(i), numberOf<uint16_t>(parts[i], overflow));
        break;
    }
    }
}

// The first entry with exactly this name wins, upper and lower case being distinct. Callers must
// expect null for an element that the table doesn't list.
const Field* find(const Field* begin, const Field* end, const QStringRef& name)
{
    for (const Field* field = begin; field != end; ++field)
        if (name == QLatin1String(field->name))
            return field;
    return nullptr;
}

void write(QXmlStreamWriter& xml, const Field* begin, const Field* end, const uint8_t* base)
{
    for (const Field* field = begin; field != end; ++field)
        xml.writeTextElement(QLatin1String(field->name), text(*field, base));
}

} // namespace RecordFieldXml
