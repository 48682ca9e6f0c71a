#include "UnitBoxXml.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstring>
#include <limits>

namespace {

enum class Kind {
    U8,
    U16,
    U32,
    I32,
    Flag,      // 0 or 1; any non-zero number reads as true
    Mac,       // 6 bytes, hexadecimal, each followed by ":"
    Id,        // 16 bytes, as Mac
    Version,   // 3 bytes, "a.b.c"
    ByteList,  // 32 bytes, decimal, each followed by a blank
    RowTable   // 512 uint16 joined by "#"
};

struct Field {
    const char* name;
    size_t offset;
    Kind kind;
};

#define UNITBOX_FIELD(name, kind) {#name, offsetof(UnitBoxPara, name), Kind::kind}
const Field kRecordFields[] = {
    UNITBOX_FIELD(cardMac, Mac),
    UNITBOX_FIELD(mHostMac, Mac),
    UNITBOX_FIELD(package_type, U16),
    UNITBOX_FIELD(package_num, U16),
    UNITBOX_FIELD(package_len, U16),
    UNITBOX_FIELD(cmd, U8),
    UNITBOX_FIELD(version, Version),
    UNITBOX_FIELD(boxScanWidth, U16),
    UNITBOX_FIELD(boxScanHeight, U16),
    UNITBOX_FIELD(boxAddrChannelOffset, U32),
    UNITBOX_FIELD(boxFrameCount, U16),
    UNITBOX_FIELD(boxWidth, U16),
    UNITBOX_FIELD(boxHeight, U16),
    UNITBOX_FIELD(boxStartX, U16),
    UNITBOX_FIELD(boxStartY, U16),
    UNITBOX_FIELD(boxModuleHeight, U8),
    UNITBOX_FIELD(clkFrequency, U8),
    UNITBOX_FIELD(hBlank, U8),
    UNITBOX_FIELD(vBlank, U8),
    UNITBOX_FIELD(oePolarity, U8),
    UNITBOX_FIELD(screen_data_invert, U8),
    UNITBOX_FIELD(boxChannelOffset, U8),
    UNITBOX_FIELD(screen_have_four_color, U8),
    UNITBOX_FIELD(boxPhonyType, U8),
    UNITBOX_FIELD(moduleScanType, U8),
    UNITBOX_FIELD(screen_calibrate_data_vaild, U8),
    UNITBOX_FIELD(grayLevel, U8),
    UNITBOX_FIELD(screen_brightness, U16),
    UNITBOX_FIELD(mRedCali, U8),
    UNITBOX_FIELD(mGreenCali, U8),
    UNITBOX_FIELD(mBlueCali, U8),
    UNITBOX_FIELD(redGamma, U8),
    UNITBOX_FIELD(greenGamma, U8),
    UNITBOX_FIELD(blueGamma, U8),
    UNITBOX_FIELD(refreshValue, U8),
    UNITBOX_FIELD(grayMode, U8),
    UNITBOX_FIELD(chipType, U8),
    UNITBOX_FIELD(screen_read_width, U16),
    UNITBOX_FIELD(screen_pixel_type, U8),
    UNITBOX_FIELD(phasePosition, U8),
    UNITBOX_FIELD(dutyCycle, U8),
    UNITBOX_FIELD(screen_light_time, U8),
    UNITBOX_FIELD(screen_line_change_time, U8),
    UNITBOX_FIELD(screen_low_gray_adjust_value, U8),
    UNITBOX_FIELD(screen_sync_enable, U8),
    UNITBOX_FIELD(screen_sync_delay, U32),
    UNITBOX_FIELD(screen_rgb_total, U8),
    UNITBOX_FIELD(screen_output_mode, U8),
    UNITBOX_FIELD(screen_output_reverse, U8),
    UNITBOX_FIELD(screen_output_table_valid, U8),
    UNITBOX_FIELD(screen_output_table, ByteList),
    UNITBOX_FIELD(led_driver, U8),
    UNITBOX_FIELD(clk_high_start, U16),
    UNITBOX_FIELD(clk_high_end, U16),
    UNITBOX_FIELD(str_interval, U8),
    UNITBOX_FIELD(str_high_end, U8),
    UNITBOX_FIELD(str_high_start, U8),
    UNITBOX_FIELD(sr_clk_end, U8),
    UNITBOX_FIELD(sr_clk_start, U8),
    UNITBOX_FIELD(GCLK_division, U8),
    UNITBOX_FIELD(turn_back, U16),
    UNITBOX_FIELD(refresh_rate, U16),
    UNITBOX_FIELD(Nclk, U8),
    UNITBOX_FIELD(work_mode_reg7, U8),
    UNITBOX_FIELD(oe_extra, U16),
    UNITBOX_FIELD(mBoardcastMac, Mac),
    UNITBOX_FIELD(mDataType, U16),
    UNITBOX_FIELD(mBoxScanAddHedght, U16),
    UNITBOX_FIELD(mScreenNum, U8),
    UNITBOX_FIELD(mSendNum, U8),
    UNITBOX_FIELD(mPortNum, U8),
    UNITBOX_FIELD(boxNum, U16),
    UNITBOX_FIELD(boxIfType, U16),
    UNITBOX_FIELD(boxLR, U8),
    UNITBOX_FIELD(boxChannel, U8),
    UNITBOX_FIELD(moduleWidth, I32),
    UNITBOX_FIELD(moduleHeight, I32),
    UNITBOX_FIELD(mScreenType, I32),
    UNITBOX_FIELD(mHueIndex, I32),
    UNITBOX_FIELD(mRGBSequence, I32),
    UNITBOX_FIELD(DisplayColor1, I32),
    UNITBOX_FIELD(DisplayColor2, I32),
    UNITBOX_FIELD(DisplayColor3, I32),
    UNITBOX_FIELD(DisplayColor4, I32),
    UNITBOX_FIELD(cpuidStr, Id),
};
#undef UNITBOX_FIELD

#define READBACK_FIELD(name, kind) {#name, offsetof(UnitBoxReadback, name), Kind::kind}
const Field kReadbackFields[] = {
    READBACK_FIELD(useReadbackRowPythonTab, Flag),
    READBACK_FIELD(screenModuleHeight, I32),
    READBACK_FIELD(readback_rgb_height, U16),
    READBACK_FIELD(readback_trun_back, U16),
    READBACK_FIELD(mReadbackRowPythonTable, RowTable),
};
#undef READBACK_FIELD

constexpr int kMacBytes = 6;
constexpr int kIdBytes = 16;
constexpr int kVersionBytes = 3;
constexpr int kListBytes = 32;

// Fields are copied in and out byte-wise: packed members must not be bound to
// references, and the host byte order is the record's (little-endian).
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

// The decimal number in text if it fits T, otherwise 0.
template <typename T>
T parseNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<T>::min() || value > qlonglong(std::numeric_limits<T>::max()))
        return 0;
    return static_cast<T>(value);
}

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
        if (ok && value <= 0xFF)
            bytes[i] = static_cast<uint8_t>(value);
    }
}

