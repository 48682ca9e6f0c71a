/*
 * Checks the numbers a manager derives for cards and the screen: frame counts, channel offsets,
 * address heights, the print area, the colour order code and a timing bound. Most tests fill a
 * UnitBoxPara, call one calculation and read the fields it wrote back into the same record. Others
 * go through state held by the manager, namely its card list, its position lists and its current
 * record, so these have to be filled before the calculation runs.
 */
#include "MediaCrate.h"

#include "BoxPhonyTypeTable.h"
#include "RecordingLink.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Starts from a zeroed record, so phony type and start position are 0 unless a test sets them.
// Module height 15 with type 0 is a combination whose address height comes from the default table.
UnitBoxPara card(int width, int height)
{
    UnitBoxPara r{};
    r.boxWidth = uint16_t(width);
    r.boxHeight = uint16_t(height);
    r.boxModuleHeight = 15;
    r.screen_output_mode = 1;
    return r;
}

UnitBoxPara* placedCard(int x, int y, int width, int height)
{
    auto* r = new UnitBoxPara(card(width, height));
    r->boxStartX = uint16_t(x);
    r->boxStartY = uint16_t(y);
    return r;
}

} // namespace

TEST(MediaCrateGeometry, DerivedFieldsOfACard)
{
    MediaCrate crate;
    // Taken from the table instead of being written out, so the expectations follow the table if
    // its entry changes.
    const int lineHeight48 = BoxPhonyTypeTable::getDefaultBoxAddrHeight(48);

    UnitBoxPara wide = card(368, 16);
    crate.calculateOffset(&wide, 0);
    EXPECT_EQ(int64_t(wide.boxFrameCount), 15);

    UnitBoxPara square = card(100, 100);
    square.screen_output_mode = 0;
    crate.calculateOffset(&square, 2);
    EXPECT_EQ(int64_t(square.boxFrameCount), 27);
    // The record went in with output mode 0; the calculation replaces it with 1.
    EXPECT_EQ(square.screen_output_mode, 1);

    UnitBoxPara low = card(64, 1); // boxHeight / H × M = 0
    crate.calculateOffset(&low, 0);
    // With the product at 0 the offset comes out as 31, not as 0 or a negative number.
    EXPECT_EQ(low.boxChannelOffset, 31);
    // This offset is card width times address height, so the card height of 1 has no part in it.
    EXPECT_EQ(int64_t(low.boxAddrChannelOffset), int64_t(64) * lineHeight48);
}

TEST(MediaCrateGeometry, AddressHeightFollowsTypeModuleAndBrokenLines)
{
    MediaCrate crate;
    const int lineHeight48 = BoxPhonyTypeTable::getDefaultBoxAddrHeight(48);
    struct Case {
        uint8_t phonyType;
        uint8_t moduleHeight;
        int brokenLines;
        int height;
    };
    // Type 255 multiplies the table height by the two broken lines, while type 0 ignores them as
    // long as a module height is set. Without a module height the broken lines become the height
    // themselves: 7 stays 7, but 0 and 40 are replaced by 4.
    const Case cases[] = {
        {255, 15, 2, 2 * lineHeight48},
        {0, 15, 2, lineHeight48},
        {0, 0, 0, 4},
        {0, 0, 40, 4},
        {0, 0, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenLines);
        // Has to precede the calculation, which reads the count from the manager and not from the
        // record.
        crate.setBrokeLineCount(c.brokenLines);
        UnitBoxPara r = card(64, 32);
        r.boxPhonyType = c.phonyType;
        r.boxModuleHeight = c.moduleHeight;
        crate.calculateBoxAddrHeight(&r);
        EXPECT_EQ(int64_t(r.mBoxScanAddHedght), c.height);
    }
}

