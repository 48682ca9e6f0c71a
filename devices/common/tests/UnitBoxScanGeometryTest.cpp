/*
 * Checks the scan geometry worked out for a box and the corner tables that list where cards lie.
 * The geometry tests fill a zeroed record, run a calculation on it with a main record and a count
 * of broken lines, and read the results from that same record. What the record held beforehand
 * matters, because mode 1 and a scan width of zero both fall back on it. The table tests rebuild
 * UnitBoxPositionTables from lists of cards, and one of them reuses the same object to show that a
 * refused list leaves the earlier tables standing.
 */
#include "BoxPhonyTypeTable.h"
#include "ConnectionCards.h"
#include "UnitBoxPositionTables.h"
#include "UnitBoxScanGeometry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace UnitBoxScanGeometry;

// Fields that are not given start at 0, so a non-zero value found later comes from the calculation
// or from the test itself.
UnitBoxPara record(int type, int moduleHeight, int width, int height, int outputs)
{
    UnitBoxPara r;
    std::memset(&r, 0, sizeof r);
    r.boxPhonyType = uint8_t(type);
    r.boxModuleHeight = uint8_t(moduleHeight);
    r.boxWidth = uint16_t(width);
    r.boxHeight = uint16_t(height);
    r.screen_output_mode = uint8_t(outputs);
    return r;
}

scanPoint_para mainRecord(int blockHeight)
{
    scanPoint_para main = defaultScanPointPara();
    main.blockHeight = uint8_t(blockHeight);
    return main;
}

TEST(UnitBoxScanGeometry, CustomScanTableOfSixteenRows)
{
    UnitBoxPara r = record(254, 15, 128, 64, 1);
    // Worked through: 128 x 16 rows / 1 output = 2048; 64 / 16 rows - 1 = 3; the module's sixteen
    // lines go once into 16 rows, so the scan width is 1 x 128; and 128 x 64 x 4 = 32768 bytes
    // need 23 pieces of 1472 bytes, stored as 22.
    calculateOffset(r, 0, mainRecord(16), 1);
    // The unary plus compares a copy, since gtest would bind a reference to a packed field that
    // may be misaligned.
    EXPECT_EQ(+r.mBoxScanAddHedght, 16);
    EXPECT_EQ(+r.boxAddrChannelOffset, 2048u);
    EXPECT_EQ(+r.boxChannelOffset, 3);
    EXPECT_EQ(+r.boxScanWidth, 128);
    EXPECT_EQ(+r.boxScanHeight, 128);
    EXPECT_EQ(+r.boxFrameCount, 22);
}

// A custom scan table whose main record has fewer address rows than the module
// has scan lines gives no scan width: the record keeps the geometry it holds, and
// only a box that holds none, and is not empty, may not be sent.
TEST(UnitBoxScanGeometry, AScanWidthOfZeroKeepsTheGeometryTheRecordHolds)
{
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        UnitBoxPara r = record(254, 15, 128, 128, 1);
        r.boxScanWidth = r.boxScanHeight = 128;
        r.boxAddrChannelOffset = 4096;
        r.boxChannelOffset = 3;
        // 8 address rows / 16 module lines is 0 in whole numbers, so the values set above must
        // survive. The frame count is renewed all the same: 128 x 128 x 4 = 65536 bytes make 45
        // pieces, stored as 44.
        calculateOffset(r, mode, mainRecord(8), 1);
        EXPECT_EQ(+r.boxScanWidth, 128);
        EXPECT_EQ(+r.boxScanHeight, 128);
        EXPECT_EQ(+r.boxAddrChannelOffset, 4096u);
        EXPECT_EQ(+r.boxChannelOffset, 3);
        EXPECT_EQ(+r.boxFrameCount, 44);
        EXPECT_TRUE(refusalToSend(r).isEmpty());
    }
    // This record holds no scan width from before, so the same input leaves it at 0 and the box is
    // refused.
    UnitBoxPara none = record(254, 15, 128, 128, 1);
    calculateOffset(none, 2, mainRecord(8), 1);
    EXPECT_EQ(+none.boxScanWidth, 0);
    EXPECT_TRUE(refusalToSend(none).contains("128 x 128")) << refusalToSend(none).toStdString();
    EXPECT_TRUE(refusalToSend(record(254, 15, 0, 128, 1)).isEmpty()) << "an empty box has nothing to scan";
}

