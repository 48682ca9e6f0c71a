/*
 * Checks the byte layout of record fields by writing with the codec, looking at the raw bytes and
 * reading the fields back, then tries reads beyond a short record.
 */
#include "IpcFrameCodec.h"

#include <gtest/gtest.h>

TEST(IpcFrameCodec, NumbersAreWrittenInFullAndReadAsTheirLow11Bits)
{
    // The cases sit around the 11-bit edge: 2047 is the largest number that reads back unchanged,
    // while 2048 sets only the next bit and reads as 0.
    const struct {
        quint16 written;
        quint8 low;
        quint8 high;
        int read;
    } cases[] = {
        {0, 0x00, 0x00, 0},
        {2047, 0xFF, 0x07, 2047},
        {2048, 0x00, 0x08, 0},
        {0xFFFF, 0xFF, 0xFF, 2047},
        {1920, 0x80, 0x07, 1920},
    };
    for (const auto& c : cases) {
        QByteArray record = IpcFrame::blank(0x11, 128);
        IpcFrame::putValue(record, 3, c.written); // odd, unaligned offset
        EXPECT_EQ(static_cast<quint8>(record[3]), c.low) << c.written;
        EXPECT_EQ(static_cast<quint8>(record[4]), c.high) << c.written;
        EXPECT_EQ(IpcFrame::value(record, 3), c.read) << c.written;
        // For 2048 only the high byte is set, so 128 - 1 - 0 - 1 = 126 zeros must remain; fewer
        // would mean a stray write.
        EXPECT_EQ(record.count('\0'), 128 - 1 - (c.low != 0) - (c.high != 0)) << "only the field and the code";
    }
}

TEST(IpcFrameCodec, TextsAreCutAtTheirFieldAndEndAtTheFirstZero)
{
    QByteArray record = IpcFrame::blank(0x19, 256);
    IpcFrame::putText(record, 7, 50, QString(60, QChar('a')));
    // The literal is split because "ab" would otherwise be taken as further hex digits of the last
    // escape.
    IpcFrame::putText(record, 63, 50, QString::fromUtf8("\xe4\xb8\xad""ab"));
    EXPECT_EQ(record.mid(7, 50), QByteArray(50, 'a')) << "cut to 50 without a zero";
    EXPECT_EQ(record.at(57), '\0') << "nothing spills into the next field";
    EXPECT_EQ(IpcFrame::text(record, 7, 50), QString(50, QChar('a')));
    EXPECT_EQ(IpcFrame::text(record, 63, 50), QString::fromUtf8("\xe4\xb8\xad""ab"));

    QByteArray early = IpcFrame::blank(0xAA, 128);
    // The explicit length keeps the bytes behind the inner zero, which the reader must then leave
    // out.
    early.replace(1, 5, QByteArray("ab\0cd", 5));
    EXPECT_EQ(IpcFrame::text(early, 1, 40), "ab");
}

TEST(IpcFrameCodec, ReadersNeverLookPastTheRecord)
{
    const QByteArray shortRecord("\x20\x05", 2);
    EXPECT_EQ(IpcFrame::value(shortRecord, 1), 5) << "the missing high byte reads as zero";
    EXPECT_EQ(IpcFrame::value(shortRecord, 40), 0);
    EXPECT_EQ(IpcFrame::byteAt(shortRecord, -1), 0);
    EXPECT_EQ(IpcFrame::text(shortRecord, 10, 40), QString());
}
