/*
 * Checks how MediaCrate turns card replies into its card list, its current record and its signals.
 * CardBlockReply writes a card block into a reply, put() alters single bytes, and Searching hands
 * the bytes to the crate as received data. Replies take different paths: one describes a single
 * card, one is copied to the cards counted earlier, and a W1 package is matched by identifier. The
 * closing tests call the analysis, colour and matching methods directly on records built in place.
 */
#include "MediaCrate.h"

#include "BoxReplies.h"
#include "WorkingMode.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

// A card reply whose card block sits at blockAt: card command 2, MAC text mac
// (at block bytes 6 to 11, or 2 to 7 for a W1 package, sub-code 5), version 1.2.3,
// scan size 64 x 32, brightness 16, RGB sequence 3, a fourth colour at position 1,
// and for a W1 package the FPGA version 0x0102 and the 16-character identifier id.
struct CardBlockReply {
    CardBlockReply(uint8_t subCode, int blockAt, const char* mac, const char* id = "W1-CARD-00000001")
        : bytes(cardReply(subCode, 300))
        , blockAt(blockAt)
    {
        put(offsetof(UnitBoxPara, cmd), 2);
        const bool w1 = subCode == 5;
        // Copies the text without its closing zero, and the tests read six bytes back, so mac
        // needs six characters.
        std::memcpy(&bytes[size_t(blockAt + (w1 ? 2 : 6))], mac, std::strlen(mac));
        if (w1) {
            // Copies 16 bytes whatever the text's length, so id must hold at least that many
            // characters.
            std::memcpy(&bytes[size_t(blockAt + 131)], id, 16);
            put(0, 0x02);
            put(1, 0x01);
        }
        put(19, 1);
        put(20, 2);
        put(21, 3);
        put(offsetof(UnitBoxPara, boxScanWidth), 64);
        put(offsetof(UnitBoxPara, boxScanHeight), 32);
        put(offsetof(UnitBoxPara, screen_brightness), 16);
        put(offsetof(UnitBoxPara, chipType), 0x31);
        put(offsetof(UnitBoxPara, screen_have_four_color), 5);
    }
    // Offsets count from the start of the card block, not of the reply, and blockAt plus offset
    // must stay inside the reply.
    void put(size_t offset, uint8_t value) { bytes[size_t(blockAt) + offset] = value; }

    std::vector<uint8_t> bytes;
    int blockAt;
};

// Needs an existing list: getUniboxList() is still null while no card reply has been accepted.
UnitBoxPara* cardAt(MediaCrate& crate, int i)
{
    return crate.getUniboxList()->at(i);
}

} // namespace

// The box holds 200, 201 and 202 before the first reply comes. The first listed card takes these
// in place of its own red value of 90, while the current record keeps 90. The second card is
// listed with 0 and does not replace the current record.
TEST(MediaCrateCards, AFirstCardIsListedAndCurrentAndTakesTheFirstBoxsColourTemperatures)
{
    Searching search;
    auto* box = new SendCardInfo;
    box->color_r_temp = 200;
    box->color_g_temp = 201;
    box->color_b_temp = 202;
    search.crate.setSendCardList(new QList<SendCardInfo*>{box});
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundRecvCard);
    CardBlockReply first(2, 7, "MAC-01");
    first.put(offsetof(UnitBoxPara, mRedCali), 90);

    search.receive(first.bytes, kOverTcp);
    search.receive(CardBlockReply(2, 7, "MAC-02").bytes, kOverTcp);

    ASSERT_EQ(search.crate.getUniboxList()->size(), 2);
    const UnitBoxPara& card = *cardAt(search.crate, 0);
    EXPECT_EQ(int(card.mSendNum), 3);
    EXPECT_EQ(int(card.boxNum), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.cardMac), 6), "MAC-01");
    EXPECT_EQ(card.version[2], 3);
    EXPECT_EQ(int(card.mDataType), 0x55AA);
    EXPECT_EQ(card.screen_pixel_type, 0xAA);
    EXPECT_EQ(card.mRedCali, 200);
    EXPECT_EQ(card.mBlueCali, 202);
    EXPECT_EQ(search.crate.getCurrentUnitboxPara()->mRedCali, 90) << "the current record keeps the card's own";
    EXPECT_EQ(cardAt(search.crate, 1)->mRedCali, 0) << "only the first card takes the box's";
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
}

