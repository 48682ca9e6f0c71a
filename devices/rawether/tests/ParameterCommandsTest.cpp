/*
 * Pins down the commands the manager sends to the receiving cards and the values it derives for
 * them. A test fills the current record or the card list, calls the manager, and then compares the
 * commands the transport recorded, each with its card, extra value and length, and the payloads
 * under the same index. Card number 255 addresses every card. The record and the card list feed
 * the register block, the gamma tables and the position tables, so they are set before the call
 * that sends. Several tests expect no command at all, because those calls only store or calculate.
 */
#include "ConnectionCards.h"
#include "ManagerFixture.h"
#include "RecvCardPosInoListInSend.h"

#include <cmath>
#include <functional>

namespace {

using Command = FakeRawLink::Command;
using B = recv_g_para_t;

// One port whose cards have the given widths, side by side, 32 rows high.
QList<RecvCardPosInoListInSend> cardsOfWidths(std::initializer_list<int> widths)
{
    // Numbers run from 0 and each card starts where the one before it ends, so widths of 128 and
    // 120 give start columns 0 and 128.
    RecvCardPosInoListInSend port;
    int x = 0;
    int num = 0;
    for (int width : widths) {
        port.recvCardList.append(placedCard(num++, x, 0, width, 32));
        x += width;
    }
    return {port};
}

class ParameterCommandsTest : public ManagerFixture {
protected:
    // The record's size matches the first card in most of the lists below; tests that need a
    // mismatch set another width themselves.
    ParameterCommandsTest()
    {
        record().boxWidth = 128;
        record().boxHeight = 32;
    }
    // Hands out the manager's own record, not a copy: writing through it changes the manager's
    // state at once, without a setter and without a command.
    UnitBoxPara& record() { return *manager->getCurrentUnitboxPara(); }
};

TEST_F(ParameterCommandsTest, AllParametersGoToTheSelectedCardInTheirOrder)
{
    // The selection has to be made before the sequence starts, since the commands take their card
    // number from it.
    selectCard(3);
    manager->setSendUnitBoxList(cardsOfWidths({128, 128}));
    // Nothing waits on the manager's clock, which stands still: the pictures go on meanwhile.
    EXPECT_EQ(manager->SetUnitBoxPara(), 1);

    // Payloads are looked up by position further down: 4 is the register block, 8 and 9 are the
    // two 0x20 fills, 10 holds the start corners and 13 the end corners.
    const std::vector<uchar> expected{0x30, 0x31, 0x32, 0x26, 0x07, 0x29, 0x03, 0x24, 0x20, 0x20, 0x21, 0x25, 0x25, 0x22};
    ASSERT_EQ(commandBytes(), expected);
    for (size_t i = 0; i < link.commands.size(); ++i) {
        EXPECT_EQ(link.commands[i].length, 1024u) << i;
        EXPECT_EQ(link.commands[i].card, i == 12 ? 0xFF : 3) << "every card only for the second 0x25, " << i;
    }
    const B& block = manager->registerBlock();
    // The register holds the last column, not the count: 128 is already a multiple of 16, and 128
    // - 1 = 127.
    EXPECT_EQ(block.word(B::kFirstAreaWidth), 127) << "the cards' width, rounded up to 16";
    EXPECT_EQ(link.payloads[4], QByteArray(reinterpret_cast<const char*>(block.bytes), 1024));
    EXPECT_EQ(link.commands[5].extra, block.bit(B::kRefresh, 0) ? 1u : 0u);
    // The 0x29 payload is laid out in parts of 256 bytes: the first grey area, a part of zeros,
    // then the second grey area.
    EXPECT_EQ(link.payloads[5].mid(0, 256), QByteArray(reinterpret_cast<const char*>(block.bytes + B::kGrayAreaA), 256));
    EXPECT_EQ(link.payloads[5].mid(256, 256), QByteArray(256, '\0'));
    EXPECT_EQ(link.payloads[5].mid(512, 256), QByteArray(reinterpret_cast<const char*>(block.bytes + B::kGrayAreaB), 256));
    EXPECT_EQ(link.payloads[7], QByteArray(1, '\x1C') + QByteArray(1023, '\0'));
    EXPECT_EQ(link.payloads[8], QByteArray(1024, '\x7F'));
    EXPECT_EQ(link.payloads[9], QByteArray(1024, '\xFF'));
    // A corner takes four bytes, x first and y second, so offset 4 is the x of card 1. Its start
    // is 128 here, and its end in the last payload is 128 + 128 - 1 = 255.
    EXPECT_EQ(word(link.payloads[10], 4), 128) << "the second card's start x";
    EXPECT_EQ(link.commands[11].extra, 0x5Cu);
    EXPECT_EQ(word(link.payloads[13], 4), 255) << "the second card's end x";

    // The print area is taken from the card list: two cards of 128 x 32 side by side span 256 x 32
    // from the origin.
    EXPECT_EQ(manager->getScreenPrintX(), 0);
    EXPECT_EQ(manager->getScreenPrintY(), 0);
    EXPECT_EQ(manager->getScreenPrintWidth(), 256);
    EXPECT_EQ(manager->getScreenPrintHeight(), 32);
}

TEST_F(ParameterCommandsTest, ANarrowerCardGetsAColumnMapAndEveryCardTheFullWidth)
{
    selectCard(5);
    manager->setSendUnitBoxList(cardsOfWidths({128, 120}));
    manager->SetUnitBoxPara();

    const std::vector<uchar> bytes = commandBytes();
    // Three more than the 14 commands for equal cards: the single 0x25 to every card gives way to
    // four for the narrower card, at positions 12 to 15, which moves 0x22 to position 16.
    ASSERT_EQ(bytes.size(), 17u);
    EXPECT_EQ(link.commands[11], (Command{0x25, 5, 0x5C, 1024}));
    // The card number 1 is the narrower card's place in the list, not the selected card 5, and the
    // extra value counts the quarters from 0x58 to 0x5B.
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_EQ(link.commands[size_t(12 + quarter)], (Command{0x25, 1, uint(0x58 + quarter), 1024})) << quarter;
    EXPECT_EQ(bytes.back(), 0x22);

    // Wd = 127, the card's span 119: the first 24 columns read themselves, then the map starts over.
    QByteArray map;
    // Four payloads of 1024 bytes join into 2048 words, one for each column, so the highest column
    // checked below, 2045, is still inside the map.
    for (int quarter = 0; quarter < 4; ++quarter)
        map += link.payloads[size_t(12 + quarter)];
    for (int j : {0, 1, 23})
        EXPECT_EQ(word(map, 2 * j), j);
    for (int j : {24, 25, 100, 2045})
        EXPECT_EQ(word(map, 2 * j), j - 24);

    const UnitBoxPositionTables& tables = manager->positionTables();
    // Card 1 is 120 wide and would end at 128 + 119 = 247. Its end is moved out to 255 so that it
    // covers the full width like its neighbour.
    EXPECT_EQ(tables.unitBoxEndTable[0].x, 127);
    EXPECT_EQ(tables.unitBoxEndTable[1].x, 128 + 127);
    EXPECT_EQ(word(link.payloads.back(), 4), 255) << "0x22 carries the corrected ends";
}

TEST_F(ParameterCommandsTest, GammaTablesFollowTheGreyLevel)
{
    record().grayLevel = 11;
    manager->setGammaValue(36);
    EXPECT_FLOAT_EQ(manager->gammaValue(), 2.8f);
    // Held by reference, so the later setGammaValue calls show through it without fetching the
    // table again.
    const auto& red = manager->gammaTable(LedScreenManager::GammaRed);
    EXPECT_EQ(red[255], 65520) << "4095 shifted left by 4";
    EXPECT_EQ(red[0], 0);
    // The fraction is cut off before the shift, which keeps the low four bits zero: entry 128 is
    // about 594.47, becomes 594, and is stored as 594 x 16 = 9504.
    EXPECT_EQ(red[128], uint16_t(uint16_t(std::pow(128.0f / 255.0f, 2.8f) * 4095.0f) << 4));
    EXPECT_EQ(manager->gammaTable(LedScreenManager::GammaBase), red);
    EXPECT_EQ(manager->gammaTable(LedScreenManager::GammaBlue), red);
    ASSERT_EQ(link.commands, (std::vector<Command>{{0x30, 255, 0, 1024}, {0x31, 255, 0, 1024}, {0x32, 255, 0, 1024}}));
    // Entries are two bytes with the low byte first, so entry 255 lies at offset 510. The table
    // fills half of the payload and the rest is zero.
    EXPECT_EQ(word(link.payloads[0], 510), 65520);
    EXPECT_EQ(link.payloads[0].mid(512), QByteArray(512, '\0'));

    manager->setGammaValue(0);
    for (int i : {0, 1, 100, 255})
        EXPECT_EQ(red[size_t(i)], uint16_t(uint16_t(float(i) / 255.0f * 4095.0f) << 4)) << "linear at " << i;
    manager->setGammaValue(200);
    EXPECT_EQ(manager->getRedGammaValue(), 100);
    manager->setGammaValue(20);
    // A setting of 36 gives 2.8 and one of 4 gives 1.2 in the red gamma test, which fits 1 +
    // setting / 20. By that rule 20 would give 2.0, so 2.6 here is the lower limit at work.
    EXPECT_FLOAT_EQ(manager->gammaValue(), 2.6f);

    record().grayLevel = 15;
    manager->setGammaValue(36);
    EXPECT_EQ(red[255], 65535) << "16 bits, no shift";

    // The earlier calls have already put the pictures on; they are switched off first so that the
    // check below depends on saveGammaData alone.
    manager->disableSendImage();
    manager->saveGammaData();
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages) << "the pictures go on after saving";
}

