/*
 * Checks which frames MediaCrate's commands put on the link, with which addresses, and when a
 * batch is started. A test first sets the selection and often a position list, because these
 * decide how many frames go out and what bytes 4 and 5 hold; it then runs the command and reads
 * the recorded frames, start positions and signals. Several commands also store their value in the
 * current record, the listed cards or the boxes. Test window records go out without any batch.
 */
#include "MediaCrate.h"

#include "ByteList.h"
#include "RecordingLink.h"
#include "WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A manager bound to a recording link, with two listed cards.
struct CommandBench {
    CommandBench()
    {
        crate.setupCommunicationInterface(&link);
        crate.unitBoxList()->append(new UnitBoxPara{});
        crate.unitBoxList()->append(new UnitBoxPara{});
    }

    // Leaves recvCardIndex at its default and returns a copy; a test that needs another card
    // number changes the copy and sets it again.
    SendSelectMode select(uint8_t bySendCard, uint8_t sendCard, uint8_t port, uint8_t screenIndex,
                          uint8_t screenCount)
    {
        SendSelectMode mode;
        mode.bySendCard = bySendCard;
        mode.sendCardIndex = sendCard;
        mode.portIndex = port;
        mode.screenIndex = screenIndex;
        mode.screenCount = screenCount;
        crate.setSendSelectmode(mode);
        return mode;
    }

    static RecvCardPosInoListInSend entry(int sendNum, int portNum)
    {
        RecvCardPosInoListInSend e;
        e.sendNum = sendNum;
        e.portNum = portNum;
        return e;
    }

    QList<int> frameSizes() const
    {
        QList<int> sizes;
        for (const QByteArray& frame : link.frames)
            sizes.append(frame.size());
        return sizes;
    }

    // Cuts off the 9 header bytes and the 2 checksum bytes, hence 11 less than the frame.
    QByteArray payload(int frame) const { return link.frames.at(frame).mid(9, link.frames.at(frame).size() - 11); }

    MediaCrate crate;
    RecordingLink link;
    QSignalSpy starts{&crate, &MediaCrate::signalSendPagea};
};

} // namespace

// The limits are 10 and 255, so 3 goes out as 10 and 300 as 255, and the clamped value also lands
// in the current record and the listed cards. With bySendCard 0 a single frame goes to address FF
// FF, its payload led by the selected screen index.
TEST(MediaCrateCommands, BrightnessIsClampedThenStoredEverywhereAndSentByScreen)
{
    const struct {
        int value;
        int sent;
    } cases[] = {{3, 10}, {9, 10}, {10, 10}, {100, 100}, {255, 255}, {300, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CommandBench bench;
        bench.select(0, 255, 255, 2, 1);

        bench.crate.setBrightness(c.value);

        EXPECT_EQ(bench.crate.getCurrentUnitboxPara()->screen_brightness, c.sent);
        for (const UnitBoxPara* card : *bench.crate.getUniboxList())
            EXPECT_EQ(card->screen_brightness, c.sent);
        ASSERT_EQ(bench.link.frames.size(), 1);
        EXPECT_EQ(bench.link.commands.at(0), 0x91);
        EXPECT_EQ(bench.payload(0), bytes({2, c.sent}));
        EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xFF);
        EXPECT_EQ(uchar(bench.link.frames[0][5]), 0xFF);
        EXPECT_EQ(bench.starts.count(), 1);
    }
}

// The level 5 is kept in the cards as given, while the current record and the frame hold 5 + 7 =
// 12, so the two stores must not be compared directly.
TEST(MediaCrateCommands, GreyLevelSendsAndStoresSevenMoreInTheRecordThanInTheCards)
{
    CommandBench bench;
    bench.select(0, 255, 255, 0, 1);

    bench.crate.setSeveralGrayLevel(5);

    EXPECT_EQ(bench.crate.getCurrentUnitboxPara()->grayLevel, 12);
    for (const UnitBoxPara* card : *bench.crate.getUniboxList())
        EXPECT_EQ(card->grayLevel, 5);
    ASSERT_EQ(bench.link.frames.size(), 1);
    EXPECT_EQ(bench.link.commands.at(0), 0x93);
    EXPECT_EQ(bench.payload(0), bytes({0, 12}));
}

