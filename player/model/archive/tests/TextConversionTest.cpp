/*
 * Pins down which bytes count as UTF-8 and what the conversions do with the others. The same
 * Chinese text is given in UTF-8 and in GBK to show that validity alone selects the fallback. The
 * ANSI cases cover broken bytes, byte-order marks and embedded NULs.
 */
#include "archive/TextConversion.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, Utf8IsCheckedStrictly)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    // Each refused row breaks a different rule. By bit arithmetic the overlong pair would give
    // U+002F, which fits in one byte, and the last row would give U+110000, one past the highest
    // code point.
    const Case cases[] = {
        {"plain", true},          {"\xE5\x8C\x97\xE4\xBA\xAC", true}, // 北京
        {"\xF0\x9F\x98\x80", true},                                     // an emoji
        {"\xB1\xB1\xBE\xA9", false},                                    // 北京 in GBK
        {"\xE5\x8C", false},                                            // cut short
        {"\xC0\xAF", false},                                            // overlong
        {"\xED\xA0\x80", false},                                        // surrogate
        {"\xF4\x90\x80\x80", false},                                    // above U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextConversion, GbkIsTheFallback)
{
    // Encoded by Qt's own codec, so this test needs a Qt that has GBK.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("北京时间"));
    EXPECT_EQ(toWideString(gbk.toStdString()), QStringLiteral("北京时间"));
    EXPECT_EQ(toUtf8(gbk.toStdString()), "北京时间");
    // Already valid, so it takes the branch that returns the bytes unchanged.
    EXPECT_EQ(toUtf8("北京时间"), "北京时间");
    EXPECT_EQ(toMultiByteString(QStringLiteral("时钟")), "时钟");
}

TEST(TextConversion, AnsiTextIsTheUtf8ItCameFrom)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // Only the last row is really decoded; the others are valid and return early. FF cannot occur
    // in UTF-8, so it alone is replaced while the letters around it survive.
    const Case cases[] = {
        {"", ""},
        {"Korvane 42", "Korvane 42"},
        {"\xE7\xAE\x80\xE5\x8D\x95\xE6\x96\x87\xE5\xAD\x97", "\xE7\xAE\x80\xE5\x8D\x95\xE6\x96\x87\xE5\xAD\x97"},
        {"\xEF\xBB\xBFlabel", "\xEF\xBB\xBFlabel"}, // a byte-order mark is text like any other
        {"a\xFFz", "a\xEF\xBF\xBDz"},                   // a broken byte becomes U+FFFD
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToAnsi(c.in), c.out) << c.in;
}

} // namespace

TEST(TextConversion, AnsiToWideDropsTheMarkAndEndsAtNul)
{
    // The explicit length of 5 keeps the bytes after the NUL, where a plain literal would end. In
    // the third row the mark is dropped and the NUL then stands first, so nothing is left; a null
    // and an empty QString compare equal.
    const struct {
        QByteArray bytes;
        QString wide;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBF" "LED\xE5\xB1\x8F"), QStringLiteral("LED") + QChar(0x5C4F)},
        {QByteArray("ab\0cd", 5), QStringLiteral("ab")},
        {QByteArray("\xEF\xBB\xBF\0x", 5), QString()},
        {QByteArray(), QString()},
    };
    // Printed as hex on failure, since a NUL would cut the raw bytes short.
    for (const auto& c : cases)
        EXPECT_EQ(ansiToWide(c.bytes.constData(), c.bytes.size()), c.wide) << c.bytes.toHex().constData();
    EXPECT_EQ(utf8ToWide("\xE5\xB1\x8F"), QString(QChar(0x5C4F)));
    EXPECT_EQ(wideToAnsi(QString(QChar(0x5C4F))), std::string("\xE5\xB1\x8F"));
}