TEST_F(ParameterCommandsTest, RedGammaLowersTheRedCurveAndSendsThreeTables)
{
    manager->setSeveralGrayLevel(4);
    EXPECT_FLOAT_EQ(manager->maxGrayValue(), 4095.0f);
    manager->setRedGammaValue(4);
    EXPECT_EQ(record().redGamma, 4);
    const auto& red = manager->gammaTable(LedScreenManager::GammaRed);
    const auto& green = manager->gammaTable(LedScreenManager::GammaGreen);
    EXPECT_EQ(red[255], 4095) << "no shift";
    // The red exponent falls to 0.9 and is raised to 1.0, so red is linear: entry 100 is 1605.
    // Green keeps 1.2 and gives 1331 at the same entry.
    EXPECT_EQ(red[100], uint16_t(100.0f / 255.0f * 4095.0f)) << "exponent 1.2 - 0.3 raised to 1.0";
    EXPECT_EQ(green[100], uint16_t(std::pow(100.0f / 255.0f, 1.2f) * 4095.0f));
    EXPECT_EQ(commandBytes(), (std::vector<uchar>{0x30, 0x31, 0x32}));
}

TEST_F(ParameterCommandsTest, EveryGammaSenderPutsThePicturesBackOn)
{
    // The name serves the failure messages, since a loop over calls would not otherwise show which
    // sender failed.
    struct Sender {
        const char* name;
        std::function<void(LedScreenManager&)> call;
    };
    const Sender senders[] = {
        {"setGammaValue", [](LedScreenManager& m) { m.setGammaValue(36); }},
        {"setRedGammaValue", [](LedScreenManager& m) { m.setRedGammaValue(36); }},
        {"sendGammaData", [](LedScreenManager& m) { m.sendGammaData(); }},
        {"slotSendGammaData", [](LedScreenManager& m) { m.slotSendGammaData(); }},
        {"sendRedGammaDataToCard", [](LedScreenManager& m) { m.sendRedGammaDataToCard(); }},
        {"sendRedGammaExDataToCard", [](LedScreenManager& m) { m.sendRedGammaExDataToCard(); }},
        {"sendGreenGammaExDataToCard", [](LedScreenManager& m) { m.sendGreenGammaExDataToCard(); }},
        {"sendBlueGammaExDataToCard", [](LedScreenManager& m) { m.sendBlueGammaExDataToCard(); }},
        {"sendRedGammaDataToCardTest", [](LedScreenManager& m) { m.sendRedGammaDataToCardTest(); }},
        {"SetUnitBoxPara", [](LedScreenManager& m) { m.SetUnitBoxPara(); }},
        {"setBasicScreenParameters", [](LedScreenManager& m) { m.setBasicScreenParameters(); }},
    };
    for (const Sender& sender : senders) {
        // The senders share one manager, and the one before has left the pictures on, so each
        // round has to switch them off again.
        manager->disableSendImage();
        sender.call(*manager);
        EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages) << sender.name << " after pictures were off";
        // Starting a query is the second way out of picture mode; a sender must return from it
        // too, without waiting for an answer.
        manager->readScreenParaBack(2);
        sender.call(*manager);
        EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages) << sender.name << " during a query";
    }
}