TEST(UnitBoxScanGeometry, AddressHeightByTypeModuleHeightAndBrokenLines)
{
    // Most expected heights are looked up in the type table, so these cases check which type is
    // chosen and not the table's numbers. Type 0 is replaced according to module height, 15
    // leading to type 48 and 9 to type 44; type 255 with 31 takes the height of type 121 times the
    // broken lines.
    const struct {
        int type;
        int moduleHeight;
        int brokenLines;
        int expected;
    } cases[] = {
        {254, 15, 3, 16},                                          // the main record's
        {7, 0, 3, 3},                                              // no module height: the broken lines
        {7, 0, 40, 4},                                             // ... when they lie in 1 to 32
        {7, 15, 3, BoxPhonyTypeTable::getDefaultBoxAddrHeight(7)}, // the type's own
        {0, 15, 3, BoxPhonyTypeTable::getDefaultBoxAddrHeight(48)},
        {0, 9, 3, BoxPhonyTypeTable::getDefaultBoxAddrHeight(44)},
        {255, 31, 3, 3 * BoxPhonyTypeTable::getDefaultBoxAddrHeight(121)},
    };
    for (const auto& c : cases) {
        UnitBoxPara r = record(c.type, c.moduleHeight, 0, 0, 1);
        calculateBoxAddrHeight(r, mainRecord(16), c.brokenLines);
        EXPECT_EQ(+r.mBoxScanAddHedght, c.expected) << "type " << c.type << " module height " << c.moduleHeight;
    }
}

TEST(UnitBoxScanGeometry, ModesAndOutputs)
{
    // No outputs count as one; mode 1 works from the scan width a card sent.
    UnitBoxPara fromCard = record(254, 3, 64, 32, 0);
    fromCard.boxScanWidth = 100;
    fromCard.boxChannelOffset = 200;
    // 400 is the card's width of 100 times four lines, module height 3 plus one. The channel
    // offset of 200 is cut to 31, and 64 x 32 x 4 = 8192 bytes make 6 pieces, stored as 5.
    calculateOffset(fromCard, 1, mainRecord(16), 1);
    EXPECT_EQ(+fromCard.screen_output_mode, 1);
    EXPECT_EQ(+fromCard.boxAddrChannelOffset, 400u);
    EXPECT_EQ(+fromCard.boxChannelOffset, 31);
    EXPECT_EQ(+fromCard.boxFrameCount, 5);

    // Other modes only count the frames; no size at all wraps to 65535.
    UnitBoxPara empty = record(254, 3, 0, 32, 2);
    empty.boxScanWidth = 7;
    // No bytes make no pieces, and 0 - 1 in 16 bits is 65535.
    calculateOffset(empty, 5, mainRecord(16), 1);
    EXPECT_EQ(+empty.boxScanWidth, 7);
    EXPECT_EQ(+empty.boxFrameCount, 65535);

    // Tall cards: the channel offset stops at 31.
    UnitBoxPara tall = record(254, 15, 32, 1024, 2);
    // 1024 / 16 - 1 is already 63, well past the limit, and the two outputs halve the address
    // offset from 512 to 256.
    calculateOffset(tall, 2, mainRecord(16), 1);
    EXPECT_EQ(+tall.boxChannelOffset, 31);
    EXPECT_EQ(+tall.boxAddrChannelOffset, 32u * 16 / 2);
}

TEST(UnitBoxScanGeometry, AddressHeightZeroIsNoDivision)
{
    UnitBoxPara r = record(254, 15, 128, 64, 1);
    calculateOffset(r, 0, mainRecord(0), 1);
    EXPECT_EQ(+r.mBoxScanAddHedght, 0);
    EXPECT_EQ(+r.boxAddrChannelOffset, 0u);
    EXPECT_EQ(+r.boxChannelOffset, 0) << "no address rows, no scan: the record keeps what it holds";
    EXPECT_EQ(+r.boxScanWidth, 0);
    EXPECT_FALSE(refusalToSend(r).isEmpty());
}

