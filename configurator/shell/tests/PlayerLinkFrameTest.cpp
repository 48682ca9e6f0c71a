/*
 * Checks how records from the player are decoded and how replies to it are laid out, on byte
 * arrays alone, with no socket or event loop. A record has a fixed size of kSize bytes: its code
 * in byte 0, its payload from byte 1, two-byte values low byte first. Tests start from a
 * zero-filled record, patch bytes in place and compare what PlayerLinkFrame reads from it.
 */
#include "PlayerLinkFrame.h"

#include <gtest/gtest.h>

namespace {

// Offsets count from the start of the record, so 1 is the first payload byte; bytes not named stay
// zero.
QByteArray frameWith(quint8 code, std::initializer_list<std::pair<int, quint8>> bytes)
{
    QByteArray frame(PlayerLinkFrame::kSize, '\0');
    frame[0] = static_cast<char>(code);
    for (const auto& [offset, byte] : bytes)
        frame[offset] = static_cast<char>(byte);
    return frame;
}

// Low byte first: 300 (0x012C) is stored as 0x2C, 0x01.
void putValue(QByteArray& frame, int offset, int value)
{
    frame[offset] = static_cast<char>(value & 0xFF);
    frame[offset + 1] = static_cast<char>(value >> 8);
}

} // namespace

TEST(PlayerLinkFrameTest, ValuesKeepTheirLowElevenBits)
{
    // The upper five bits are dropped: 0x0801 reads as 1, 0xFFFF as 2047.
    const struct {
        quint8 low, high;
        int expected;
    } cases[] = {{0x01, 0x08, 1}, {0xFF, 0x07, 2047}, {0xFF, 0xFF, 2047}, {0x05, 0x00, 5}, {0x00, 0x01, 256}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerLinkFrame::value(frameWith(0x13, {{1, c.low}, {2, c.high}}), 1), c.expected);
}

TEST(PlayerLinkFrameTest, PathsEndAtTheirFirstZeroOrAfterOneHundredBytes)
{
    QByteArray frame = frameWith(0x14, {});
    // The length 9 takes in the closing zero, and replacing as many bytes as are written keeps the
    // record's size.
    frame.replace(1, 9, "/tmp/a/b\0", 9);
    EXPECT_EQ(PlayerLinkFrame::path(frame, 1), "/tmp/a/b");
    frame.replace(1, 100, QByteArray(100, 'x'));
    // The x bytes fill 1 to 100 without a zero, so the length limit alone must keep this y out.
    frame[101] = 'y';
    EXPECT_EQ(PlayerLinkFrame::path(frame, 1), QString(100, 'x'));
}

TEST(PlayerLinkFrameTest, OnlyAbsolutePathsWithoutParentStepsAreAcceptable)
{
    EXPECT_TRUE(PlayerLinkFrame::isAcceptablePath("/home/u/project/screen.xml"));
    // Two dots inside a name are no parent step.
    EXPECT_TRUE(PlayerLinkFrame::isAcceptablePath("/home/u/a..b/x"));
    EXPECT_FALSE(PlayerLinkFrame::isAcceptablePath("project/screen.xml"));
    EXPECT_FALSE(PlayerLinkFrame::isAcceptablePath("/home/u/../root/x"));
    EXPECT_FALSE(PlayerLinkFrame::isAcceptablePath(""));
}

TEST(PlayerLinkFrameTest, ScreenRecordsAreReadUpToWhatTheRecordHolds)
{
    // Byte 1 counts the screens. Each takes 15 bytes: a name of 10, one byte, then two values, so
    // the second starts at 17.
    QByteArray frame = frameWith(0x18, {{1, 2}});
    frame.replace(2, 10, "Front\0\0\0\0\0", 10);
    frame[12] = 7;
    putValue(frame, 13, 0x0801);
    putValue(frame, 15, 300);
    // This name fills its field, leaving no closing zero.
    frame.replace(17, 10, "0123456789");
    const QList<ClusterScreenInfo> two = PlayerLinkFrame::screens(frame);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], (ClusterScreenInfo{"Front", 7, 1, 300}));
    EXPECT_EQ(two[1].name, "0123456789");

    // 200 screens would need 3000 bytes, far more than a record holds.
    frame[1] = static_cast<char>(200);
    EXPECT_EQ(PlayerLinkFrame::screens(frame).size(), PlayerLinkFrame::kMaxScreens);
}

TEST(PlayerLinkFrameTest, TestRectanglesAreReadUpToWhatTheRecordHolds)
{
    QByteArray frame = frameWith(0x20, {});
    // The kind is at 1, the count at 3, and rectangles of four values follow from 5.
    putValue(frame, 1, 4);
    putValue(frame, 3, 1);
    putValue(frame, 5, 10);
    putValue(frame, 7, 20);
    putValue(frame, 9, 640);
    putValue(frame, 11, 480);
    EXPECT_EQ(PlayerLinkFrame::testRects(frame), QList<QRect>{QRect(10, 20, 640, 480)});
    putValue(frame, 3, 40);
    EXPECT_EQ(PlayerLinkFrame::testRects(frame).size(), PlayerLinkFrame::kMaxTestRects);
}

TEST(PlayerLinkFrameTest, RepliesCarryTheirCodeAndTheWorkingMode)
{
    const QByteArray mode = PlayerLinkFrame::workingModeReply(13);
    ASSERT_EQ(mode.size(), 128);
    EXPECT_EQ(static_cast<quint8>(mode[0]), 0xA0);
    EXPECT_EQ(mode[1], 13);
    EXPECT_EQ(mode.mid(2), QByteArray(126, '\0'));

    const QByteArray version = PlayerLinkFrame::versionReply(2);
    ASSERT_EQ(version.size(), 128);
    EXPECT_EQ(static_cast<quint8>(version[0]), 0xAA);
    EXPECT_EQ(version.mid(1, 9), "5.01.10T1");
    // Bytes 10 to 41 stay zero, which puts the working mode at 42.
    EXPECT_EQ(version.mid(10, 32), QByteArray(32, '\0'));
    EXPECT_EQ(version[42], 2);
    EXPECT_EQ(version.mid(43), QByteArray(85, '\0'));

    const QByteArray finished = PlayerLinkFrame::testFinished();
    EXPECT_EQ(finished.left(2), QByteArray("\x20\xFF", 2));
    EXPECT_EQ(finished.mid(2), QByteArray(126, '\0'));
}