TEST_F(ParameterCommandsTest, TheTestSenderSendsTheBaseTableToCardZero)
{
    record().grayLevel = 11;
    manager->setRedGammaValue(36); // the base table keeps the gamma value, red is lowered
    // Both lists are cleared together because they are read by the same index; clearing one alone
    // would pair commands with the wrong payloads.
    link.commands.clear();
    link.payloads.clear();
    manager->sendRedGammaDataToCardTest();
    ASSERT_EQ(link.commands, (std::vector<Command>{{0x30, 0, 0, 1024}}));
    const auto& base = manager->gammaTable(LedScreenManager::GammaBase);
    // If the two tables were equal, sending the red one by mistake would go unnoticed.
    ASSERT_NE(base, manager->gammaTable(LedScreenManager::GammaRed));
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ(word(link.payloads[0], 2 * i), base[size_t(i)]) << i;
}

TEST_F(ParameterCommandsTest, CommandPackagesCarryThePayloadAtTheStartOfTheBlock)
{
    const uchar payload[] = {0xA1, 0xB2, 0xC3};
    // The flag picks the card number, 1 for true and 0 for false, and the frame is 1024 bytes long
    // however short the payload is.
    EXPECT_EQ(manager->sendCmdPackage(0x44, payload, 3, true, 77), 0);
    EXPECT_EQ(manager->sendCmdPackage(0x45, payload, 2, false, 77, payload), 0);
    ASSERT_EQ(link.commands, (std::vector<Command>{{0x44, 1, 0, 1024}, {0x45, 0, 0, 1024}}));
    EXPECT_EQ(link.payloads[0].left(3), QByteArray("\xA1\xB2\xC3"));
    EXPECT_EQ(link.payloads[1].left(3), QByteArray("\xA1\xB2\xC3")) << "the block keeps what lies beyond the payload";

    // Commands that send the block as it stands carry it.
    selectCard(6);
    // Card 6 is selected, yet the reload goes to every card; the row command after it follows the
    // selection.
    manager->send_reload_para();
    manager->process_row_dec();
    ASSERT_EQ(link.commands.size(), 4u);
    EXPECT_EQ(link.commands[2], (Command{0x33, 255, 0, 1024}));
    EXPECT_EQ(link.commands[3], (Command{0x26, 6, 0, 1024}));
    EXPECT_EQ(link.payloads[3], link.payloads[1]);

    // One byte more than the buffer holds, a negative length, and a null pointer with a length are
    // each refused with -1. A payload of exactly the buffer's size is still accepted, though the
    // frame carries its first 1024 bytes.
    const QByteArray tooLong(LedScreenManager::kCommandBufferSize + 1, '\x01');
    const auto* bytes = reinterpret_cast<const uchar*>(tooLong.constData());
    EXPECT_EQ(manager->sendCmdPackage(0x44, bytes, tooLong.size(), true, 0), -1);
    EXPECT_EQ(manager->sendCmdPackage(0x44, bytes, -1, true, 0), -1);
    EXPECT_EQ(manager->sendCmdPackage(0x44, nullptr, 4, true, 0), -1);
    EXPECT_EQ(link.commands.size(), 4u) << "nothing queued for a payload the buffer cannot take";
    EXPECT_EQ(manager->sendCmdPackage(0x46, bytes, LedScreenManager::kCommandBufferSize, false, 0), 0);
    EXPECT_EQ(link.payloads.back(), tooLong.left(1024));
}

