/*
 * Saves and loads a card's record and its read-back state through two tables that pair an XML key
 * with a byte offset and a value kind. Writing walks the tables in order; reading takes the child
 * elements as they come and looks up their names, so their order in a file does not matter. The
 * read-back table sits one level deeper, and the record's read loop reaches it through a callback.
 * Values go straight into the caller's structs.
 */
#include "UnitBoxXml.h"

#include "RecordFieldXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>

namespace {

using RecordFieldXml::Field;
using RecordFieldXml::Kind;

// The member name becomes the XML key, so renaming a member changes the file format. The compiler
// does not compare kind with the member's type; a kind wider than the member would let a read run
// over its neighbour.
#define UNITBOX_FIELD(name, kind) {#name, offsetof(UnitBoxPara, name), Kind::kind}
// A record member without a row here is neither saved nor restored.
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

// These offsets count from the start of UnitBoxReadback, so the rows need a base pointer to that
// struct, not to the record.
#define READBACK_FIELD(name, kind) {#name, offsetof(UnitBoxReadback, name), Kind::kind}
const Field kReadbackFields[] = {
    READBACK_FIELD(useReadbackRowPythonTab, Flag),
    READBACK_FIELD(screenModuleHeight, I32),
    READBACK_FIELD(readback_rgb_height, U16),
    READBACK_FIELD(readback_trun_back, U16),
    READBACK_FIELD(mReadbackRowPythonTable, RowTable),
};
#undef READBACK_FIELD

// Reads the children of the current element until its end. A child that is no
// key of fields is skipped with everything it holds, unless nested() takes it.
template <size_t N, typename Nested>
void readFields(QXmlStreamReader& xml, const Field (&fields)[N], uint8_t* base, Nested nested)
{
    // Stops at the parent's end tag and at an XML error alike. Each pass has to consume its child
    // completely, or the next call would step into that child's own children.
    while (xml.readNextStartElement()) {
        // readElementText() raises an XML error when a field holds a child element, which also
        // ends the loop. nested() may return false only while the reader still stands on the
        // child's start tag, since the skip begins there.
        if (const Field* field = RecordFieldXml::find(fields, xml.name()))
            RecordFieldXml::apply(*field, xml.readElementText(), base, RecordFieldXml::Overflow::Zero);
        else if (!nested(xml))
            xml.skipCurrentElement();
    }
}

} // namespace

void UnitBoxXml::write(QXmlStreamWriter& xml, const UnitBoxPara& record, const UnitBoxReadback& readback)
{
    xml.writeStartElement(QStringLiteral("UnitBox"));
    RecordFieldXml::write(xml, kRecordFields, reinterpret_cast<const uint8_t*>(&record));

    xml.writeStartElement(QStringLiteral("ReadbackData"));
    const auto* readbackBase = reinterpret_cast<const uint8_t*>(&readback);
    // Not left to RecordFieldXml::write() because the row table is conditional: four elements come
    // out with the flag off, five with it on.
    for (const Field& field : kReadbackFields) {
        // The table only travels while it is in use.
        if (field.kind == Kind::RowTable && !readback.useReadbackRowPythonTab)
            continue;
        xml.writeTextElement(QLatin1String(field.name), RecordFieldXml::text(field, readbackBase));
    }
    xml.writeEndElement();

    xml.writeEndElement();
}

// A file written with the table flag off has no table element, so reading it leaves the caller's
// table as it was.
bool UnitBoxXml::read(QXmlStreamReader& xml, UnitBoxPara& record, UnitBoxReadback& readback)
{
    auto* readbackBase = reinterpret_cast<uint8_t*>(&readback);
    // The callback sees only names that are no record key. It refuses a foreign name before moving
    // the reader; for ReadbackData it returns on that element's end, so the outer loop goes on
    // with the next sibling.
    readFields(xml, kRecordFields, reinterpret_cast<uint8_t*>(&record), [&](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("ReadbackData"))
            return false;
        readFields(reader, kReadbackFields, readbackBase, [](QXmlStreamReader&) { return false; });
        return true;
    });
    // Needed because the loops end the same way on success and on an error.
    return !xml.hasError();
}