// The refill shows in version byte 2 going from 3 to 9. The reply with command 3 names a new MAC,
// so it would show up as a second card if it were taken.
TEST(MediaCrateCards, AKnownCardIsRefilledWithoutASignalAndOtherCommandsAreIgnored)
{
    Searching search;
    search.receive(CardBlockReply(2, 7, "MAC-01").bytes, kOverTcp);
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundRecvCard);

    CardBlockReply again(2, 7, "MAC-01");
    again.put(21, 9);
    search.receive(again.bytes, kOverTcp);
    CardBlockReply notACard(2, 7, "MAC-02");
    notACard.put(offsetof(UnitBoxPara, cmd), 3);
    search.receive(notACard.bytes, kOverTcp);

    ASSERT_EQ(search.crate.getUniboxList()->size(), 1);
    EXPECT_EQ(cardAt(search.crate, 0)->version[2], 9);
    EXPECT_TRUE(found.isEmpty());
}

TEST(MediaCrateCards, OneCardsDataIsCopiedToEveryCountedCard)
{
    for (uint8_t subCode : {6, 7}) {
        SCOPED_TRACE(subCode);
        Searching search;
        search.receive(countReply({{0, 2}, {5, 3}}), kOverTcp);
        QSignalSpy found(&search.crate, &MediaCrate::signalFoundRecvCard);

        search.receive(CardBlockReply(subCode, 8, "MAC-01").bytes, kOverTcp);

        const QList<UnitBoxPara*>& cards = *search.crate.getUniboxList();
        ASSERT_EQ(cards.size(), 5);
        // The counts give port 0 two cards and port 5 three, listed port by port with card numbers
        // starting at 0 on each; a reply for a single card numbers the first one 1.
        const std::pair<int, int> portAndCard[] = {{0, 0}, {0, 1}, {5, 0}, {5, 1}, {5, 2}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(int(cards.at(i)->mPortNum), portAndCard[i].first);
            EXPECT_EQ(int(cards.at(i)->boxNum), portAndCard[i].second);
            EXPECT_EQ(int(cards.at(i)->mSendNum), 3);
            EXPECT_EQ(cards.at(i)->version[2], 3);
        }
        ASSERT_EQ(found.size(), 5);
        EXPECT_EQ(found.at(4).at(0).toInt(), 5);
        EXPECT_EQ(int(search.crate.getCurrentUnitboxPara()->boxNum), 1) << "the current record is the answering card";
        EXPECT_EQ(search.crate.getCurrentUnitboxPara()->version[2], 3);
    }
}

// An ignored reply does not even create the list. The accepted one creates it but has no counted
// cards to copy to, so it fills only the current record.
TEST(MediaCrateCards, CopiedCardsNeedTheCardCommandAndACountList)
{
    Searching search;
    CardBlockReply notACard(6, 8, "MAC-01");
    notACard.put(offsetof(UnitBoxPara, cmd), 0);
    search.receive(notACard.bytes, kOverTcp);
    EXPECT_EQ(search.crate.getUniboxList(), nullptr);

    search.receive(CardBlockReply(6, 8, "MAC-01").bytes, kOverTcp);
    ASSERT_NE(search.crate.getUniboxList(), nullptr);
    EXPECT_TRUE(search.crate.getUniboxList()->isEmpty()) << "nothing counted, nothing copied";
    EXPECT_EQ(search.crate.getCurrentUnitboxPara()->version[2], 3);
}

// W1 cards are told apart by their 16-character identifier, not by MAC: the second reply differs
// in MAC only and is dropped. Two boxes are received first so that the flow has a next one to move
// to, which shows as box index 1 and an active timer marked with the second host.
TEST(MediaCrateCards, AW1PackageListsItsCardOnceAndMovesTheFlowOn)
{
    Searching search(WorkingPlayerBoxW1);
    search.receive(boxReply(20).bytes, hostOf(20));
    search.receive(boxReply(21).bytes, hostOf(21));
    QSignalSpy found(&search.crate, &MediaCrate::signalFoundSendCard);

    search.receive(CardBlockReply(5, 8, "MAC-01").bytes, kOverTcp);
    search.receive(CardBlockReply(5, 8, "MAC-02").bytes, kOverTcp);

    ASSERT_EQ(search.crate.getUniboxList()->size(), 1) << "the same identifier again is dropped";
    const UnitBoxPara& card = *cardAt(search.crate, 0);
    EXPECT_EQ(MediaCrate::w1Identifier(card), QStringLiteral("W1-CARD-00000001"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.cardMac), 6), "MAC-01");
    EXPECT_EQ(int(card.screen_brightness), 16) << "W1 cards keep their brightness";
    EXPECT_EQ(search.crate.getFpgaVersion(), 0x0102);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).at(0).toInt(), 2);
    EXPECT_EQ(search.crate.boxIndexW1(), 1);
    bool secondBoxTimer = false;
    for (QTimer* timer : search.crate.findChildren<QTimer*>())
        secondBoxTimer = secondBoxTimer || (timer->isActive() && timer->property("timer") == hostOf(21));
    EXPECT_TRUE(secondBoxTimer) << "the flow connects to the next box";
}