TEST_F(ParameterCommandsTest, RefreshRateFromTheTimingGoesIntoTheRegisterBlock)
{
    // 128 columns, clock x 8 of 40, 8 module rows, 16 grey slots, strobe 2, blanking 4:
    // the frame timing's divisor is 40 x (2 + 8 x (2 x 8 + 128 x 16 + 8 x 4) + 128) = 675920.
    struct Case {
        uint32_t period;
        uint8_t multiplier;
        int low, high;
    };
    // The division is cut to a whole number before the multiplier is applied: 16000000 / 675920
    // gives 23, and 23 x 8 = 184. Ten times the period gives 236 x 8 = 1888 = 0x760, split into
    // 0x60 and 0x07. A period one below the divisor gives 0.
    for (const Case& c : {Case{16000000, 8, 184, 0}, Case{160000000, 8, 0x60, 0x07}, Case{675919, 8, 0, 0}}) {
        manager->calu_refresh_rate(128, 0, 40, c.period, 8, c.multiplier, 0, 16, 2, 4);
        const recv_g_para_t& block = manager->registerBlock();
        EXPECT_EQ(block.byte(B::kRefreshMultiplier), c.low) << c.period;
        EXPECT_EQ(block.byte(B::kRefreshMultiplierHigh), c.high) << c.period;
        EXPECT_EQ(block.word(B::kTiming), 0) << c.period;
    }

    // The loop's last case left 0 in the block. This call puts 184 back, so that the next one,
    // whose clock of 0 would make the divisor 0, can be seen to change nothing.
    manager->calu_refresh_rate(128, 0, 40, 16000000, 8, 8, 0, 16, 2, 4);
    manager->calu_refresh_rate(128, 0, 0, 16000000, 8, 8, 0, 16, 2, 4);
    EXPECT_EQ(manager->registerBlock().byte(B::kRefreshMultiplier), 184) << "no clock leaves the block as it was";
    EXPECT_TRUE(link.commands.empty()) << "nothing is sent";
}