// With bySendCard 1 the frames run over screens 0 to screenCount - 1, so the selected index 7
// appears in none of them. A count of 0 is raised to 1 and stored that way, and however many
// frames go out, one start signal follows.
TEST(MediaCrateCommands, CardByCardSelectionSendsOneFramePerScreen)
{
    const struct {
        uint8_t screenCount;
        int frames;
        uint8_t countAfter;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {3, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenCount);
        CommandBench bench;
        bench.select(1, 255, 255, 7, c.screenCount);

        bench.crate.setGammaValue(40);

        ASSERT_EQ(bench.link.frames.size(), c.frames);
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_EQ(bench.link.commands.at(i), 0x92);
            EXPECT_EQ(bench.payload(i), bytes({i, 40}));
        }
        EXPECT_EQ(bench.crate.getSendSelectMode().screenCount, c.countAfter);
        EXPECT_EQ(bench.crate.getCurrentUnitboxPara()->redGamma, 40);
        EXPECT_EQ(bench.starts.count(), 1);
    }
}

// Entries are matched by sending number alone: selection 3 takes the entries on ports 0 and 1 and
// skips the one with number 4. Both frames carry the same address, because byte 4 holds the port
// in its high half, here 15, and the sending number in its low half. They form one batch, and the
// box and the cards keep the new values.
TEST(MediaCrateCommands, ColourFramesIgnoreThePortAndGoOncePerMatchingEntry)
{
    CommandBench bench;
    bench.select(1, 3, 1, 0, 1);
    bench.crate.addUnitBoxInfoList({CommandBench::entry(3, 0), CommandBench::entry(3, 1), CommandBench::entry(4, 1)});
    bench.crate.setSendCardList(new QList<SendCardInfo*>{new SendCardInfo});

    bench.crate.setColorTemp(200, 150, 100);

    ASSERT_EQ(bench.link.frames.size(), 2);
    for (const QByteArray& frame : bench.link.frames) {
        EXPECT_EQ(uchar(frame[4]), 0xF3); // address 3, port 15
        EXPECT_EQ(uchar(frame[5]), 0xFF);
        EXPECT_EQ(uchar(frame[8]), 0x87);
        EXPECT_EQ(frame.mid(9, 3), bytes({200, 150, 100}));
    }
    EXPECT_EQ(bench.link.startPositions, QList<int>{0});
    EXPECT_EQ(bench.starts.count(), 1);
    const SendCardInfo* box = bench.crate.getSendCardList()->first();
    EXPECT_EQ(box->color_r_temp, 200);
    EXPECT_EQ(box->color_b_temp, 100);
    for (const UnitBoxPara* card : *bench.crate.getUniboxList())
        EXPECT_EQ(card->mGreenCali, 150);
}

TEST(MediaCrateCommands, ThePositionListAddressesBySendingNumberPortAndCard)
{
    // Sending numbers 255 and 0x0F address every box, with one frame per entry. Number 3 with port
    // 255 puts 15 in the port half and ignores card 4, giving F3 FF for both entries; port 1
    // matches one entry and gives 13 04. Number 4 matches no entry, so no frame goes out and the
    // result is -1.
    const struct {
        uint8_t sendCard, port, card;
        QList<int> addresses; // byte 4 and byte 5 of each frame
    } cases[] = {
        {255, 255, 255, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x0F, 1, 4, {0xFF, 0xFF, 0xFF, 0xFF}}, // a player box's "every box"
        {3, 255, 4, {0xF3, 0xFF, 0xF3, 0xFF}},
        {3, 1, 4, {0x13, 4}},
        {3, 1, 255, {0x13, 0xFF}},
        {4, 1, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sendCard) << ' ' << int(c.port) << ' ' << int(c.card));
        CommandBench bench;
        SendSelectMode mode = bench.select(1, c.sendCard, c.port, 0, 1);
        mode.recvCardIndex = c.card;
        bench.crate.setSendSelectmode(mode);
        bench.crate.addUnitBoxInfoList({CommandBench::entry(3, 0), CommandBench::entry(3, 1)});
        const uchar payload[] = {9};

        const int result = bench.crate.setRTParameter(0x42, payload, 1, false);

        QList<int> addresses;
        for (const QByteArray& frame : bench.link.frames)
            addresses << uchar(frame[4]) << uchar(frame[5]);
        EXPECT_EQ(addresses, c.addresses);
        EXPECT_EQ(result, c.addresses.isEmpty() ? -1 : 0);
        EXPECT_EQ(bench.starts.count(), 1);
    }
}

