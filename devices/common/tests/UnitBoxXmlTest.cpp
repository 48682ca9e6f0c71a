/*
 * Pins the XML form of a box record and its readback data, in both directions. The helper written
 * turns the two structures into text, and readInto finds the UnitBox element in a text and reads
 * it over structures that already hold values. Most tests fill those structures with a known
 * pattern or with defaults first, because the main question is what a read changes and what it
 * leaves alone. The cases cover numbers, colon, dot, space and # separated lists, unknown or
 * missing elements, and malformed XML. The last test checks which fields applyInit resets.
 */
#include "UnitBoxDefaults.h"
#include "UnitBoxXml.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Fields of the packed record are compared as values (unary +): gtest would bind a
// reference to them, which may be misaligned.

QString written(const UnitBoxPara& record, const UnitBoxReadback& readback)
{
    // Auto-formatting adds line breaks and indentation, which are part of the text that the golden
    // file is compared with.
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    UnitBoxXml::write(xml, record, readback);
    return text;
}

// Reads the first "UnitBox" of text into record and readback.
bool readInto(const QString& text, UnitBoxPara& record, UnitBoxReadback& readback)
{
    QXmlStreamReader xml(text);
    while (xml.readNextStartElement() && xml.name() != QLatin1String("UnitBox")) {
    }
    // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return void.
    EXPECT_EQ(xml.name(), QLatin1String("UnitBox"));
    return UnitBoxXml::read(xml, record, readback);
}