TEST(UnitBoxScanGeometry, LargestSizesDoNotOverflow)
{
    // 65535 x 65535 x 4 bytes: 11670751 pieces, the count minus one cut to 16 bits.
    UnitBoxPara r = record(254, 0, 65535, 65535, 1);
    calculateOffset(r, 0, mainRecord(255), 1);
    EXPECT_EQ(+r.boxFrameCount, 11670750 % 65536);
    EXPECT_EQ(+r.boxAddrChannelOffset, 65535u * 255);
    // 255 x 65535 = 16711425 fits the 32-bit address offset but not this 16-bit field, which keeps
    // 65281.
    EXPECT_EQ(+r.boxScanWidth, uint16_t(255 * 65535));
}

RecvCardPosInfo card(int num, int x, int y, int width, int height)
{
    return placedCard(num, x, y, width, height);
}

TEST(UnitBoxPositionTables, CardsThenTheLargestSize)
{
    UnitBoxPositionTables tables;
    RecvCardPosInoListInSend port;
    port.recvCardList = {card(0, 0, 0, 128, 64), card(1, 128, 0, 128, 64)};
    ASSERT_TRUE(tables.rebuild({port}));
    using C = UnitBoxPositionTables::Corner;
    EXPECT_EQ(tables.unitBoxStartTable[0], (C{0, 0}));
    EXPECT_EQ(tables.unitBoxStartTable[1], (C{128, 0}));
    // End corners are inclusive, start plus size minus one: a card 128 wide at 0 ends at 127, and
    // the next one at 128 ends at 255.
    EXPECT_EQ(tables.unitBoxEndTable[0], (C{127, 63}));
    EXPECT_EQ(tables.unitBoxEndTable[1], (C{255, 63}));
    // Entries past the cards hold the largest card size, placed at the origin. ASSERT stops at the
    // first wrong entry instead of reporting up to 254 of them.
    for (int k = 2; k < 256; ++k) {
        ASSERT_EQ(tables.unitBoxStartTable[size_t(k)], (C{0, 0}));
        ASSERT_EQ(tables.unitBoxEndTable[size_t(k)], (C{127, 63}));
    }
}

TEST(UnitBoxPositionTables, NoSizeGivesTheDefaultAndTooManyAreRefused)
{
    using C = UnitBoxPositionTables::Corner;
    UnitBoxPositionTables tables;
    RecvCardPosInoListInSend thin;
    // A width of 1 puts the end corner in the start column, which counts as no size: neither card
    // gets an entry, and the whole table takes the 128 x 128 default.
    thin.recvCardList = {card(0, 10, 10, 1, 64), card(1, 11, 10, 1, 64)};
    ASSERT_TRUE(tables.rebuild({thin}));
    for (int k = 0; k < 256; ++k) {
        ASSERT_EQ(tables.unitBoxStartTable[size_t(k)], (C{0, 0}));
        ASSERT_EQ(tables.unitBoxEndTable[size_t(k)], (C{127, 127}));
    }
    ASSERT_TRUE(tables.rebuild({}));
    EXPECT_EQ(tables.unitBoxEndTable[0], (C{127, 127}));

    RecvCardPosInoListInSend port;
    port.recvCardList = {card(0, 5, 6, 10, 10)};
    ASSERT_TRUE(tables.rebuild({port}));
    RecvCardPosInoListInSend big;
    // The tables have 256 entries, so 257 cards are one too many and the list is refused as a
    // whole; the 256 left after removeLast fit exactly.
    for (int i = 0; i < 257; ++i)
        big.recvCardList << card(i, i, 0, 2, 2);
    EXPECT_EQ(UnitBoxPositionTables::cardCount({port, big}), 258);
    EXPECT_FALSE(tables.rebuild({big}));
    EXPECT_EQ(tables.unitBoxStartTable[0], (C{5, 6})) << "a refused list leaves the tables";
    big.recvCardList.removeLast();
    EXPECT_TRUE(tables.rebuild({big}));
    EXPECT_EQ(tables.unitBoxStartTable[255], (C{255, 0}));
}

} // namespace
