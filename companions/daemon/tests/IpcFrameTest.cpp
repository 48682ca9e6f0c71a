/*
 * Checks how the player's records are read into settings and which bytes a frame for the player
 * holds. The records come from PlayerRecords, so its builders and the reader in IpcFrame must
 * agree on the offsets.
 */
#include "IpcFrame.h"
#include "PlayerRecords.h"

#include <gtest/gtest.h>

TEST(IpcFrame, FlagsCountTheLowElevenBitsAndTextsEndAtZeroOrFieldEnd)
{
    QByteArray record = PlayerRecords::allStartSettings({});
    PlayerRecords::putValue(record, 1, 0x0801);           // AutoStart: low bits 1
    // 257 fits into eleven bits and so stays 257; being other than 1, it reads as off.
    PlayerRecords::putValue(record, 3, 0x0101);           // USBPlay: 257
    PlayerRecords::putText(record, 63, QByteArray(50, '1')); // RestartTime fills its field
    // The length 6 takes in the literal's closing zero, so the junk lies behind the end of the
    // text.
    PlayerRecords::putText(record, 113, QByteArray("10:00", 6) + "junk");
    PlayerRecords::putText(record, 163, "22:00:00");
    PlayerRecords::putValue(record, 213, 1);

    const StartSettings settings = IpcFrame::readAllStartSettings(record);
    EXPECT_TRUE(settings.AutoStart);
    EXPECT_FALSE(settings.USBPlay);
    EXPECT_FALSE(settings.RestartTime.isValid());
    EXPECT_EQ(settings.StartTime, QTime(10, 0));
    EXPECT_EQ(settings.ExitTime, QTime(22, 0));
    EXPECT_TRUE(settings.CrashAutoStart);
}

TEST(IpcFrame, OneSettingTextIsFourBytesForTheBackupKeysOnly)
{
    const IpcFrame::OneSetting backup = IpcFrame::readOneSetting(PlayerRecords::oneSetting(13, 1, "123456"));
    EXPECT_EQ(backup.text, QStringLiteral("1234"));
    const IpcFrame::OneSetting start = IpcFrame::readOneSetting(PlayerRecords::oneSetting(15, 1, "07:00:00"));
    EXPECT_EQ(start.key, 15);
    EXPECT_EQ(start.on, 1);
    EXPECT_EQ(start.text, QStringLiteral("07:00:00"));
}

TEST(IpcFrame, PlayerFrameIsCodeValueAndZeros)
{
    const QByteArray frame = IpcFrame::playerFrame(IpcFrame::kDaemonQuits);
    // Three bytes and 125 zeros make a frame of 128.
    EXPECT_EQ(frame, QByteArray::fromHex("100300") + QByteArray(125, '\0'));
}