// Order 0, 2, 1 goes out as code 3, the number under which a card's sequence is read back into the
// same order. Port 1 does not narrow the entries, so both get a frame.
TEST(MediaCrateCommands, ColourOrderIsStoredAndSentAsItsCode)
{
    CommandBench bench;
    bench.select(1, 3, 1, 0, 1);
    bench.crate.addUnitBoxInfoList({CommandBench::entry(3, 0), CommandBench::entry(3, 1)});

    bench.crate.setStep4ColorData(Step4ColorData{{0, 2, 1, 3}});

    ASSERT_EQ(bench.link.frames.size(), 2);
    EXPECT_EQ(bench.link.commands.at(0), 0x88);
    EXPECT_EQ(bench.payload(0), bytes({3}));
    EXPECT_EQ(bench.crate.getRGB(), 3);
    EXPECT_EQ(bench.crate.getStep4ColorData().color[1], 2);
}

TEST(MediaCrateCommands, AnEmptyPositionListSendsOnceToEveryBox)
{
    CommandBench bench;
    bench.select(1, 3, 1, 0, 1);

    bench.crate.setStep4ColorData(Step4ColorData{{1, 1, 1, 3}});

    ASSERT_EQ(bench.link.frames.size(), 1);
    EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xFF);
    // An order that is no permutation has no code of its own: it goes as 0.
    EXPECT_EQ(bench.payload(0), bytes({0}));
}

