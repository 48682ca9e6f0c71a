/*
 * Checks how a settings change spreads from MediaCrate's current record to the receiving cards in
 * its list. In working mode 2 a change reaches all listed cards; in mode 13 it reaches the card
 * picked by its 16-byte identifier. The current record is separate from the cards, so the tests
 * look at both sides to see what was copied, converted or left alone. Records put into a crate's
 * lists are freed by the crate, while a record passed in as an edit stays with the test.
 */
#include "MediaCrate.h"

#include "RecordingLink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// strncpy pads a short identifier with zeros and writes no terminator when the text fills the
// field, so the field must be read by its size and not as a C string.
UnitBoxPara* w1Card(const char* id)
{
    auto* r = new UnitBoxPara{};
    std::strncpy(reinterpret_cast<char*>(r->cpuidStr), id, sizeof r->cpuidStr);
    return r;
}

SendCardInfo* playerBox(const QString& id)
{
    auto* box = new SendCardInfo;
    box->playerBox.Pmac_addr = id;
    return box;
}

} // namespace

TEST(MediaCrateSettings, W1IdentifierIsAllSixteenBytes)
{
    // This card never enters a crate's list, so the test has to free it itself.
    const std::unique_ptr<UnitBoxPara> card(w1Card("AB"));
    EXPECT_EQ(MediaCrate::w1Identifier(*card), QString::fromLatin1("AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
}

TEST(MediaCrateSettings, CurrentRecordIsTheLastCardWithTheW1Identifier)
{
    MediaCrate crate;
    crate.setCurrUnitBoxForW1(QStringLiteral("AAAAAAAAAAAAAAAA"));
    EXPECT_EQ(crate.getCurrentUnitboxPara()->grayLevel, 0) << "no card list";

    UnitBoxPara* first = w1Card("AAAAAAAAAAAAAAAA");
    first->grayLevel = 1;
    // Two cards share one identifier with gray levels 1 and 2; the final check expects 2, so the
    // later card wins.
    UnitBoxPara* last = w1Card("AAAAAAAAAAAAAAAA");
    last->grayLevel = 2;
    *crate.unitBoxList() << first << last;
    // The 7 marks the current record. It differs from both cards, so a failed lookup that still
    // copied something would show.
    crate.getCurrentUnitboxPara()->grayLevel = 7;

    crate.setCurrUnitBoxForW1(QStringLiteral("BBBBBBBBBBBBBBBB"));
    crate.setCurrUnitBoxForW1({});
    EXPECT_EQ(crate.getCurrentUnitboxPara()->grayLevel, 7) << "unknown and empty identifiers";

    crate.setCurrUnitBoxForW1(QStringLiteral("AAAAAAAAAAAAAAAA"));
    EXPECT_EQ(crate.getCurrentUnitboxPara()->grayLevel, 2);
}

TEST(MediaCrateSettings, ScanModeStoresLinesMinusOne)
{
    MediaCrate crate;
    // Both 0 and 1 give code 0: the subtraction stops at zero instead of reaching -1. 16 lines
    // give 15.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {16, 15}};
    for (const auto& [lines, code] : cases) {
        crate.setScanMode(lines);
        EXPECT_EQ(crate.getCurrentUnitboxPara()->boxModuleHeight, code) << lines;
    }
}

TEST(MediaCrateSettings, TakingOverTheOwnRecordGivesTheCardsWhatTheRecordGot)
{
    MediaCrate crate;
    crate.setCurrWorkingMode(2);
    *crate.unitBoxList() << new UnitBoxPara{} << new UnitBoxPara{};
    UnitBoxPara* current = crate.getCurrentUnitboxPara();
    current->grayLevel = 4;
    current->screen_brightness = 5;
    current->boxModuleHeight = 16;
    current->moduleWidth = 32;
    current->DisplayColor4 = 1;
    current->screen_have_four_color = 1;

    // Source and target are the same record here, so each conversion must happen once: gray level
    // 4 becomes 11, not 18, and 16 lines become code 15.
    crate.setCurrentUnitboxPara(current, {});

    EXPECT_EQ(current->grayLevel, 11);
    // The cast makes a copy, because EXPECT_EQ takes its arguments by reference and a packed field
    // cannot be bound to one.
    EXPECT_EQ(int64_t(current->screen_brightness), 10);
    EXPECT_EQ(current->boxModuleHeight, 15);
    EXPECT_EQ(current->screen_have_four_color, 5);
    for (const UnitBoxPara* card : *crate.getUniboxList()) {
        EXPECT_EQ(card->grayLevel, 11);
        EXPECT_EQ(int64_t(card->screen_brightness), 10);
        EXPECT_EQ(card->boxModuleHeight, 15);
        EXPECT_EQ(int64_t(card->DisplayColor4), 1);
        EXPECT_EQ(card->screen_have_four_color, 5);
        // The module width of 32 is not among the values handed on, so the cards keep their zero.
        EXPECT_EQ(int64_t(card->moduleWidth), 0);
    }
}

TEST(MediaCrateSettings, W1RecordWithoutAMatchingCardChangesOnlyTheCurrentRecordAndColours)
{
    MediaCrate crate;
    crate.setCurrWorkingMode(13);
    crate.setCurrRecvMacW1(QStringLiteral("AAAAAAAAAAAAAAAA"));
    *crate.unitBoxList() << w1Card("AAAAAAAAAAAAAAAA");
    // No listed card has this identifier. The edit still reaches the current record, where gray
    // level 2 becomes 9, and the colour data, but the listed card and the selection stay as they
    // were.
    UnitBoxPara* edited = w1Card("BBBBBBBBBBBBBBBB");
    edited->grayLevel = 2;
    edited->DisplayColor1 = 0;
    edited->DisplayColor2 = 2;
    edited->DisplayColor3 = 1;

    crate.setCurrentUnitboxPara(edited, {});

    EXPECT_EQ(crate.getCurrentUnitboxPara()->grayLevel, 9);
    EXPECT_EQ(crate.getUniboxList()->at(0)->grayLevel, 0);
    EXPECT_EQ(crate.currRecvMacW1(), QStringLiteral("AAAAAAAAAAAAAAAA"));
    EXPECT_EQ(crate.getStep4ColorData().color[1], 2);
    delete edited;
}

TEST(MediaCrateSettings, W1RecordReachesOnlyItsCardAndSelectsIt)
{
    MediaCrate crate;
    crate.setCurrWorkingMode(13);
    *crate.unitBoxList() << w1Card("AAAAAAAAAAAAAAAA") << w1Card("BBBBBBBBBBBBBBBB");
    UnitBoxPara* edited = w1Card("BBBBBBBBBBBBBBBB");
    // In working mode 2 the cards would get the raised brightness 10; in mode 13 the matching card
    // gets the plain 5. No card is selected beforehand, so the selection checked below comes from
    // the record itself.
    edited->screen_brightness = 5;

    crate.setCurrentUnitboxPara(edited, {});

    EXPECT_EQ(crate.currRecvMacW1(), QStringLiteral("BBBBBBBBBBBBBBBB"));
    EXPECT_EQ(int64_t(crate.getUniboxList()->at(1)->screen_brightness), 5); // not raised on the card
    EXPECT_EQ(crate.getUniboxList()->at(1)->screen_have_four_color, 3); // code of colour 4 = 0, always set
    EXPECT_EQ(int64_t(crate.getUniboxList()->at(0)->screen_brightness), 0);
    delete edited;
}

TEST(MediaCrateSettings, ColourOrderKeepsTheChipBits)
{
    MediaCrate crate;
    crate.setSendCardList(new QList<SendCardInfo*>{playerBox({})});
    auto* r = new UnitBoxPara{};
    r->chipType = 0x23;
    *crate.unitBoxList() << r;
    crate.getCurrentUnitboxPara()->chipType = 0x23;

    // The colour order goes into the high four bits and the low four are kept: 0x23 with order 5
    // becomes 0x53. The listed box gets the bare 5.
    crate.setRGB(5);

    EXPECT_EQ(r->chipType, 0x53);
    EXPECT_EQ(crate.getCurrentUnitboxPara()->chipType, 0x53);
    EXPECT_EQ(crate.getSendCardList()->at(0)->color_rgb_pos, 5);
}

TEST(MediaCrateSettings, LineModeReachesEveryCardOrTheSelectedW1Card)
{
    struct Case {
        int workingMode;
        QString selected;
        int first;
        int second;
    };
    // Mode 2 ignores the selection and sets both cards, mode 13 sets the selected one, and mode 13
    // without a selection sets neither. The current record gets the line mode in all three cases.
    const Case cases[] = {{2, {}, 3, 3}, {13, QStringLiteral("BBBBBBBBBBBBBBBB"), 0, 3}, {13, {}, 0, 0}};
    for (const Case& c : cases) {
        MediaCrate crate;
        crate.setCurrWorkingMode(c.workingMode);
        crate.setCurrRecvMacW1(c.selected);
        *crate.unitBoxList() << w1Card("AAAAAAAAAAAAAAAA") << w1Card("BBBBBBBBBBBBBBBB");

        crate.setLineMode(3);

        EXPECT_EQ(crate.getUniboxList()->at(0)->moduleScanType, c.first) << c.workingMode;
        EXPECT_EQ(crate.getUniboxList()->at(1)->moduleScanType, c.second) << c.workingMode;
        EXPECT_EQ(crate.getCurrentUnitboxPara()->moduleScanType, 3);
    }
}

TEST(MediaCrateSettings, OnlyTheCurrentPlayerBoxStaysListed)
{
    MediaCrate crate;
    crate.setValidPlayerBoxSendCard(); // no list: nothing happens
    // No current box was set on this crate, so the entry that stays is the one without an
    // identifier. It stands in the middle, so entries on both sides of it must go.
    crate.setSendCardList(new QList<SendCardInfo*>{playerBox("box-1"), playerBox({}), playerBox("box-2")});

    crate.setValidPlayerBoxSendCard();

    ASSERT_EQ(crate.getSendCardList()->size(), 1);
    EXPECT_TRUE(crate.getSendCardList()->at(0)->playerBox.Pmac_addr.isEmpty());
}

TEST(MediaCrateSettings, FullListsAreFreedOnceOnClearAndDestruction)
{
    auto crate = std::make_unique<MediaCrate>();
    *crate->unitBoxList() << new UnitBoxPara{} << new UnitBoxPara{};
    crate->clearUnitBoxList();
    // getUniboxList only reports the list and may return null, while unitBoxList creates it on
    // demand. The next line relies on that to start a new list after the clear.
    EXPECT_EQ(crate->getUniboxList(), nullptr);
    *crate->unitBoxList() << new UnitBoxPara{};
    crate->setSendCardList(new QList<SendCardInfo*>{playerBox("a"), playerBox("b")});
    crate->setSendUnitBox(new UnitBoxPara{});
    EXPECT_EQ(crate->getunitCountList(), nullptr);
    *crate->unitCountList() << new UnitBoxCountInfo{0, 1, 0, 3} << new UnitBoxCountInfo{0, 1, 1, 2};
    EXPECT_EQ(crate->getunitCountList()->size(), 2);
    // Nothing is asserted after this; a record freed twice would show as a crash or in a memory
    // checker.
    crate.reset();
}