TEST_F(ParameterCommandsTest, SleepWaitsForTheClock)
{
    const int64_t start = clock.tickMs();
    withRunningClock([&] { manager->sleepms(500); });
    // A lower bound and not an exact value, because the helper thread moves the clock in steps of
    // 10 and may go on after the wait has ended.
    EXPECT_GE(clock.tickMs() - start, 500);
}

TEST_F(ParameterCommandsTest, BrightnessIsHeldToItsRangeAndSentToEveryCard)
{
    // Selecting one card shows that brightness ignores the selection: the commands below still
    // carry 255.
    selectCard(2);
    struct Case {
        int given, stored;
    };
    // Values below 10 are raised to 10 and values above 255 are cut to 255. The held value, not
    // the given one, goes into the record and fills the whole payload.
    for (const Case c : {Case{5, 10}, Case{300, 255}, Case{77, 77}}) {
        link.commands.clear();
        link.payloads.clear();
        manager->setBrightness(c.given);
        EXPECT_EQ(manager->getBrightness(), c.stored);
        EXPECT_EQ(int(record().screen_brightness), c.stored);
        ASSERT_EQ(link.commands, (std::vector<Command>{{0x20, 255, 0, 1024}}));
        EXPECT_EQ(link.payloads[0], QByteArray(1024, char(c.stored)));
    }
}

TEST_F(ParameterCommandsTest, TheWizardStepsGoToEveryCard)
{
    selectCard(4);
    // Even a step the wizard does not know replaces the selection of card 4 with 255 in these
    // fields.
    EXPECT_EQ(manager->setUnitBoxSamePara(3), 0);
    const SendSelectMode select = manager->getSendSelectMode();
    EXPECT_EQ(select.bySendCard, 1);
    EXPECT_EQ(select.sendCardIndex, 255);
    EXPECT_EQ(select.recvCardIndex, 255);
    EXPECT_EQ(select.screenIndex, 255);
    EXPECT_EQ(select.screenCount, 255);
    EXPECT_EQ(select.paraType, 255);
    EXPECT_TRUE(link.commands.empty()) << "an unknown step sends nothing";

    // Neither card in the list has the record's width, so an end column of 99 can only come from
    // the record.
    record().boxWidth = 100;
    manager->setSendUnitBoxList(cardsOfWidths({64, 200}));
    manager->setUnitBoxSamePara(1);
    EXPECT_EQ(commandBytes(), (std::vector<uchar>{0x30, 0x31, 0x32, 0x07, 0x03, 0x21, 0x22}));
    for (const Command& c : link.commands)
        EXPECT_EQ(c.card, 255);
    EXPECT_FLOAT_EQ(manager->gammaValue(), 1.0f) << "linear curves while the wizard runs";
    const UnitBoxPositionTables& tables = manager->positionTables();
    EXPECT_EQ(tables.unitBoxStartTable[1], (UnitBoxPositionTables::Corner{0, 0}));
    EXPECT_EQ(tables.unitBoxEndTable[1], (UnitBoxPositionTables::Corner{99, 31})) << "one card of the record's size";
    // Rounding 100 up to a multiple of 16 would give 112 and store 111; the wizard stores 100 - 1.
    EXPECT_EQ(manager->registerBlock().word(B::kFirstAreaWidth), 99) << "no rounding in the wizard";

    link.commands.clear();
    // Step 0 sends the register block alone. Step 2 sends what step 1 does, without the two corner
    // tables.
    manager->setUnitBoxSamePara(0);
    EXPECT_EQ(commandBytes(), (std::vector<uchar>{0x07}));
    link.commands.clear();
    manager->setUnitBoxSamePara(2);
    EXPECT_EQ(commandBytes(), (std::vector<uchar>{0x30, 0x31, 0x32, 0x07, 0x03}));
}