// Compares the whole record, so a field that is lost or misplaced shows even if no test names it.
bool sameBytes(const UnitBoxPara& a, const UnitBoxPara& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares field by field, so a field added to UnitBoxReadback has to be added here too, or its
// loss goes unseen.
bool sameReadback(const UnitBoxReadback& a, const UnitBoxReadback& b)
{
    return a.useReadbackRowPythonTab == b.useReadbackRowPythonTab &&
           a.screenModuleHeight == b.screenModuleHeight && a.readback_rgb_height == b.readback_rgb_height &&
           a.readback_trun_back == b.readback_trun_back && a.mReadbackRowPythonTable == b.mReadbackRowPythonTable;
}

TEST(UnitBoxXml, DefaultsOfTheSendingCardManagerGiveTheGoldenText)
{
    // DEVICES_TEST_DATA has to be a string literal set by the build, as it is joined to the file
    // name at compile time. The file is opened without text translation, so its line endings count
    // in the comparison.
    QFile golden(QStringLiteral(DEVICES_TEST_DATA "/unitbox-transmitterdeck-defaults.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written(UnitBoxDefaults::transmitterDeck(), UnitBoxDefaults::transmitterDeckReadback()),
              QString::fromUtf8(golden.readAll()));
}

TEST(UnitBoxXml, EveryFieldAtANonDefaultValueRoundTrips)
{
    // High bit set in every byte: unsigned 16- and 32-bit fields above the signed
    // range, int32 fields negative, every byte unlike its default.
    UnitBoxPara record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    // For example, byte 0 becomes 0x83 and byte 1 becomes 0x8A; the cast drops what exceeds 8
    // bits.
    for (size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<uint8_t>(0x80 | (i * 7 + 3));
    UnitBoxReadback readback;
    // The row table is written only while this flag is set, so without it the comparison of the
    // table below would fail.
    readback.useReadbackRowPythonTab = true;
    readback.screenModuleHeight = -7;
    readback.readback_rgb_height = 40000;
    readback.readback_trun_back = 65535;
    // The last entry is 511 x 97 + 1 = 49568, so the values stay distinct without wrapping, and
    // the upper ones need an unsigned 16-bit read.
    for (size_t i = 0; i < readback.mReadbackRowPythonTable.size(); ++i)
        readback.mReadbackRowPythonTable[i] = static_cast<uint16_t>(i * 97 + 1);

    // Loading starts from the defaults, so a field missing from the text or not read keeps its
    // default and fails the comparison.
    UnitBoxPara loaded = UnitBoxDefaults::transmitterDeck();
    UnitBoxReadback loadedReadback = UnitBoxDefaults::transmitterDeckReadback();
    ASSERT_TRUE(readInto(written(record, readback), loaded, loadedReadback));
    EXPECT_TRUE(sameBytes(loaded, record));
    EXPECT_TRUE(sameReadback(loadedReadback, readback));
}

TEST(UnitBoxXml, EachNumberIsReadWithItsOwnWidthAndSign)
{
    struct Case {
        const char* key;
        const char* text;
        int64_t expected;
        // Widened to int64_t so that signed and unsigned fields of each width compare in one type,
        // 4294967295 and -1 included.
        std::function<int64_t(const UnitBoxPara&)> field;
    };
    const Case cases[] = {
        {"boxNum", "40000", 40000, [](const UnitBoxPara& r) { return r.boxNum; }},
        {"boxWidth", "40000", 40000, [](const UnitBoxPara& r) { return r.boxWidth; }},
        {"oe_extra", "65535", 65535, [](const UnitBoxPara& r) { return r.oe_extra; }},
        {"moduleWidth", "-1", -1, [](const UnitBoxPara& r) { return r.moduleWidth; }},
        {"mHueIndex", "2147483647", 2147483647, [](const UnitBoxPara& r) { return r.mHueIndex; }},
        {"boxAddrChannelOffset", "4294967295", 4294967295,
         [](const UnitBoxPara& r) { return r.boxAddrChannelOffset; }},
        {"grayLevel", "255", 255, [](const UnitBoxPara& r) { return r.grayLevel; }},
        // Out of the field's range, or no number at all: 0.
        {"grayLevel", "256", 0, [](const UnitBoxPara& r) { return r.grayLevel; }},
        {"boxNum", "-1", 0, [](const UnitBoxPara& r) { return r.boxNum; }},
        {"boxNum", "65536", 0, [](const UnitBoxPara& r) { return r.boxNum; }},
        {"moduleWidth", "2147483648", 0, [](const UnitBoxPara& r) { return r.moduleWidth; }},
        {"boxWidth", "abc", 0, [](const UnitBoxPara& r) { return r.boxWidth; }},
        {"boxWidth", "", 0, [](const UnitBoxPara& r) { return r.boxWidth; }},
        {"boxWidth", "12x", 0, [](const UnitBoxPara& r) { return r.boxWidth; }},
    };
    for (const auto& c : cases) {
        UnitBoxPara record = UnitBoxDefaults::transmitterDeck();
        UnitBoxReadback readback;
        const QString text = QStringLiteral("<UnitBox><%1>%2</%1></UnitBox>").arg(c.key, c.text);
        // Even a text that is no number lets read succeed: the field becomes 0, unlike a key that
        // is absent, which leaves its field alone.
        ASSERT_TRUE(readInto(text, record, readback)) << c.key;
        EXPECT_EQ(c.field(record), c.expected) << c.key << " = \"" << c.text << "\"";
    }
}

TEST(UnitBoxXml, MissingKeysKeepTheirValues)
{
    UnitBoxPara record = UnitBoxDefaults::ledScreenManager();
    UnitBoxReadback readback = UnitBoxDefaults::transmitterDeckReadback();
    // Marks one table entry, so that an empty ReadbackData element clearing the table would be
    // noticed.
    readback.mReadbackRowPythonTable[3] = 9;
    ASSERT_TRUE(readInto(QStringLiteral("<UnitBox><boxWidth>7</boxWidth><ReadbackData/></UnitBox>"), record,
                         readback));

    UnitBoxPara expected = UnitBoxDefaults::ledScreenManager();
    expected.boxWidth = 7;
    EXPECT_TRUE(sameBytes(record, expected));
    UnitBoxReadback expectedReadback = UnitBoxDefaults::transmitterDeckReadback();
    expectedReadback.mReadbackRowPythonTable[3] = 9;
    EXPECT_TRUE(sameReadback(readback, expectedReadback));
}

TEST(UnitBoxXml, UnknownElementsAreSkippedWithTheirContent)
{
    UnitBoxPara record = UnitBoxDefaults::transmitterDeck();
    UnitBoxReadback readback;
    // Known names are planted where they must not count: boxHeight inside Extra, boxWidth inside
    // ReadbackData, and screenModuleHeight inside other. The boxStartX at the end shows that
    // reading goes on in UnitBox after ReadbackData has closed.
    const QString text = QStringLiteral(
        "<UnitBox>"
        "<Extra><boxHeight>1</boxHeight><deeper><x>y</x></deeper></Extra>"
        "<boxWidth>7</boxWidth>"
        "<ReadbackData>"
        "<boxWidth>9</boxWidth><other><screenModuleHeight>1</screenModuleHeight></other>"
        "<screenModuleHeight>3</screenModuleHeight>"
        "</ReadbackData>"
        "<boxStartX>5</boxStartX>"
        "</UnitBox>");
    ASSERT_TRUE(readInto(text, record, readback));
    // 128 is the default, so the 1 nested in Extra was not taken.
    EXPECT_EQ(+record.boxHeight, 128);
    EXPECT_EQ(+record.boxWidth, 7);
    EXPECT_EQ(+record.boxStartX, 5);
    EXPECT_EQ(readback.screenModuleHeight, 3);
}

TEST(UnitBoxXml, ReaderStopsAtTheEndOfUnitBox)
{
    UnitBoxPara record = UnitBoxDefaults::transmitterDeck();
    UnitBoxReadback readback;
    QXmlStreamReader xml(QStringLiteral("<Tree><UnitBox><boxWidth>7</boxWidth></UnitBox><After/></Tree>"));
    // The first call enters Tree and the second enters UnitBox, since read expects the reader to
    // stand on that start element.
    xml.readNextStartElement();
    xml.readNextStartElement();
    ASSERT_TRUE(UnitBoxXml::read(xml, record, readback));
    // Resting on the end tag of UnitBox lets the caller go on with its own loop; one step further
    // and After would be missed.
    EXPECT_TRUE(xml.isEndElement());
    EXPECT_EQ(xml.name(), QLatin1String("UnitBox"));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("After"));
}

TEST(UnitBoxXml, KeyHoldingAnElementIsAnXmlError)
{
    UnitBoxPara record = UnitBoxDefaults::transmitterDeck();
    UnitBoxReadback readback;
    // A number that cannot be parsed is stored as 0 and read succeeds, but a child element inside
    // a value makes it return false.
    EXPECT_FALSE(readInto(QStringLiteral("<UnitBox><boxWidth>7<b/></boxWidth></UnitBox>"), record, readback));
}

TEST(UnitBoxXml, MacAndIdentifierTexts)
{
    UnitBoxPara record{};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x0C, 0x0D, 0x0E};
    std::memcpy(record.cardMac, mac, 6);
    UnitBoxReadback readback;
    const QString text = written(record, readback);
    // Bytes are written in lower-case hexadecimal without leading zeros, and a colon follows the
    // last one too. Reading the text back therefore has to cope with an empty part at the end.
    EXPECT_TRUE(text.contains(QStringLiteral("<cardMac>0:1a:2b:c:d:e:</cardMac>"))) << text.toStdString();

    UnitBoxPara loaded{};
    ASSERT_TRUE(readInto(text, loaded, readback));
    EXPECT_EQ(std::memcmp(loaded.cardMac, mac, 6), 0);

    // Parts that are no hexadecimal byte leave their byte; parts beyond the bytes are ignored.
    std::memset(loaded.mHostMac, 0x77, 6);
    std::memset(loaded.cpuidStr, 0x77, 16);
    ASSERT_TRUE(readInto(QStringLiteral("<UnitBox><mHostMac>1::zz:100:ff:a:b:c:d</mHostMac>"
                                        "<cpuidStr>1:2</cpuidStr></UnitBox>"),
                         loaded, readback));
    // Part by part: 1 is taken; the empty part, zz and 100, which exceeds a byte, keep 0x77; ff
    // and a are taken; b, c and d lie past the six bytes. A bad part still uses up its place, so
    // ff lands in the fifth byte.
    const uint8_t host[6] = {0x01, 0x77, 0x77, 0x77, 0xFF, 0x0A};
    EXPECT_EQ(std::vector<uint8_t>(loaded.mHostMac, loaded.mHostMac + 6), std::vector<uint8_t>(host, host + 6));
    EXPECT_EQ(+loaded.cpuidStr[0], 1);
    EXPECT_EQ(+loaded.cpuidStr[1], 2);
    EXPECT_EQ(+loaded.cpuidStr[2], 0x77);
}

TEST(UnitBoxXml, VersionNeedsExactlyThreeNumbers)
{
    struct Case {
        const char* text;
        std::vector<uint8_t> expected;
    };
    // With two or four parts the version keeps its 7s. With three parts it is replaced, and a part
    // that is no number becomes 0, so 5.x.9 gives 5, 0, 9.
    const Case cases[] = {
        {"5.1", {7, 7, 7}},
        {"5.1.9", {5, 1, 9}},
        {"5.1.9.2", {7, 7, 7}},
        {"5.x.9", {5, 0, 9}},
    };
    for (const auto& c : cases) {
        UnitBoxPara record{};
        std::memset(record.version, 7, 3);
        UnitBoxReadback readback;
        ASSERT_TRUE(readInto(QStringLiteral("<UnitBox><version>%1</version></UnitBox>").arg(c.text), record,
                             readback));
        EXPECT_EQ(std::vector<uint8_t>(record.version, record.version + 3), c.expected) << c.text;
    }
}

TEST(UnitBoxXml, OutputTableTakesTheNumbersGiven)
{
    UnitBoxPara record{};
    std::memset(record.screen_output_table, 9, 32);
    UnitBoxReadback readback;
    ASSERT_TRUE(readInto(QStringLiteral("<UnitBox><screen_output_table> 1 2  300 </screen_output_table></UnitBox>"),
                         record, readback));
    // Runs of spaces make no entries of their own, so three numbers are read. 300 does not fit a
    // byte and becomes 0, and the other 29 entries keep their 9.
    std::vector<uint8_t> expected(32, 9);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 0;
    EXPECT_EQ(std::vector<uint8_t>(record.screen_output_table, record.screen_output_table + 32), expected);
}

TEST(UnitBoxXml, RowTableTravelsOnlyWhileInUse)
{
    UnitBoxPara record = UnitBoxDefaults::transmitterDeck();
    UnitBoxReadback readback;
    // The table is filled but the flag is left at its initial value, so the writer has to leave
    // the table out.
    readback.mReadbackRowPythonTable.fill(5);
    const QString text = written(record, readback);
    EXPECT_FALSE(text.contains(QStringLiteral("mReadbackRowPythonTable")));

    UnitBoxReadback loaded;
    loaded.mReadbackRowPythonTable.fill(3);
    ASSERT_TRUE(readInto(text, record, loaded));
    // With no table in the text, the reader keeps the entries that were there.
    EXPECT_EQ(loaded.mReadbackRowPythonTable[511], 3);
}

TEST(UnitBoxXml, RowTableTextSetsItsEntriesAndClearsTheRest)
{
    struct Case {
        int count;
        int expectedSet;
    };
    // Ten numbers leave 502 entries to be cleared; of 600 numbers the first 512 are taken and the
    // rest are ignored.
    for (const Case c : {Case{10, 10}, Case{600, 512}}) {
        QStringList numbers;
        for (int i = 0; i < c.count; ++i)
            numbers << QString::number(i + 1);
        UnitBoxPara record{};
        UnitBoxReadback readback;
        // A non-zero filling shows that entries past the given numbers are set to 0, whereas the
        // output table and the identifier bytes keep their old values there.
        readback.mReadbackRowPythonTable.fill(0xEEEE);
        const QString text = QStringLiteral("<UnitBox><ReadbackData><useReadbackRowPythonTab>2</useReadbackRowPythonTab>"
                                            "<mReadbackRowPythonTable>%1</mReadbackRowPythonTable>"
                                            "</ReadbackData></UnitBox>")
                                 .arg(numbers.join(QLatin1Char('#')));
        ASSERT_TRUE(readInto(text, record, readback));
        // The text holds 2, which reads as true.
        EXPECT_TRUE(readback.useReadbackRowPythonTab);
        for (int i = 0; i < UnitBoxReadback::kRowTableSize; ++i)
            ASSERT_EQ(readback.mReadbackRowPythonTable[i], i < c.expectedSet ? i + 1 : 0) << c.count << " " << i;
    }
}

TEST(UnitBoxDefaults, InitResetsItsFieldsAndLeavesTheOthers)
{
    UnitBoxPara record;
    // A field that still shows 0xAB, or 0xABAB for two bytes, was not touched by applyInit.
    // vBlank, greenGamma and boxWidth are among these, so a caller has to fill the record by other
    // means first.
    std::memset(&record, 0xAB, sizeof record);
    UnitBoxDefaults::applyInit(record);
    EXPECT_EQ(+record.boxModuleHeight, 15);
    EXPECT_EQ(+record.hBlank, 0);
    EXPECT_EQ(+record.vBlank, 0xAB);
    EXPECT_EQ(+record.redGamma, 32);
    EXPECT_EQ(+record.greenGamma, 0xAB);
    EXPECT_EQ(+record.mDataType, 0x55AA);
    EXPECT_EQ(+record.mScreenType, 0);
    EXPECT_EQ(+record.mHueIndex, 5);
    EXPECT_EQ(+record.boxWidth, 0xABAB);
}

} // namespace