// Value 2 adds a 17-byte restart frame behind the 122-byte block frame before the single start, so
// both go as one batch; value 1 sends the block alone. The 122 bytes are 11 of framing, the value,
// a zero and 109 of block.
TEST(MediaCrateCommands, AllParametersWithValueTwoAddTheRestartToOneBatch)
{
    const struct {
        int value;
        QList<int> sizes;
    } cases[] = {{2, {122, 17}}, {1, {122}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CommandBench bench;
        UnitBoxPara* current = bench.crate.getCurrentUnitboxPara();
        current->boxScanWidth = 16;
        current->boxModuleHeight = 7;
        current->vBlank = 9;

        bench.crate.setAllParameter(c.value);

        EXPECT_EQ(bench.frameSizes(), c.sizes);
        EXPECT_EQ(bench.link.startPositions, QList<int>{0});
        EXPECT_EQ(bench.starts.count(), 1);
        EXPECT_EQ(bench.link.selectors.at(0), 0);
        EXPECT_EQ(bench.payload(0).left(2), bytes({c.value, 0}));
        // The call edits the current record itself: vBlank is cleared, and the offset becomes the
        // width times one more than the stored module height, 16 * (7 + 1) = 128.
        EXPECT_EQ(current->vBlank, 0);
        EXPECT_EQ(uint32_t(current->boxAddrChannelOffset), 16u * 8u);
        // Read after the call, so a change made within this range once the frame was built would
        // show up as a difference.
        const QByteArray block(reinterpret_cast<const char*>(current) + UnitBoxPara::kParameterBlockOffset,
                               int(UnitBoxPara::kParameterBlockSize));
        EXPECT_EQ(bench.payload(0).mid(2), block);
        if (c.value == 2) {
            EXPECT_EQ(bench.payload(1), bytes({1, 0, 0, 0, 0, 0}));
        }
    }
}

// Type 254 brings the two scan point frames ahead of the block. The single start position shows
// that all three belong to one batch.
TEST(MediaCrateCommands, SameParametersSendScanPointsThenTheBlockInOneNewBatch)
{
    CommandBench bench;
    bench.select(1, 5, 255, 0, 1);
    bench.crate.addUnitBoxInfoList({CommandBench::entry(5, 0)});
    UnitBoxPara* current = bench.crate.getCurrentUnitboxPara();
    current->boxPhonyType = 254;
    current->vBlank = 9;

    bench.crate.setUnitBoxSamePara(3);

    EXPECT_EQ(bench.link.commands, (QList<uchar>{0xA3, 0xA3, 0x95}));
    EXPECT_EQ(bench.frameSizes(), (QList<int>{1035, 402, 122}));
    EXPECT_EQ(bench.link.startPositions, QList<int>{0});
    EXPECT_EQ(bench.starts.count(), 1);
    EXPECT_EQ(bench.payload(2).left(2), bytes({3, 0}));
    EXPECT_EQ(current->vBlank, 0);
    const QByteArray block(reinterpret_cast<const char*>(current) + UnitBoxPara::kParameterBlockOffset,
                           int(UnitBoxPara::kParameterBlockSize));
    EXPECT_EQ(bench.payload(2).mid(2), block);
}

// Outside W1 mode PowerOffScreen still returns 0, so that result does not mean a frame went out.
// In W1 mode the payload is the screen index, then 1 for off or 0 for on. setShurtDownState and
// setShurtDownBack add one frame between them, which carries the state just set.
TEST(MediaCrateCommands, ScreenPowerIsSentOnlyInTheW1Mode)
{
    CommandBench bench;
    bench.select(0, 255, 255, 1, 1);
    bench.crate.setCurrWorkingMode(WorkingPlayerBox);

    EXPECT_EQ(bench.crate.PowerOffScreen(), 0);
    EXPECT_TRUE(bench.link.frames.isEmpty());
    EXPECT_EQ(bench.starts.count(), 0);

    bench.crate.setCurrWorkingMode(WorkingPlayerBoxW1);
    bench.crate.PowerOffScreen();
    bench.crate.PowerOnScreen();
    bench.crate.setShurtDownState(true);
    bench.crate.setShurtDownBack();
    ASSERT_EQ(bench.link.frames.size(), 3);
    EXPECT_EQ(bench.payload(0), bytes({1, 1}));
    EXPECT_EQ(bench.payload(1), bytes({1, 0}));
    EXPECT_EQ(bench.link.commands.at(2), 0x97);
    EXPECT_EQ(bench.payload(2), bytes({1, 1}));
}

TEST(MediaCrateCommands, CommandsWithoutATransportFailBeforeTheStart)
{
    MediaCrate crate;
    QSignalSpy starts(&crate, &MediaCrate::signalSendPagea);
    // The W1 mode is set so that the power command gets past its mode check and fails for the
    // missing transport instead of returning 0 early.
    crate.setCurrWorkingMode(WorkingPlayerBoxW1);

    EXPECT_EQ(crate.PowerOffScreen(), -1);
    crate.setColorTemp(1, 2, 3);
    EXPECT_EQ(starts.count(), 0);
}

TEST(MediaCrateCommands, CustomScanPointsGoInTwoChunksPerEntryOnlyForTheCustomScanType)
{
    // Two entries take two chunks each, so type 254 gives four frames, while type 0 gives none. No
    // start signal is emitted here; setUnitBoxSamePara, which sends the same chunks, does emit
    // one.
    const struct {
        uint8_t phonyType;
        QList<int> sizes;
    } cases[] = {{254, {1035, 402, 1035, 402}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phonyType);
        CommandBench bench;
        bench.select(1, 5, 255, 0, 1);
        bench.crate.addUnitBoxInfoList({CommandBench::entry(5, 0), CommandBench::entry(5, 1)});
        bench.crate.getCurrentUnitboxPara()->boxPhonyType = c.phonyType;
        bench.crate.getUnitBoxPapr()->blockHeight = 0x5A;
        // Markers where each chunk starts in the block.
        auto* block = reinterpret_cast<uint8_t*>(bench.crate.getUnitBoxPapr());
        block[0] = 0x11;
        block[1024] = 0x22;
        block[1024 + 384] = 0x33;

        bench.crate.setUnitBoxParaToSendCard();

        EXPECT_EQ(bench.frameSizes(), c.sizes);
        EXPECT_EQ(bench.starts.count(), 0);
        if (c.sizes.isEmpty())
            continue;
        EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xF5);
        // Six bytes lead each chunk: the third is the chunk number, and the last two are the
        // payload length with these six included, low byte first. 0x0400 = 1024 and 0x0187 = 391
        // are each 11 less than the frame sizes 1035 and 402.
        EXPECT_EQ(bench.payload(0).left(6), bytes({2, 0, 0, 0, 0x00, 0x04}));
        EXPECT_EQ(uchar(bench.payload(0)[6 + 6]), 0x5A);
        EXPECT_EQ(bench.payload(1).left(6), bytes({2, 0, 1, 0, 0x87, 0x01}));
        EXPECT_EQ(uchar(bench.payload(0)[6]), 0x11);
        EXPECT_EQ(uchar(bench.payload(1)[6]), 0x22);
        EXPECT_EQ(uchar(bench.payload(1)[6 + 384]), 0x33);
    }
}