TEST_F(ParameterCommandsTest, BasicParametersMakeEveryCardTheRegisterArea)
{
    selectCard(6);
    // A valid output table with a non-zero entry is planted so that the last check can tell the
    // plain order, which starts with 0, from the record's.
    record().screen_output_table_valid = 1;
    record().screen_output_table[0] = 9;
    manager->setSendUnitBoxList(cardsOfWidths({128, 128}));
    EXPECT_EQ(manager->setBasicScreenParameters(), 0);
    EXPECT_EQ(commandBytes(),
        (std::vector<uchar>{0x30, 0x31, 0x32, 0x26, 0x21, 0x22, 0x07, 0x29, 0x24, 0x20, 0x20, 0x33}));
    EXPECT_EQ(link.commands.back(), (Command{0x33, 6, 1, 1024}));
    EXPECT_EQ(link.payloads.back(), QByteArray(1024, '\xFF'));
    const UnitBoxPositionTables& tables = manager->positionTables();
    // The second card in the list starts at column 128, yet its entry matches the others: the
    // table is filled to its end with one area of the record's size.
    for (int k : {0, 1, 255}) {
        EXPECT_EQ(tables.unitBoxStartTable[size_t(k)], (UnitBoxPositionTables::Corner{0, 0}));
        EXPECT_EQ(tables.unitBoxEndTable[size_t(k)], (UnitBoxPositionTables::Corner{127, 31}));
    }
    // Corner 255 lies at byte 1020 and is the last of the 256 that fit into 1024 bytes.
    EXPECT_EQ(word(link.payloads[5], 4 * 255), 127) << "0x22 carries the new table";
    EXPECT_EQ(uchar(link.payloads[6][B::kOutputTable]), 0) << "basic parameters send the plain output order";
}

TEST_F(ParameterCommandsTest, PortDataGroupsTravelInTheRegisterBlock)
{
    selectCard(1);
    record().screen_output_table_valid = 0;
    manager->setSendUnitBoxList(cardsOfWidths({128}));
    QStringList groups;
    // The text runs from 24 down to 1. Groups count from 1 in the text and from 0 in the
    // registers, so the first entry becomes 23 and the last 0; entry 24 lies past the list and
    // stays 0.
    for (int i = 24; i >= 1; --i)
        groups << QString::number(i);
    manager->setPortDataGroup(groups.join(' '));
    EXPECT_EQ(commandBytes(), (std::vector<uchar>{0x26, 0x07, 0x29, 0x24, 0x20, 0x20, 0x25, 0x25, 0x33}));
    EXPECT_EQ(link.commands.back(), (Command{0x33, 1, 1, 1024}));
    const QByteArray& registers = link.payloads[1];
    EXPECT_EQ(uchar(registers[B::kOutputTable]), 23);
    EXPECT_EQ(uchar(registers[B::kOutputTable + 23]), 0);
    EXPECT_EQ(uchar(registers[B::kOutputTable + 24]), 0);
    EXPECT_EQ(record().screen_output_table[0], 23) << "the order stays in the record";
    EXPECT_EQ(record().screen_output_table_valid, 0) << "the valid flag as it was";
}

TEST_F(ParameterCommandsTest, ColourMaximaScaleTheColourTablesWithoutAFrame)
{
    // Red and green lie outside 0 to 255 and are held to the nearest limit.
    manager->setColorTemp(300, -5, 128);
    EXPECT_EQ(manager->getRedColorTemp(), 255);
    EXPECT_EQ(manager->getGreenColorTemp(), 0);
    EXPECT_EQ(manager->getBlueColorTemp(), 128);
    EXPECT_EQ(record().mBlueCali, 128);
    EXPECT_EQ(manager->colorTable(2)[255], 128);
    // Entries are scaled by maximum / 255 and cut to whole numbers: 128 x 128 / 255 = 64.25 gives
    // 64, and with a maximum of 51 entry 5 gives 5 x 51 / 255 = 1.
    EXPECT_EQ(manager->colorTable(2)[128], 64);
    EXPECT_EQ(manager->colorTable(1)[200], 0);
    manager->setGreenColorTemp(51);
    EXPECT_EQ(manager->colorTable(1)[5], 1);
    EXPECT_TRUE(link.commands.empty());

    struct Case {
        int index, code;
        float maxGray;
    };
    // The index is a place in a list of choices and not the code itself: 8 stands for code 15 and
    // 9 for code 11, both with a maximum of 4095.
    for (const Case c : {Case{0, 7, 255}, Case{2, 9, 1023}, Case{8, 15, 4095}, Case{9, 11, 4095}}) {
        manager->setSeveralGrayLevel(c.index);
        EXPECT_EQ(manager->getGrayLevel(), c.code) << c.index;
        EXPECT_EQ(record().grayLevel, c.code) << c.index;
        EXPECT_FLOAT_EQ(manager->maxGrayValue(), c.maxGray) << c.index;
    }
}