QString textOf(const Field& field, const uint8_t* base)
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
        return entries.join(QLatin1Char('#'));
    }
    }
    return {};
}

void applyText(const Field& field, const QString& text, uint8_t* base)
{
    uint8_t* bytes = base + field.offset;
    switch (field.kind) {
    case Kind::U8:
        bytes[0] = parseNumber<uint8_t>(text);
        break;
    case Kind::U16:
        store(base, field.offset, parseNumber<uint16_t>(text));
        break;
    case Kind::U32:
        store(base, field.offset, parseNumber<uint32_t>(text));
        break;
    case Kind::I32:
        store(base, field.offset, parseNumber<int32_t>(text));
        break;
    case Kind::Flag:
        store(base, field.offset, parseNumber<int32_t>(text) != 0);
        break;
    case Kind::Mac:
        readHexBytes(text, bytes, kMacBytes);
        break;
    case Kind::Id:
        readHexBytes(text, bytes, kIdBytes);
        break;
    case Kind::Version: {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() == kVersionBytes)
            for (int i = 0; i < kVersionBytes; ++i)
                bytes[i] = parseNumber<uint8_t>(parts[i]);
        break;
    }
    case Kind::ByteList: {
        // Fewer numbers than bytes leave the remaining bytes as they were.
        const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < kListBytes && i < parts.size(); ++i)
            bytes[i] = parseNumber<uint8_t>(parts[i]);
        break;
    }
    case Kind::RowTable: {
        std::memset(bytes, 0, sizeof(uint16_t) * UnitBoxReadback::kRowTableSize);
        const QStringList parts = text.split(QLatin1Char('#'));
        for (int i = 0; i < UnitBoxReadback::kRowTableSize && i < parts.size(); ++i)
            store(base, field.offset + 2 * size_t(i), parseNumber<uint16_t>(parts[i]));
        break;
    }
    }
}

template <size_t N>
const Field* findField(const Field (&fields)[N], const QStringRef& name)
{
    for (const Field& field : fields)
        if (name == QLatin1String(field.name))
            return &field;
    return nullptr;
}

template <size_t N>
void writeFields(QXmlStreamWriter& xml, const Field (&fields)[N], const uint8_t* base)
{
    for (const Field& field : fields)
        xml.writeTextElement(QLatin1String(field.name), textOf(field, base));
}

// Reads the children of the current element until its end. A child that is no
// key of fields is skipped with everything it holds, unless nested() takes it.
template <size_t N, typename Nested>
void readFields(QXmlStreamReader& xml, const Field (&fields)[N], uint8_t* base, Nested nested)
{
    while (xml.readNextStartElement()) {
        if (const Field* field = findField(fields, xml.name()))
            applyText(*field, xml.readElementText(), base);
        else if (!nested(xml))
            xml.skipCurrentElement();
    }
}

} // namespace

void UnitBoxXml::write(QXmlStreamWriter& xml, const UnitBoxPara& record, const UnitBoxReadback& readback)
{
    xml.writeStartElement(QStringLiteral("UnitBox"));
    writeFields(xml, kRecordFields, reinterpret_cast<const uint8_t*>(&record));

    xml.writeStartElement(QStringLiteral("ReadbackData"));
    const auto* readbackBase = reinterpret_cast<const uint8_t*>(&readback);
    for (const Field& field : kReadbackFields) {
        // The table only travels while it is in use.
        if (field.kind == Kind::RowTable && !readback.useReadbackRowPythonTab)
            continue;
        xml.writeTextElement(QLatin1String(field.name), textOf(field, readbackBase));
    }
    xml.writeEndElement();

    xml.writeEndElement();
}

bool UnitBoxXml::read(QXmlStreamReader& xml, UnitBoxPara& record, UnitBoxReadback& readback)
{
    auto* readbackBase = reinterpret_cast<uint8_t*>(&readback);
    readFields(xml, kRecordFields, reinterpret_cast<uint8_t*>(&record), [&](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("ReadbackData"))
            return false;
        readFields(reader, kReadbackFields, readbackBase, [](QXmlStreamReader&) { return false; });
        return true;
    });
    return !xml.hasError();
}