TEST(MediaCrateGeometry, PrintAreaIsCappedAndKeepsItsOrigin)
{
    MediaCrate crate;
    crate.setScreenPrintX(7);
    crate.setScreenPrintY(9);
    crate.updateCalculateScreenPosition(); // no list: nothing changes
    EXPECT_EQ(crate.getScreenPrintWidth(), 256);
    EXPECT_EQ(crate.getScreenPrintHeight(), 128);

    *crate.unitBoxList() << placedCard(0, 0, 512, 64) << placedCard(600, 100, 512, 64);
    crate.calculateScreenPosition(nullptr);

    // The second card ends at 600 + 512 = 1112, which is cut to 1024. The height is 100 + 64 = 164
    // and stays below its limit.
    EXPECT_EQ(crate.getScreenPrintWidth(), 1024);
    EXPECT_EQ(crate.getScreenPrintHeight(), 164);
    EXPECT_EQ(crate.getScreenPrintX(), 7);
    EXPECT_EQ(crate.getScreenPrintY(), 9);
}

TEST(MediaCrateGeometry, PositionListsCollectUntilCleared)
{
    MediaCrate crate;
    RecordingLink link;
    crate.setupCommunicationInterface(&link);
    RecvCardPosInoListInSend entry;
    entry.sendNum = 1;
    crate.addUnitBoxInfoList({entry});
    entry.sendNum = 2;
    crate.addUnitBoxInfoList({entry});
    ASSERT_EQ(crate.getRecvCardPosInoListInSend()->size(), 2);
    EXPECT_EQ(crate.getRecvCardPosInoListInSend()->at(1).sendNum, 2);

    crate.clearUnitBoxInfoList();
    EXPECT_TRUE(crate.getRecvCardPosInoListInSend()->isEmpty());
    // Two additions and one clearing leave a single start position on the link.
    EXPECT_EQ(link.startPositions, QList<int>{0});
}

TEST(MediaCrateGeometry, ColourOrderCode)
{
    MediaCrate crate;
    EXPECT_EQ(crate.getRGB(), 0); // 2, 1, 0 from construction
    struct Case {
        Step4ColorData colours;
        int code;
    };
    // The first three colours form the code, and the fourth is 3 in all rows. 2, 2, 2 is no valid
    // order and gives 0, the same code as 2, 1, 0.
    const Case cases[] = {{{{0, 2, 1, 3}}, 3}, {{{1, 0, 2, 3}}, 5}, {{{2, 2, 2, 3}}, 0}};
    for (const Case& c : cases) {
        UnitBoxPara r{};
        r.DisplayColor1 = c.colours.color[0];
        r.DisplayColor2 = c.colours.color[1];
        r.DisplayColor3 = c.colours.color[2];
        r.DisplayColor4 = c.colours.color[3];
        crate.setCurrentUnitboxPara(&r, {});
        EXPECT_EQ(crate.getRGB(), c.code);
    }
}

TEST(MediaCrateGeometry, TimingBoundFallsBackToTheFirstValue)
{
    // The first argument is a lower limit: a derived bound replaces it only when larger, and
    // inputs that give no usable clock leave it as the result.
    MediaCrate crate;
    // o is far below a1.
    EXPECT_EQ(crate.calu_max_para(60000, 1, 0, 7, 0, 1, 0), 60000u);
    // a3 + 5 wraps to 0; a3 so large the clock is 0.
    EXPECT_EQ(crate.calu_max_para(100, 1, 0xFFFFFFFBu, 7, 0, 1, 0), 100u);
    EXPECT_EQ(crate.calu_max_para(100, 1, 0xF0000000u, 7, 0, 1, 0), 100u);
    // A bound above a1 is taken.
    EXPECT_GT(crate.calu_max_para(0, 64, 0, 7, 0, 1, 0), 0u);
}

