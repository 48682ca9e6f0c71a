/*
 * Builds records with LinkRecords and reads them back at literal byte offsets, so a field that
 * moves, changes width or swaps byte order fails here. Most cases check the written fields first
 * and then that the tail of the record is still zero. The last case goes the other way and parses
 * a reply laid out by hand.
 */
#include "LinkRecords.h"
#include "records/LEDGlobalData.h"

#include <gtest/gtest.h>

namespace {

// Reads a 16-bit field with the low byte first. The casts matter where char is signed: 1920 is
// 0x0780, stored as 80 07, and an uncast 0x80 would count as -128.
int u16At(const QByteArray& record, int offset)
{
    return static_cast<quint8>(record.at(offset)) | static_cast<quint8>(record.at(offset + 1)) << 8;
}

// Bytes outside the listed fields stay zero.
int nonZeroBytesFrom(const QByteArray& record, int offset)
{
    // The offset must lie within the record, since the iterator starts there unchecked.
    return static_cast<int>(std::count_if(record.begin() + offset, record.end(), [](char c) { return c != 0; }));
}

} // namespace

TEST(LinkRecords, ConfiguratorCommandsCarryTheirFieldsAndNothingElse)
{
    const QByteArray size = LinkRecords::screenSize(1920, 3000);
    ASSERT_EQ(size.size(), 128);
    EXPECT_EQ(static_cast<quint8>(size[0]), 0x11);
    EXPECT_EQ(u16At(size, 1), 1920);
    EXPECT_EQ(u16At(size, 3), 3000) << "written in full, though the reader keeps 11 bits";
    EXPECT_EQ(nonZeroBytesFrom(size, 5), 0);

    // The code depends on the value being exactly 1: both 0 and 2 give 0x1D, while the value
    // itself is still written as passed.
    const struct {
        quint16 value;
        quint8 code;
    } power[] = {{1, 0x1C}, {0, 0x1D}, {2, 0x1D}};
    for (const auto& c : power) {
        const QByteArray record = LinkRecords::devicePower(c.value);
        EXPECT_EQ(static_cast<quint8>(record[0]), c.code) << c.value;
        EXPECT_EQ(u16At(record, 1), c.value);
    }

    const QByteArray mode = LinkRecords::playModeGeometry(2, QRect(10, 20, 640, 480));
    EXPECT_EQ(static_cast<quint8>(mode[0]), 0x1F);
    EXPECT_EQ((QList<int>{u16At(mode, 1), u16At(mode, 3), u16At(mode, 5), u16At(mode, 7), u16At(mode, 9)}),
              (QList<int>{2, 10, 20, 640, 480}));
    // Five 16-bit fields starting at byte 1 end at byte 10.
    EXPECT_EQ(nonZeroBytesFrom(mode, 11), 0);
}

TEST(LinkRecords, ScreenTestListsTheCountButOnlyFifteenRectangles)
{
    QList<QRect> views;
    // Each rectangle differs from the others in all four fields, so a repeated, skipped or swapped
    // one is noticed.
    for (int i = 0; i < 16; ++i)
        views.append(QRect(i + 1, 100 + i, 200 + i, 300 + i));
    const QByteArray record = LinkRecords::screenTest(7, views);
    ASSERT_EQ(record.size(), 128);
    EXPECT_EQ(u16At(record, 1), 7);
    EXPECT_EQ(u16At(record, 3), 16);
    for (int i = 0; i < 15; ++i) {
        const int at = 5 + 8 * i;
        EXPECT_EQ(QRect(u16At(record, at), u16At(record, at + 2), u16At(record, at + 4), u16At(record, at + 6)),
                  views.at(i));
    }
    // A rectangle takes 8 bytes, so the 16th would start at 5 + 8 * 15 = 125 and run past the 128
    // bytes.
    EXPECT_EQ(nonZeroBytesFrom(record, 125), 0) << "no room for a 16th";
}

TEST(LinkRecords, StartSettingsRecordFollowsTheDaemonsTable)
{
    LEDGlobalData settings;
    settings.AutoStart = true;
    settings.copyAct = true;
    // Ten characters longer than its field, to show where the text is cut.
    settings.copyPath = std::string(60, 'p');
    settings.OnTimeExit = true;
    settings.RestartTime = "01:02:03";
    settings.ExitTime = "23:59:59";
    settings.CrashAutoStart = true;
    const QByteArray record = LinkRecords::startSettings(settings);

    ASSERT_EQ(record.size(), 256);
    EXPECT_EQ(static_cast<quint8>(record[0]), 0x19);
    const struct {
        int offset;
        int value;
    } flags[] = {{1, 1}, {3, 0}, {5, 1}, {57, 0}, {59, 0}, {61, 1}, {213, 1}};
    for (const auto& f : flags)
        EXPECT_EQ(u16At(record, f.offset), f.value) << "offset " << f.offset;
    // The path fills bytes 7 to 56 and the next flag starts at 57, so a reader has to stop after
    // 50 bytes by itself.
    EXPECT_EQ(record.mid(7, 50), QByteArray(50, 'p')) << "cut to 50 without a zero";
    // The explicit length keeps the closing zero in the comparison.
    EXPECT_EQ(record.mid(63, 9), QByteArray("01:02:03\0", 9));
    EXPECT_EQ(record.mid(113, 11), QByteArray("2, 0, 0, 0\0", 11)) << "the default, as the settings hold it";
    EXPECT_EQ(record.mid(163, 8), QByteArray("23:59:59"));
    EXPECT_EQ(nonZeroBytesFrom(record, 215), 0);
}

TEST(LinkRecords, ShortDaemonAndCheckerRecords)
{
    const QByteArray heartbeat = LinkRecords::withValue(LinkRecords::kHeartbeat, 1, LinkRecords::kDaemonShortSize);
    EXPECT_EQ(heartbeat.size(), 128);
    EXPECT_EQ(heartbeat.left(3), QByteArray("\x17\x01\x00", 3));
    EXPECT_EQ(LinkRecords::checkerLanguage(0), QByteArray("\x12\x00\x00\x00", 4));
    EXPECT_EQ(LinkRecords::checkerLanguage(2), QByteArray("\x12\x02\x00\x00", 4));
}

TEST(LinkRecords, VersionReplyTakesFortyBytesWholeOrUpToAZero)
{
    QByteArray full(128, '\0');
    full[0] = static_cast<char>(0xAA);
    full.replace(1, 40, QByteArray(40, 'v'));
    // Byte 41 lies between the version, bytes 1 to 40, and the mode at 42; it must not show up in
    // either.
    full[41] = 'x'; // beyond the field
    full[42] = static_cast<char>(0xFF);
    const LinkRecords::VersionReply whole = LinkRecords::versionReply(full);
    EXPECT_EQ(whole.version, QString(40, QChar('v')));
    EXPECT_EQ(whole.workingMode, -1) << "a signed byte";

    QByteArray early = full;
    // The zero after "5.0" ends the text, so neither "zz" nor the remaining v's may follow it.
    early.replace(1, 6, QByteArray("5.0\0zz", 6));
    early[42] = 2;
    const LinkRecords::VersionReply cut = LinkRecords::versionReply(early);
    EXPECT_EQ(cut.version, "5.0");
    EXPECT_EQ(cut.workingMode, 2);
}