// The card counts down from full brightness, with the larger of width and height as its range. The
// result is (range - count) * 255 / range, rounded down: 32 x 64 with 16 gives 48 * 255 / 64 =
// 191, and 3 x 1 with 1 gives 170. A range of 0 yields 0.
TEST(MediaCrateCards, BrightnessIsTurnedFromTheCardsCountToAByteScale)
{
    ensureCoreApplication();
    MediaCrate crate;
    const struct {
        uint16_t width, height, fromCard, expected;
    } cases[] = {
        {64, 32, 0, 255}, {64, 32, 64, 0}, {32, 64, 16, 191}, {0, 0, 5, 0},
        {64, 32, 100, 0}, // past the scan size: off, not wrapped round
        {3, 1, 1, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.fromCard);
        // The block is a record read as raw bytes, which works because the fields used here sit at
        // the same offsets in both.
        UnitBoxPara block{};
        block.boxScanWidth = c.width;
        block.boxScanHeight = c.height;
        block.screen_brightness = c.fromCard;
        UnitBoxPara card{};
        crate.analysisPara(&card, reinterpret_cast<const unsigned char*>(&block));
        EXPECT_EQ(int(card.screen_brightness), c.expected);
    }
}

// The high half of chipType picks the order and the low half is ignored, as 0x5F shows; sequence 9
// gives the same order as 0. The fourth colour values 3, 5 and 7 give it position 0, 1 and 2, and
// 0 leaves it at 3.
TEST(MediaCrateCards, ColourPositionsFollowTheSequenceAndTheFourthColour)
{
    ensureCoreApplication();
    MediaCrate crate;
    const struct {
        uint8_t chipType, fourColor;
        int32_t positions[4];
    } cases[] = {
        {0x00, 3, {2, 1, 0, 0}}, {0x10, 5, {2, 0, 1, 1}}, {0x20, 7, {1, 2, 0, 2}}, {0x30, 0, {0, 2, 1, 3}},
        {0x40, 0, {0, 1, 2, 3}}, {0x5F, 0, {1, 0, 2, 3}}, {0x90, 0, {2, 1, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.chipType));
        UnitBoxPara card{};
        card.chipType = c.chipType;
        card.screen_have_four_color = c.fourColor;
        crate.setColorDataFromParas(&card);
        EXPECT_EQ(int(card.mRGBSequence), c.chipType >> 4);
        const int32_t got[4] = {card.DisplayColor1, card.DisplayColor2, card.DisplayColor3, card.DisplayColor4};
        EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(c.positions)));
        const Step4ColorData colors = crate.getStep4ColorData();
        EXPECT_TRUE(std::equal(std::begin(colors.color), std::end(colors.color), std::begin(c.positions)));
    }
    crate.setColorDataFromParas(nullptr);
}

TEST(MediaCrateCards, ModuleSizeFallsBackWhenNegativeAndCardsMatchByAllSixMacBytes)
{
    ensureCoreApplication();
    MediaCrate crate;
    UnitBoxPara block{};
    block.boxModuleHeight = 7;
    UnitBoxPara card{};
    // The width is negative in the card before the call, and the call has to leave 32 by 16
    // instead.
    card.moduleWidth = -1;
    crate.analysisPara(&card, reinterpret_cast<const unsigned char*>(&block));
    EXPECT_EQ(int(card.moduleWidth), 32);
    EXPECT_EQ(int(card.moduleHeight), 16);
    crate.analysisPara(nullptr, reinterpret_cast<const unsigned char*>(&block));
    crate.analysisPara(&card, nullptr);

    UnitBoxPara a{}, b{};
    // The zero in the middle tells a comparison of six bytes from a text comparison, which would
    // stop after AB and find AB\0QQQ equal too.
    std::memcpy(a.cardMac, "AB\0XYZ", 6);
    std::memcpy(b.cardMac, "ABCDEF", 6);
    const QList<UnitBoxPara*> list{&a, &b};
    // matchCard looks for the MAC at block bytes 6 to 11, so six filler bytes come first.
    unsigned char blockBytes[12] = {0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F'};
    EXPECT_EQ(MediaCrate::matchCard(list, blockBytes), 1);
    std::memcpy(blockBytes + 6, "AB\0QQQ", 6);
    EXPECT_EQ(MediaCrate::matchCard(list, blockBytes), -1) << "the bytes after a zero count too";
    std::memcpy(blockBytes + 6, "AB\0XYZ", 6);
    EXPECT_EQ(MediaCrate::matchCard(list, blockBytes), 0);
    EXPECT_EQ(MediaCrate::matchCard(list, nullptr), -1);
    EXPECT_EQ(MediaCrate::matchCard({}, blockBytes), -1);
}
