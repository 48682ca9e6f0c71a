/*
 * Checks how byte fields become text, with the switchable codec and with fixed ones.
 */
#include "DeviceText.h"

#include <gtest/gtest.h>

namespace {

const uint8_t* raw(const char* text)
{
    return reinterpret_cast<const uint8_t*>(text);
}

} // namespace

TEST(DeviceText, FieldsEndAtTheirFirstZeroOrTheirSize)
{
    struct Case {
        const char* bytes;
        int size;
        QString text;
    };
    // In the first case four GBK bytes are followed by a zero and two letters that must not
    // appear.
    const Case cases[] = {
        {"\xB1\xB1\xBE\xA9\0xx", 7, QStringLiteral(u"北京")}, // GBK
        {"KV-WX2abc", 6, QStringLiteral("KV-WX2")},
        {"\0abc", 4, QString()},
        {"abc", 0, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceText::field(raw(c.bytes), c.size), c.text) << c.bytes;
    // Reads UTF-8 bytes correctly although the switchable codec is GBK here.
    EXPECT_EQ(DeviceText::utf8Field(raw("\xE5\x8C\x97\0x"), 5), QStringLiteral(u"北"));
}

TEST(DeviceText, FixedTextsKeepTheirZeros)
{
    const QString id = DeviceText::fixed(raw("AB\0\0"), 4);
    EXPECT_EQ(id.size(), 4);
    EXPECT_EQ(id, QString::fromLatin1("AB\0\0", 4));
}

TEST(DeviceText, AnUnknownCodecKeepsTheCurrentOne)
{
    // Relies on GBK being set when the test starts.
    EXPECT_EQ(DeviceText::codecName(), QByteArray("GBK"));
    EXPECT_FALSE(DeviceText::setCodecName("no-such-codec"));
    EXPECT_EQ(DeviceText::codecName(), QByteArray("GBK"));
    ASSERT_TRUE(DeviceText::setCodecName("UTF-8"));
    EXPECT_EQ(DeviceText::field(raw("\xE5\x8C\x97"), 3), QStringLiteral(u"北"));
    // The codec setting outlives this test, and the GBK case above needs it back.
    ASSERT_TRUE(DeviceText::setCodecName("GBK"));
}
