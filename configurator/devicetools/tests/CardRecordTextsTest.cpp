/*
 * Checks how card data is turned into version texts and into the shorter refresh record. The
 * refresh tests write to the card info by byte offset, and the first also reads the result back as
 * raw bytes, so moving a field in either structure breaks them even if the copying code is right.
 */
#include "CardRefreshRecord.h"
#include "LocalMulFuncCardInfo.h"
#include "MulFuncCardTexts.h"
#include "SendCardInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

uchar* cardBytes(LocalMulFuncCardInfo& card)
{
    return reinterpret_cast<uchar*>(&card.info);
}

TEST(CardRecordTexts, VersionsAreDecimalPartsJoinedByDots)
{
    LocalMulFuncCardInfo card;
    // The 10 shows that a part is printed as a decimal number, not as a single digit or in
    // hexadecimal.
    const uchar version[3] = {1, 2, 10};
    std::memcpy(card.info.version, version, 3);
    EXPECT_EQ(MulFuncCardTexts::cardVersion(card), "1.2.10");
    SendCardInfo sendCard;
    sendCard.main_version = 4;
    sendCard.hardware_version = 0;
    sendCard.firmware_version = 12;
    EXPECT_EQ(MulFuncCardTexts::sendCardVersion(sendCard), "4.0.12");
}

TEST(CardRefreshRecordTest, CopiesStatesClockEnableByteAndTasks)
{
    LocalMulFuncCardInfo card;
    uchar* bytes = cardBytes(card);
    bytes[12] = 0x45;
    for (int i = 0; i < 7; ++i)
        bytes[418 + i] = uchar(i + 1);
    bytes[86] = 9;
    bytes[87] = 2;
    // Two tasks of 33 bytes fill bytes 88 to 153, so the marker lands on byte 154, where a third
    // would begin. In the record the tasks start at byte 12, and byte 78 has to stay 0.
    for (int i = 0; i < 2 * 33; ++i)
        bytes[88 + i] = uchar(i + 1);
    bytes[88 + 2 * 33] = 0xEE; // a third task beyond the count

    const MulFuncCardRefreshTimeData record = cardRefreshRecord(card);
    const auto* out = reinterpret_cast<const uchar*>(&record);
    EXPECT_EQ(out[0], 0x45);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out + 1), 7).toHex(), "01020304050607");
    EXPECT_EQ(out[8], 0);
    EXPECT_EQ(out[9], 0);
    EXPECT_EQ(out[10], 9);
    EXPECT_EQ(out[11], 2);
    EXPECT_EQ(0, std::memcmp(out + 12, bytes + 88, 2 * 33));
    EXPECT_EQ(out[12 + 2 * 33], 0) << "only the counted tasks";
}

TEST(CardRefreshRecordTest, AStoredCountAboveTenGivesTenTasks)
{
    LocalMulFuncCardInfo card;
    // Byte 87 is the stored task count. Both the count field and the list made from it must stop
    // at 10.
    cardBytes(card)[87] = 12;
    const MulFuncCardRefreshTimeData record = cardRefreshRecord(card);
    EXPECT_EQ(record.taskCount, 10);
    EXPECT_EQ(record.taskList().size(), 10);
}

} // namespace