// Numbers go low byte first and are cut to the width of their place: 0x1234 becomes 34 12, and the
// column width 0x12345 keeps only 45 23.
TEST(MediaCrateCommands, TestWindowRecordsGoToEveryBoxByUdpWithoutABatch)
{
    ParSettingParam param;
    param.guidValue = 0x106;
    param.twinkleStopped = 1;
    param.columnWidth = 0x12345;
    // Colours are matched by their red, green and blue values, so green held as HSV and half
    // transparent red keep their codes. QColor() has the values of black but is not valid, and has
    // to give 0 rather than black's 3.
    const struct {
        const char* name;
        std::function<void(MediaCrate&)> call;
        QByteArray record;
    } cases[] = {
        {"state", [](MediaCrate& c) { c.setParaSettingTestState(0x1234, 7, 3); }, bytes({1, 3, 0x34, 0x12, 7, 0})},
        {"red", [](MediaCrate& c) { c.setParaSettingTestBColor(Qt::red); }, bytes({0, 2})},
        {"white", [](MediaCrate& c) { c.setParaSettingTestBColor(Qt::white); }, bytes({0, 4})},
        {"green as HSV", [](MediaCrate& c) { c.setParaSettingTestBColor(QColor(Qt::green).toHsv()); }, bytes({0, 1})},
        {"red half transparent", [](MediaCrate& c) { c.setParaSettingTestBColor(QColor(255, 0, 0, 128)); },
         bytes({0, 2})},
        {"other", [](MediaCrate& c) { c.setParaSettingTestBColor(QColor(1, 2, 3)); }, bytes({0, 0})},
        {"black", [](MediaCrate& c) { c.setParaSettingTestBColor(Qt::black); }, bytes({0, 3})},
        {"no colour", [](MediaCrate& c) { c.setParaSettingTestBColor(QColor()); }, bytes({0, 0})},
        {"parameters", [&](MediaCrate& c) { c.setParaSettingTestPara(param); },
         bytes({2, 6, 1, 0, 0, 0, 0, 0, 0, 1}) + QByteArray(22, 0) + bytes({0x45, 0x23})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandBench bench;

        c.call(bench.crate);

        ASSERT_EQ(bench.link.frames.size(), 1);
        EXPECT_EQ(bench.link.commands.at(0), 0xF0);
        EXPECT_EQ(bench.link.selectors.at(0), 1);
        EXPECT_EQ(bench.payload(0), c.record);
        EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xFF);
        EXPECT_TRUE(bench.link.startPositions.isEmpty());
        EXPECT_EQ(bench.starts.count(), 0);
    }
}

// Each box is addressed by its own card_addr in the low half of byte 4, giving F1 and F4. A start
// position and a signal are expected per box, so position 0 is recorded twice instead of once for
// both frames.
TEST(MediaCrateCommands, EachBoxGetsItsOwnParameterBlockAsItsOwnBatch)
{
    CommandBench bench;
    auto* first = new SendCardInfo;
    first->card_addr = 1;
    first->screen_width = 0x0280;
    auto* second = new SendCardInfo;
    second->card_addr = 4;
    bench.crate.setSendCardList(new QList<SendCardInfo*>{first, second});

    bench.crate.setSendCardParameter();

    ASSERT_EQ(bench.link.frames.size(), 2);
    EXPECT_EQ(bench.link.frames[0].size(), 116);
    EXPECT_EQ(bench.link.commands.at(0), 0x82);
    EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xF1);
    EXPECT_EQ(uchar(bench.link.frames[1][4]), 0xF4);
    EXPECT_EQ(bench.payload(0).mid(10, 2), bytes({0x80, 0x02}));
    EXPECT_EQ(bench.link.startPositions, (QList<int>{0, 0}));
    EXPECT_EQ(bench.starts.count(), 2);
}

TEST(MediaCrateCommands, ColourOrderAndCalibrationGoToEachEntrysCardWithoutAStart)
{
    CommandBench bench;
    bench.select(1, 3, 1, 0, 1);
    bench.crate.addUnitBoxInfoList({CommandBench::entry(3, 0), CommandBench::entry(3, 1)});
    bench.crate.setStep4ColorData(Step4ColorData{{1, 2, 0, 3}});
    UnitBoxPara* current = bench.crate.getCurrentUnitboxPara();
    current->mRedCali = 200;
    current->mGreenCali = 150;
    current->mBlueCali = 100;
    // setStep4ColorData has already sent frames of its own; clearing the records leaves only what
    // the next call does.
    bench.link.frames.clear();
    bench.link.commands.clear();
    bench.starts.clear();

    bench.crate.setRGBPosAndColorTemp();

    // Each entry gets the colour order and then the calibration, both to address F3 FF whatever
    // its port. Order 1, 2, 0 goes out as code 2.
    EXPECT_EQ(bench.link.commands, (QList<uchar>{0x88, 0x87, 0x88, 0x87}));
    for (int i = 0; i < bench.link.frames.size(); ++i) {
        EXPECT_EQ(uchar(bench.link.frames[i][4]), 0xF3) << i; // address 3, port 15
        EXPECT_EQ(uchar(bench.link.frames[i][5]), 0xFF) << i;
        EXPECT_EQ(bench.payload(i), i % 2 ? bytes({200, 150, 100}) : bytes({2})) << i;
    }
    EXPECT_EQ(bench.starts.count(), 0);
}
