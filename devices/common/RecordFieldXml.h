#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QStringRef;
class QXmlStreamReader;
class QXmlStreamWriter;

// Fields of a packed record kept as text-only XML elements: the element name, the
// field's offset and how its bytes read as text. Fields are copied in and out
// byte-wise, in the host byte order, which is the records' (little-endian).
namespace RecordFieldXml {

enum class Kind {
    U8,
    U16,
    U32,
    I32,
    Flag,      // 0 or 1; any non-zero number reads as true
    Mac,       // 6 bytes, lower-case hexadecimal without leading zeros, each followed by ":"
    Id,        // 16 bytes, as Mac
    Version,   // 3 bytes, "a.b.c"; only a text of exactly three parts sets them
    ByteList,  // 32 bytes, decimal, each followed by a blank
    RowTable   // 512 uint16 joined by "#"
};

struct Field {
    const char* name;
    size_t offset;
    Kind kind;
};

// What a decimal number too wide for its field reads as.
enum class Overflow {
    Zero,    // the number is refused
    LowBits  // the number is cut to the field's width
};

QString text(const Field& field, const uint8_t* base);
// Sets the field from its text; text that is no decimal number reads as 0.
void apply(const Field& field, const QString& text, uint8_t* base, Overflow overflow);

// The field of that element name among [begin, end), or null.
const Field* find(const Field* begin, const Field* end, const QStringRef& name);

// One text element per field, in table order.
void write(QXmlStreamWriter& xml, const Field* begin, const Field* end, const uint8_t* base);

template <size_t N>
void write(QXmlStreamWriter& xml, const Field (&fields)[N], const uint8_t* base)
{
    write(xml, fields, fields + N, base);
}

template <size_t N>
const Field* find(const Field (&fields)[N], const QStringRef& name)
{
    return find(fields, fields + N, name);
}

} // namespace RecordFieldXml