TEST_F(ParameterCommandsTest, ColourOrderAndRecordCopy)
{
    // The colour order is kept in two places, the upper four bits of chipType and the register
    // block, and both have to follow the setter.
    manager->setRGB(3);
    EXPECT_EQ(record().chipType >> 4, 3);
    EXPECT_EQ(manager->registerBlock().byte(B::kRgbSequence), 3);
    manager->setStep4ColorData({{1, 2, 0, 3}});
    EXPECT_EQ(manager->getRGB(), 2);
    // Colour 1 appears twice among the first three, so they name no order and the result falls
    // back to 0.
    manager->setStep4ColorData({{1, 1, 0, 3}});
    EXPECT_EQ(manager->getRGB(), 0) << "no permutation";

    UnitBoxPara source = record();
    source.redGamma = 10;
    source.grayLevel = 2;
    source.boxModuleHeight = 0;
    source.DisplayColor1 = 0, source.DisplayColor2 = 2, source.DisplayColor3 = 1, source.DisplayColor4 = 1;
    source.screen_have_four_color = 0;
    // A width unlike the record's 128 shows that the copy takes selected fields and not the whole
    // struct.
    source.boxWidth = 999;
    manager->setCurrentUnitboxPara(&source, SendSelectMode{});
    EXPECT_EQ(record().redGamma, 10);
    EXPECT_EQ(record().boxModuleHeight, 0);
    EXPECT_EQ(int(record().boxWidth), 128) << "not a copied field";
    EXPECT_EQ(record().screen_have_four_color, 5) << "from the fourth display colour";
    EXPECT_FLOAT_EQ(manager->maxGrayValue(), 1023.0f);
    EXPECT_FLOAT_EQ(manager->gammaValue(), 2.6f) << "at least 2.6";
    EXPECT_EQ(manager->getStep4ColorData().color[1], 2);
    EXPECT_TRUE(link.commands.empty()) << "the curves are kept, not sent";

    // This goes the other way, from record to colours: the upper four bits of 0x20 give order 2,
    // which is 1, 2, 0, and the four-colour value 7 gives 2 as the fourth colour.
    record().chipType = 0x20;
    record().screen_have_four_color = 7;
    manager->setColorDataFromParas();
    EXPECT_EQ(int(record().mRGBSequence), 2);
    const Step4ColorData colors = manager->getStep4ColorData();
    EXPECT_EQ(std::vector<int>(colors.color, colors.color + 4), (std::vector<int>{1, 2, 0, 2}));
}

// A record image a card reports: the brightness its blanking count stands for
// goes to the manager; the record keeps the count and the card's pixel type.
TEST_F(ParameterCommandsTest, ACardsRecordImageGivesTheManagerItsBrightness)
{
    UnitBoxPara image{};
    // Twelve different byte values make a swapped or shifted address visible.
    for (int i = 0; i < 6; ++i) {
        image.cardMac[i] = uchar(1 + i);
        image.mHostMac[i] = uchar(11 + i);
    }
    image.version[1] = 4;
    image.screen_brightness = 78;
    image.boxScanWidth = 128;
    image.boxScanHeight = 128;
    image.boxModuleHeight = 7;
    image.chipType = 0x20;
    image.screen_pixel_type = 0x11;
    UnitBoxPara card{};
    // These values are planted to be overwritten, so a field the analysis failed to set would
    // show.
    card.moduleWidth = -1;
    card.boxStartX = 77;

    manager->analysisPara(&card, reinterpret_cast<const uchar*>(&image));

    // The count runs against the brightness: 128 - 78 = 50, 50 x 510 / 128 = 199.2 is cut to 199,
    // and half of that is cut to 99.
    EXPECT_EQ(manager->getBrightness(), 99) << "(trunc(50 x 510 / 128)) / 2";
    // The unary plus turns the field into a plain value, so the macro binds no reference to the
    // field itself and prints a small integer as a number.
    EXPECT_EQ(+card.screen_brightness, 78) << "the count stays in the record";
    EXPECT_EQ(card.screen_pixel_type, 0x11) << "as the card reports it";
    EXPECT_EQ(card.mHostMac[0], 1) << "the card's own address comes first";
    // The two addresses change places: the image's mHostMac ends in 11 + 5 = 16, and that byte
    // arrives in cardMac.
    EXPECT_EQ(card.cardMac[5], 16);
    EXPECT_EQ(card.version[1], 4);
    EXPECT_EQ(+card.mDataType, 0x55AA);
    EXPECT_EQ(+card.boxStartX, 0) << "the block replaces the record's";
    EXPECT_EQ(+card.moduleWidth, 32);
    EXPECT_EQ(+card.moduleHeight, 16);
    EXPECT_EQ(int(card.mRGBSequence), 2);
    EXPECT_EQ(+card.boxAddrChannelOffset, uint32_t(8 * 128));
    EXPECT_TRUE(link.commands.empty());

    // A null record or a null image is ignored, and the brightness of 99 from the call before
    // stays.
    manager->analysisPara(&card, nullptr);
    manager->analysisPara(nullptr, reinterpret_cast<const uchar*>(&image));
    EXPECT_EQ(manager->getBrightness(), 99);
}