TEST(MediaCrateGeometry, PlacesReachTheMatchingCardAndTheCurrentRecord)
{
    struct Case {
        int workingMode;
        QString selected;
        const char* cardId;
        bool placed;
    };
    // Mode 2 places the card without a selection. Mode 13 also wants the card's identifier to
    // equal the selected one, and two empty identifiers don't count as equal.
    const Case cases[] = {
        {2, {}, "AAAAAAAAAAAAAAAA", true},
        {13, QStringLiteral("AAAAAAAAAAAAAAAA"), "AAAAAAAAAAAAAAAA", true},
        {13, QStringLiteral("BBBBBBBBBBBBBBBB"), "AAAAAAAAAAAAAAAA", false},
        // No W1 card selected: a card without an identifier is not the selected one.
        {13, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workingMode << " " << c.selected.toStdString() << "/" << c.cardId);
        MediaCrate crate;
        crate.setCurrWorkingMode(c.workingMode);
        crate.setCurrRecvMacW1(c.selected);
        auto* r = placedCard(0, 0, 8, 8);
        // Copies the letters without a terminator; whatever follows them in the field is zero from
        // card().
        std::memcpy(r->cpuidStr, c.cardId, std::strlen(c.cardId));
        // These three numbers are the key: they must equal the entry's sendNum and portNum and the
        // place's num.
        r->mSendNum = 1;
        r->mPortNum = 2;
        r->boxNum = 3;
        *crate.unitBoxList() << r;
        RecvCardPosInoListInSend other;
        RecvCardPosInoListInSend entry;
        entry.sendNum = 1;
        entry.portNum = 2;
        RecvCardPosInfo place;
        place.num = 3;
        place.startX = 40;
        place.startY = 50;
        place.width = 60;
        place.height = 70;
        entry.recvCardList = {place};
        // The entry without cards comes first, so the search has to go on past it.
        crate.addUnitBoxInfoList({other, entry});

        crate.SetSizeToUnitBoxList();

        EXPECT_EQ(int64_t(r->boxStartX), c.placed ? 40 : 0);
        EXPECT_EQ(int64_t(r->boxHeight), c.placed ? 70 : 8);
        // A match is also written to the current record, whose width otherwise stays 0.
        EXPECT_EQ(int64_t(crate.getCurrentUnitboxPara()->boxWidth), c.placed ? 60 : 0);
    }
}

TEST(MediaCrateGeometry, FreshRecordDefaults)
{
    MediaCrate crate;
    UnitBoxPara* r = crate.getCurrentUnitboxPara();
    r->boxWidth = 77;
    // Resets the record in place, so r remains valid, and leaves the width alone: 77 survives.
    crate.initUnitBoxPara();
    EXPECT_EQ(r->refreshValue, 1);
    EXPECT_EQ(r->chipType, 64);
    EXPECT_EQ(int(r->mHueIndex), 5);
    EXPECT_EQ(int(r->mDataType), 0x55AA);
    EXPECT_EQ(int(r->boxWidth), 77);
    EXPECT_TRUE(crate.getShurtDownState());
}

TEST(MediaCrateGeometry, NoAddressHeightKeepsTheSizeDerivedFields)
{
    MediaCrate crate;
    // Makes the address height 0 for the custom scan type used below. The three fields that depend
    // on it must then keep their old values 7, 9 and 11.
    crate.getUnitBoxPapr()->blockHeight = 0;
    UnitBoxPara r = card(368, 16);
    r.boxPhonyType = 254; // custom scan: its line height is the scan-point block's
    r.boxChannelOffset = 7;
    r.boxScanWidth = 9;
    r.boxAddrChannelOffset = 11;
    crate.calculateOffset(&r, 0);
    EXPECT_EQ(r.boxChannelOffset, 7);
    EXPECT_EQ(int(r.boxScanWidth), 9);
    EXPECT_EQ(int64_t(r.boxAddrChannelOffset), 11);
    // The frame count doesn't need the address height, so it is still worked out, with the same 15
    // as for a 368 by 16 card of the ordinary type.
    EXPECT_EQ(int(r.boxFrameCount), 15);
}