TEST_F(ParameterCommandsTest, TheRecordStoresReachTheCurrentRecordAndSendNothing)
{
    // Starts from a value other than the one set next, so that the store can be seen to happen.
    record().mHueIndex = 5;
    manager->setColorHueIndex(2);
    manager->setBoxWidth(64);
    manager->setBoxHeight(16);
    manager->setBoxChannel(3);
    manager->setBoxPhonyType(3);
    manager->setDataReverse(7);
    manager->setOEPolarity(0);
    manager->setModuleWidth(40);
    manager->setModuleHeight(20);
    EXPECT_EQ(int(record().mHueIndex), 2);
    EXPECT_EQ(int(record().boxWidth), 64);
    EXPECT_EQ(int(record().boxHeight), 16);
    EXPECT_EQ(int(record().boxChannel), 3);
    EXPECT_EQ(int(record().boxPhonyType), 3);
    EXPECT_EQ(int(record().screen_data_invert), 1) << "any non-zero value is 1";
    EXPECT_EQ(int(record().oePolarity), 0);
    EXPECT_EQ(int(record().moduleWidth), 40);
    EXPECT_EQ(int(record().moduleHeight), 20);
    EXPECT_EQ(manager->getBoxPhonyType(), 3);

    // This setter and setBoxPhonyType write the same field, so the later call replaces the 3
    // stored above.
    manager->setPhonyLineType(254);
    manager->setOEPolarity(-1);
    EXPECT_EQ(int(record().boxPhonyType), 254);
    EXPECT_EQ(int(record().oePolarity), 1);
    EXPECT_TRUE(link.commands.empty());
}

TEST_F(ParameterCommandsTest, TheMatchingRepairsCardAreasItCannotUse)
{
    RecvCardPosInoListInSend port;
    port.recvCardList.append(placedCard(0, 0, 0, 128, 32));
    port.recvCardList.append(placedCard(1, 128, 0, 1, 32)); // one pixel wide: no span
    manager->setSendUnitBoxList({port});
    manager->SetUnitBoxPara();
    // A reference, so after the second SetUnitBoxPara below it shows the new corners.
    const UnitBoxPositionTables& tables = manager->positionTables();
    EXPECT_EQ(tables.unitBoxStartTable[1], (UnitBoxPositionTables::Corner{0, 0}));
    EXPECT_EQ(tables.unitBoxEndTable[1].y, 31);

    RecvCardPosInoListInSend wide;
    // The area is limited to columns 0 to 2047, so a card 3000 wide ends at 2047 and not at 2999.
    wide.recvCardList.append(placedCard(0, 0, 0, 3000, 32));
    manager->setSendUnitBoxList({wide});
    manager->SetUnitBoxPara();
    EXPECT_EQ(manager->registerBlock().word(B::kFirstAreaWidth), 2047);
    EXPECT_EQ(tables.unitBoxStartTable[0].x, 0);
    EXPECT_EQ(tables.unitBoxEndTable[0].x, 2047);
    EXPECT_EQ(manager->registerBlock().bit(B::kSync, 0), false) << "no sending card to follow";
}

} // namespace
