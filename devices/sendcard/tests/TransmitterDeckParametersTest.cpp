/*
 * Checks, byte by byte, the parameter frames a TransmitterDeck sends and the records it keeps
 * while doing so. One fixture puts the deck on a line with two simulated sending cards; its tests
 * call a send, wait for the frames to arrive and compare their order, address bytes and payload.
 * The other fixture has a deck without a transport, so its tests look at the current record, the
 * unit-box list and the register block, and at return values. Frames are counted from a mark taken
 * after set-up, so a test that wants a fresh count must move that mark itself.
 */
#include "TransmitterDeckLine.h"

#include "ConnectionCards.h"
#include "SendingCardFrames.h"

#include <QXmlStreamReader>
#include <QtEndian>

#include <cstring>
#include <functional>

namespace {

using namespace TransmitterDeckLineFixture;

constexpr int kWorkFreq = 14;   // offsets in the sending card's 105-byte block
constexpr int kSyncEnable = 36;
// Unlike the two offsets above, this one counts from the start of a frame: the command is byte 8
// and its payload follows. Two more bytes close the frame, so n payload bytes make a frame of n +
// 11, for example 109 + 11 = 120 for a 0x8C block.
constexpr int kPayload = 9;

// The sending card's number is stored twice, in the entry and in the card inside it, and both must
// agree. The card is changed in the entry's own copy, so the caller's card keeps its number.
RecvCardPosInoListInSend onePort(int sendNum, const RecvCardPosInfo& card)
{
    RecvCardPosInoListInSend entry;
    entry.sendNum = sendNum;
    entry.recvCardList = {card};
    entry.recvCardList.first().sendNum = sendNum;
    return entry;
}

// The receiving card's second argument is 0x20 plus the address, so cards 0 and 1 carry 0x20 and
// 0x21 and can be told apart.
Card sendingCard(uchar address, std::array<uchar, 3> version, uchar workFreq, bool syncEnabled)
{
    Card card;
    card.address = address;
    card.version = version;
    card.parameterBlock[kWorkFreq] = char(workFreq);
    card.parameterBlock[kSyncEnable] = char(syncEnabled ? 1 : 0);
    card.receivingCards = {recvCard(0, uchar(0x20 + address))};
    return card;
}

// Reads a little-endian word counted from the payload's first byte. There is no bounds check, so
// the frame must be known to be long enough. Register blocks open with two chunk bytes, which is
// why callers add 2 to a register's offset.
quint16 wordAt(const QByteArray& frame, int payloadOffset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(frame.constData()) + kPayload + payloadOffset);
}

class TransmitterDeckParameters : public TransmitterDeckLine {
protected:
    // Both sending cards found, one 128 x 64 receiving card on port 0 of each, and a
    // current record with a custom scan table of 8-row modules at brightness 200.
    void connectTwoCards(std::array<uchar, 3> secondVersion)
    {
        // The cards differ in all that the register block depends on: card 0 is at 5.1.9 with 60
        // Hz and no sync, card 1 has the version under test with 120 Hz and sync.
        connectCards({sendingCard(0, {5, 1, 9}, 60, false), sendingCard(1, secondVersion, 120, true)});
        findCards(2);
        // The receiving cards lie side by side, the second starting at column 128, where the first
        // ends.
        deck.setSendUnitBoxList({onePort(0, placedCard(0, 0, 0, 128, 64)),
                                 onePort(1, placedCard(0, 128, 0, 128, 64))});
        UnitBoxPara* current = deck.getCurrentUnitboxPara();
        current->boxPhonyType = 0xFE;
        // The field holds the row count minus one, so 7 means 8 rows and 15 means 16.
        current->boxModuleHeight = 7;
        current->screen_brightness = 200;
        // Must come last: the frames exchanged while the cards were being found lie below the mark
        // and would otherwise show up in every expected sequence.
        before = cardsGot.frames.size();
    }

    // Returns a copy of the frames received so far. Later arrivals are not in it, so code that
    // waits has to call it again on each check.
    QList<QByteArray> sentSinceSetUp() const { return cardsGot.frames.mid(before); }

    QList<uchar> commandsSinceSetUp() const
    {
        QList<uchar> commands;
        for (const QByteArray& f : sentSinceSetUp())
            commands << uchar(f.at(8));
        return commands;
    }

    // Arrival order is kept, so an index picks a frame by its place among those of the same
    // command, not by its address. Check the size first where a frame may be missing, as at() does
    // not accept an index past the end.
    QList<QByteArray> framesOf(uchar command) const
    {
        QList<QByteArray> frames;
        for (const QByteArray& f : sentSinceSetUp())
            if (uchar(f.at(8)) == command)
                frames << f;
        return frames;
    }

    // The count is a total since the mark, not the number of new frames, so successive waits in
    // one test use rising numbers. It is a minimum, too: surplus frames already in are caught by
    // the comparison that follows. A failed assertion here leaves only this helper, and the test
    // goes on to its own checks.
    void waitForFrames(int count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentSinceSetUp().size() >= count; }, kDeadlineMs))
            << dump().toStdString();
    }

    // Index in cardsGot.frames of the first frame that belongs to the test; moving it to the
    // current size starts a new count.
    int before = 0;
};

TEST_F(TransmitterDeckParameters, AllParametersToAnOldAndANewCard)
{
    connectTwoCards({5, 2, 0});
    // Copied before the send, so the expected block is worked out from the record as it was and
    // not from what the send may have written into it.
    UnitBoxPara expected = *deck.getCurrentUnitboxPara();
    QSignalSpy started(&deck, &TransmitterDeck::signalSendPagea);

    EXPECT_NE(deck.SetUnitBoxPara(), -1);
    EXPECT_EQ(started.count(), 1) << "the batch starts once, with every frame in it";
    // Read as four parts: four scan-table frames, a 0x88 and 0x87 pair per card, a group of seven
    // opened by 0x8C per card, and one closing 0x8E per card, so 4 + 4 + 14 + 2 = 24 frames. One
    // card newer than 5.1.9 is enough for both groups to hold the register block.
    const QList<uchar> sequence{0xA3, 0xA3, 0xA3, 0xA3, 0x88, 0x87, 0x88, 0x87,
                                0x8C, 0xAD, 0xA7, 0xAA, 0xAA, 0x8D, 0x8D,
                                0x8C, 0xAD, 0xA7, 0xAA, 0xAA, 0x8D, 0x8D, 0x8E, 0x8E};
    waitForFrames(sequence.size());
    EXPECT_EQ(commandsSinceSetUp(), sequence);

    // The parameter block: the record's bytes 22 to 130 with the geometry of the smallest
    // card (128 x 64, address rows of 8, one output) and brightness 200 as the blanking
    // count of 128 lines: 128 - 128 x 400 / 512 = 28.
    expected.boxWidth = 128;
    expected.boxHeight = 64;
    expected.screen_output_mode = 1;
    expected.mBoxScanAddHedght = 8;
    // Eight address rows over a module of eight rows is 1, times 128 gives 128. The same division
    // yields 0 when the module has more rows than the table has address rows.
    expected.boxScanWidth = expected.boxScanHeight = 128;
    expected.boxChannelOffset = 7;
    expected.boxFrameCount = 22;
    expected.vBlank = 0;
    // The scan width times the rows of a module: 128 x 8 = 1024.
    expected.boxAddrChannelOffset = 128 * 8;
    expected.screen_brightness = 28;
    // The record's memory layout is what goes over the line, so moving, resizing or inserting a
    // field between bytes 22 and 130 changes the block.
    const QByteArray block(reinterpret_cast<const char*>(&expected) + 22, 109);
    const QList<QByteArray> blocks = framesOf(0x8C);
    // An assertion and not an expectation, because the next lines index both blocks.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks.at(0).size(), 120);
    // The low four bits of byte 4 are the sending card and the high four the port, with F for all
    // ports: 0xF0 is card 0, 0xF1 card 1.
    EXPECT_EQ(uchar(blocks.at(0).at(4)), 0xF0) << "card 0, every port";
    EXPECT_EQ(blocks.at(0).mid(kPayload, 109).toHex(), block.toHex());
    EXPECT_EQ(uchar(blocks.at(1).at(4)), 0xF1);
    EXPECT_EQ(blocks.at(1).mid(kPayload, 109).toHex(), block.toHex()) << "the second card gets the same count";
    EXPECT_EQ(+deck.getCurrentUnitboxPara()->screen_brightness, 200) << "the record keeps the brightness";

    // The register block, built per card for its frame rate: 60 Hz gives 10 grey-slot
    // periods per frame (multiplier 8: 80), 120 Hz gives 5 (40); both leave timing 13.
    const QList<QByteArray> registers = framesOf(0xAD);
    ASSERT_EQ(registers.size(), 2);
    for (const QByteArray& f : registers) {
        EXPECT_EQ(f.size(), 1037);
        // Although built for one card's frame rate, the register block goes out to the general
        // address ffff, unlike the 0x8C block before it.
        EXPECT_EQ(f.mid(4, 2), QByteArray::fromHex("ffff"));
        EXPECT_EQ(f.mid(kPayload, 2), QByteArray::fromHex("0201"));
        EXPECT_EQ(wordAt(f, 2 + 20), 127) << "width - 1, rounded up to 16 columns";
        EXPECT_EQ(wordAt(f, 2 + 22), 63);
        EXPECT_EQ(wordAt(f, 2 + 104), 0x3B3B) << "8-row modules, one row per column";
        EXPECT_EQ(uchar(f.at(kPayload + 2 + 118)), 11);
        // Only card 1 was set up with sync, yet the bit is expected in both blocks: the setting is
        // not taken from the card whose group the block is in.
        EXPECT_EQ(uchar(f.at(kPayload + 2 + 124)) & 1, 1) << "the last card enables the sync";
        EXPECT_EQ(wordAt(f, 2 + 152), 13);
    }
    EXPECT_EQ(uchar(registers.at(0).at(kPayload + 2 + 126)), 80);
    EXPECT_EQ(uchar(registers.at(1).at(kPayload + 2 + 126)), 40);

    // The grey distribution of grey level 11, mode 3: row 0 is planes 15, 9 (extended)
    // and 14, the last flagged; area B counts 3 entries.
    const QByteArray grey = framesOf(0xA7).at(0);
    // The 1037 bytes are 11 of framing, 2 chunk bytes and 1024 of table.
    EXPECT_EQ(grey.size(), 1037);
    // After the chunk bytes 0201 come three little-endian words: 0x000F, 0x0039 and 0x800E. Their
    // low four bits give planes 15, 9 and 14, and the top bit of the third is the flag of the last
    // entry.
    EXPECT_EQ(grey.mid(kPayload, 8), QByteArray::fromHex("02010f0039000e80"));
    // Offset 514 is the 2 chunk bytes plus 512, so area B begins halfway through the 1024 bytes.
    EXPECT_EQ(grey.mid(kPayload + 514, 3), QByteArray::fromHex("202621"));

    // Row tables say that none applies; the apply frames close the sequence.
    EXPECT_EQ(uchar(framesOf(0xAA).at(0).at(kPayload)), 3);
    const QList<QByteArray> apply = framesOf(0x8E);
    EXPECT_EQ(apply.at(0).mid(4, 1) + apply.at(0).mid(kPayload, 1), QByteArray::fromHex("f001"));
    EXPECT_EQ(apply.at(1).mid(4, 1) + apply.at(1).mid(kPayload, 1), QByteArray::fromHex("f101"));
}

TEST_F(TransmitterDeckParameters, BasicParametersWithOldCardsOnly)
{
    connectTwoCards({5, 1, 9});
    // The flag changes the address of the 0x8C blocks only; without it they would go to every
    // port, as in the test above.
    deck.setProductTestFlag(true);
    EXPECT_NE(deck.setBasicScreenParameters(), -1);
    // Compared with the full send, the 0x88 and 0x87 pair appears once instead of once per card,
    // and each card's group shrinks to its 0x8C block.
    const QList<uchar> sequence{0xA3, 0xA3, 0xA3, 0xA3, 0x88, 0x87, 0x8C, 0x8C, 0x8E, 0x8E};
    waitForFrames(sequence.size());
    EXPECT_EQ(commandsSinceSetUp(), sequence) << "no register block without a card newer than 5.1.9";
    const QList<QByteArray> blocks = framesOf(0x8C);
    EXPECT_EQ(uchar(blocks.at(0).at(4)), 0x00) << "the product test addresses port 0";
    EXPECT_EQ(uchar(blocks.at(1).at(4)), 0x01);
    EXPECT_EQ(uchar(framesOf(0x8E).at(0).at(4)), 0xF0) << "the closing frame keeps the selected port";
    EXPECT_EQ(uchar(framesOf(0x8E).at(0).at(kPayload)), 3);

    // The scan table: the main scan-point record in two chunks of 1024 and 391.
    const QList<QByteArray> scan = framesOf(0xA3);
    EXPECT_EQ(scan.at(0).size(), 1035);
    // Bytes 4 and 5 hold the chunk's length, low byte first: 0004 is 0x0400 = 1024 here, and 8701
    // in the next chunk is 0x0187 = 391. With 11 bytes of framing these give the frame sizes 1035
    // and 402. Byte 2 goes from 0 to 1 with the chunk.
    EXPECT_EQ(scan.at(0).mid(kPayload, 7), QByteArray::fromHex("02000000000408"));
    EXPECT_EQ(scan.at(1).size(), 402);
    EXPECT_EQ(scan.at(1).mid(kPayload, 6), QByteArray::fromHex("020001008701"));
}

TEST_F(TransmitterDeckParameters, BasicScreenParametersAreTheParameterBlockAlone)
{
    connectTwoCards({5, 2, 0});
    QSignalSpy started(&deck, &TransmitterDeck::signalSendPagea);
    // The arguments are sending card, port and receiving card. Port 2 and card 1 share one byte, 2
    // x 16 + 1 = 0x21, and the receiving card 3 fills the next.
    deck.sendBasicScreenParameters(1, 2, 3);
    EXPECT_EQ(started.count(), 0) << "appended only";
    // The call before only queued its frame, so the test starts the batch by emitting the signal
    // itself; without this the wait would run into its deadline.
    emit deck.signalSendPagea(0, 1);
    waitForFrames(1);
    EXPECT_EQ(commandsSinceSetUp(), QList<uchar>{0x8C}) << "no register block even for a card newer than 5.1.9";
    const QByteArray block = framesOf(0x8C).at(0);
    EXPECT_EQ(block.size(), 120);
    EXPECT_EQ(block.mid(4, 2), QByteArray::fromHex("2103")) << "card 1 on port 2, receiving card 3";
}

TEST_F(TransmitterDeckParameters, NewCardsGetTheRowTableReadBackFromTheCard)
{
    connectTwoCards({5, 2, 0});
    // Must be set before the send, since the row table is used only for a record whose module
    // height agrees with it.
    deck.getCurrentUnitboxPara()->boxModuleHeight = 15; // the read-back table's module height
    deck.setReadbackPytonTabFlag(true);
    EXPECT_NE(deck.SetUnitBoxPara(), -1);
    // The sequence of the full send without its four leading 0xA3 frames, which leaves 20.
    const QList<uchar> sequence{0x88, 0x87, 0x88, 0x87, 0x8C, 0xAD, 0xA7, 0xAA, 0xAA, 0x8D, 0x8D,
                                0x8C, 0xAD, 0xA7, 0xAA, 0xAA, 0x8D, 0x8D, 0x8E, 0x8E};
    waitForFrames(sequence.size());
    EXPECT_EQ(commandsSinceSetUp(), sequence) << "no scan tables while the read-back table is in use";
    // Index 1 is still in the first group, yet the address below is card 1's: the two 0xAA frames
    // of a group do not both go to the card whose 0x8C block opened it.
    const QByteArray table = framesOf(0xAA).at(1);
    EXPECT_EQ(table.size(), 1037);
    EXPECT_EQ(table.mid(4, 2), QByteArray::fromHex("f1ff"));
    // A real table starts with the chunk bytes 02 01, whereas the frame that says no table applies
    // starts with 3.
    EXPECT_EQ(table.mid(kPayload, 2), QByteArray::fromHex("0201"));
    // The register block takes the scan and row codes the card reported.
    EXPECT_EQ(wordAt(framesOf(0xAD).at(0), 2 + 104), deck.readback().readback_rgb_height);
    // A send does not use up the flag, so the next one would take the read-back table again.
    EXPECT_TRUE(deck.getReadbackPytonTabFlag());
}

// After a read-back the record's scan type is the card's custom scan table, whose
// main record may have fewer address rows than the module has scan lines: the
// block keeps the scan geometry the record holds instead of zeros. A record that
// holds none is refused and said why; nothing is sent and the record stays.
TEST_F(TransmitterDeckParameters, AScanGeometryOfZeroIsNeverSent)
{
    connectTwoCards({5, 2, 0});
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    current->boxModuleHeight = 15; // 1/16 with 8 address rows: 8 / 16 x 128 = 0
    // The values to fall back on. They are what the block must carry once the calculation gives 0.
    current->boxScanWidth = current->boxScanHeight = 128;
    QSignalSpy told(&deck, &TransmitterDeck::signalInformation);
    EXPECT_NE(deck.SetUnitBoxPara(), -1);
    // Waits for the closing frame of each card instead of a total, so the test does not depend on
    // how many frames come in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(0x8E).size() == 2; }, kDeadlineMs)) << dump().toStdString();
    const QList<QByteArray> blocks = framesOf(0x8C);
    ASSERT_EQ(blocks.size(), 2);
    for (const QByteArray& block : blocks) {
        EXPECT_EQ(wordAt(block, 0), 128) << "scan width";
        EXPECT_EQ(wordAt(block, 2), 128) << "scan height";
    }
    EXPECT_EQ(told.count(), 0);

    current->boxScanWidth = current->boxScanHeight = 0;
    // A byte image of the whole record, so that a change to any field during the refused sends is
    // noticed.
    const QByteArray held(reinterpret_cast<const char*>(current), sizeof *current);
    // Moves the mark past the first send, so that only frames of the refused calls and of the
    // brightness command below can be counted.
    before = cardsGot.frames.size();
    // All three ways of sending the record share the refusal, and each reports it once, which
    // makes the three signals counted below.
    EXPECT_EQ(deck.SetUnitBoxPara(), -1);
    EXPECT_EQ(deck.setAllParameter(1), -1);
    EXPECT_EQ(deck.setUnitBoxSamePara(1), -1);
    ASSERT_EQ(told.count(), 3);
    EXPECT_TRUE(told.at(0).at(1).toString().startsWith("The parameters were not sent:"))
        << told.at(0).at(1).toString().toStdString();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(current), sizeof *current).toHex(), held.toHex());
    // Serves as a marker: had a refused send left frames in the queue, they would arrive before or
    // with this one and spoil the single-command list.
    deck.setBrightness(100);
    waitForFrames(1);
    EXPECT_EQ(commandsSinceSetUp(), QList<uchar>{0x91}) << "nothing of the refused sends went out";
}

TEST_F(TransmitterDeckParameters, SaveAndWholeScreenBlocks)
{
    connectTwoCards({5, 1, 9});
    // Called for its side effect. The list does not exist until it is first asked for, and it then
    // starts with one record, the one whose answer is counted below.
    deck.getUniboxList();
    EXPECT_NE(deck.SaveUnitBoxPara(), -1);
    waitForFrames(2);
    EXPECT_EQ(framesOf(0x8F).size(), 2);
    EXPECT_EQ(framesOf(0x8F).at(1).mid(4, 2), QByteArray::fromHex("f1ff"));
    EXPECT_EQ(link->comSend()->supervisor()->unitBoxCount(), 1) << "one receiving-card record answers";

    EXPECT_NE(deck.setAllParameter(0x1234), -1);
    // The total since the mark: two save frames, one per sending card, and this one.
    waitForFrames(3);
    const QByteArray screen = framesOf(0x95).at(0);
    // The 109 bytes of the 0x8C block behind two bytes of its own, plus 11 of framing: 109 + 2 +
    // 11 = 122.
    EXPECT_EQ(screen.size(), 122);
    EXPECT_EQ(screen.mid(4, 2), QByteArray::fromHex("ffff"));
    // Only the low byte of 0x1234 travels, followed by a zero.
    EXPECT_EQ(screen.mid(kPayload, 2), QByteArray::fromHex("3400"));
    EXPECT_EQ(screen.mid(kPayload + 2, 2), QByteArray::fromHex("8000")) << "the scan width, as in the 0x8C block";

    const uchar payload[2] = {7, 8};
    EXPECT_NE(deck.SetAllSendPraramenter(0x9A, payload, 2, ComSendAppend), -1);
    waitForFrames(5);
    EXPECT_EQ(framesOf(0x9A).at(0).mid(4, 2), QByteArray::fromHex("f0ff"));
    EXPECT_EQ(framesOf(0x9A).at(1).mid(4, 2) + framesOf(0x9A).at(1).mid(kPayload, 2), QByteArray::fromHex("f1ff0708"));
}

// Every receiving card of the list answers the save; one is counted on only when
// there is no list at all.
TEST_F(TransmitterDeckParameters, SaveCountsTheAnswersOfTheReceivingCardList)
{
    connectTwoCards({5, 1, 9});
    // The count is read straight after the call, without waiting for frames, so it has to be set
    // by the save itself.
    auto countAfterSave = [&] {
        EXPECT_NE(deck.SaveUnitBoxPara(), -1);
        return link->comSend()->supervisor()->unitBoxCount();
    };
    // Has to be checked through unitBoxes(), because getUniboxList() would create the list and the
    // case without one could no longer be reached.
    ASSERT_EQ(deck.unitBoxes(), nullptr);
    EXPECT_EQ(countAfterSave(), 1) << "no list";
    QList<UnitBoxPara*>* list = deck.getUniboxList();
    list->append(new UnitBoxPara(*deck.getCurrentUnitboxPara()));
    list->append(new UnitBoxPara(*deck.getCurrentUnitboxPara()));
    // One record the list was created with and two appended.
    EXPECT_EQ(countAfterSave(), 3);
    // Clearing leaves an empty list, not a missing one, so the count becomes 0 and does not return
    // to 1.
    deck.clearUnitBoxList();
    EXPECT_EQ(countAfterSave(), 0) << "an emptied list";
}

TEST_F(TransmitterDeckParameters, ShortCommandsGoWhereTheSelectionSays)
{
    connectTwoCards({5, 1, 9});
    SendSelectMode select;
    select.sendCardIndex = 1;
    select.portIndex = 0;
    select.recvCardIndex = 4;
    deck.setSendSelectmode(select);

    // Each command is a batch of its own; the next waits until the cards have it.
    deck.setBrightness(300);
    waitForFrames(1);
    deck.setColorTemp(200, 210, 220);
    waitForFrames(2);
    deck.setStep4ColorData(Step4ColorData{{1, 2, 0, 3}});
    waitForFrames(3);
    // From here the frames go to ffff and name the screen in their first payload byte, where the
    // colour commands before named a card in the address.
    select.bySendCard = 0;
    select.screenIndex = 2;
    deck.setSendSelectmode(select);
    deck.setGammaValue(36);
    waitForFrames(4);
    deck.PowerOffScreen();
    waitForFrames(5);
    deck.PowerOnScreen();
    waitForFrames(6);

    QList<QByteArray> seen;
    // Address, a slash, then command and payload. Taking 10 off the length drops the 8 bytes
    // before the command and the 2 closing ones. The colour frame thus reads f1ff/87c8d2dc, with
    // c8, d2 and dc for 200, 210 and 220.
    for (const QByteArray& f : sentSinceSetUp())
        seen << f.mid(4, 2).toHex() + "/" + f.mid(8, f.size() - 10).toHex();
    EXPECT_EQ(seen, (QList<QByteArray>{"ffff/9100ff", "f1ff/87c8d2dc", "f1ff/8802", "ffff/920224", "ffff/960202",
                                       "ffff/960201"}))
        << "brightness to screen 0 of 1; colours to the selected card, every port; gamma and power to screen 2";

    const UnitBoxPara* current = deck.getCurrentUnitboxPara();
    EXPECT_EQ(+current->screen_brightness, 255);
    // The upper four bits of chipType hold the colour order, the 2 also sent as 8802.
    EXPECT_EQ(current->chipType >> 4, 2);
    EXPECT_EQ(+current->redGamma, 36);
    // The first sending card's record takes the colour as well, though the only 0x87 frame went to
    // card 1.
    EXPECT_EQ(+deck.getSendCardList()->first()->color_g_temp, 210);
    EXPECT_EQ(+deck.getSendCardList()->at(1)->color_rgb_pos, 2);
}

// A manager without a transport: what the record operations store and the register block holds.
class TransmitterDeckRecords : public ::testing::Test {
protected:
    void SetUp() override { ensureCoreApplication(); }

    // Adds a sending card the way the line would: its answer is built as bytes and given to the
    // deck's own receive method, so version and frame rate pass through the normal parsing.
    void addSendCard(uchar address, std::array<uchar, 3> version, uchar workFreq = 60)
    {
        QByteArray block(105, 0);
        block[kWorkFreq] = char(workFreq);
        QByteArray answer = SendingCardFrames::sendCardRecord(address, version, block);
        deck.readMyCom(reinterpret_cast<uchar*>(answer.data()), answer.size());
    }

    // On first use the created list already holds one record, so one append makes two. Tests look
    // at index 1, a separate copy of the current record, to see which changes reach the list.
    QList<UnitBoxPara*>* listOfTwo()
    {
        QList<UnitBoxPara*>* list = deck.getUniboxList();
        list->append(new UnitBoxPara(*deck.getCurrentUnitboxPara()));
        return list;
    }

    TransmitterDeck deck;
};

TEST_F(TransmitterDeckRecords, ParameterBlockTurnsBrightnessIntoTheBlankingCount)
{
    UnitBoxPara record = *deck.getCurrentUnitboxPara();
    uchar block[109];
    // The count is scaled by the scan width of 128, not by the scan height of 64: brightness 0
    // blanks all 128, and 128 blanks 128 - 128 x 256 / 512 = 64. Anything above 255 counts as
    // full.
    const struct {
        uint16_t brightness;
        uint16_t count;
    } cases[] = {{255, 0}, {0, 128}, {300, 0}, {128, 64}};
    for (const auto& c : cases) {
        record.boxScanWidth = 128;
        record.boxScanHeight = 64;
        record.boxModuleHeight = 15;
        record.vBlank = 9;
        record.screen_brightness = c.brightness;
        EXPECT_EQ(deck.fillInitPara(&record, block), 109);
        // The block starts at byte 22 of the record, so record bytes 52 and 53 are found at 30 and
        // 31, low byte first.
        EXPECT_EQ(block[52 - 22] | block[53 - 22] << 8, c.count) << c.brightness;
        EXPECT_EQ(+record.screen_brightness, c.brightness) << "every later block converts from it again";
        // The call also writes into the record it is given: vBlank is cleared from 9, and the
        // address offset is recalculated as 128 x (15 + 1).
        EXPECT_EQ(+record.vBlank, 0);
        EXPECT_EQ(+record.boxAddrChannelOffset, 128u * 16);
    }
    EXPECT_EQ(deck.fillInitPara(nullptr, block), 0);
}

TEST_F(TransmitterDeckRecords, StoresOfGreyLevelColoursAndOrder)
{
    QList<UnitBoxPara*>* list = listOfTwo();
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    // Reaches the list records only; the current record keeps 11.
    deck.setSeveralGrayLevel(4);
    EXPECT_EQ(+current->grayLevel, 11);
    EXPECT_EQ(+list->at(1)->grayLevel, 4);

    deck.setBrightness(0);
    EXPECT_EQ(+current->screen_brightness, 255) << "no line: the record keeps what the cards hold";

    list->at(1)->mGreenCali = 200; // a list record's own maximum stays when another colour changes
    deck.setRedColorTemp(7);
    deck.setBlueColorTemp(9);
    EXPECT_EQ(QList<int>({current->mRedCali, current->mGreenCali, current->mBlueCali}), QList<int>({7, 255, 9}));
    const UnitBoxPara* listed = list->at(1);
    EXPECT_EQ(QList<int>({listed->mRedCali, listed->mGreenCali, listed->mBlueCali}), QList<int>({7, 200, 9}));

    // The colour-order test's positions become the RGB sequence and come back from it.
    deck.setStep4ColorData(Step4ColorData{{1, 2, 0, 3}});
    EXPECT_EQ(current->chipType >> 4, 2);
    EXPECT_EQ(current->chipType & 0x0F, 0);
    EXPECT_EQ(deck.getRGB(), 2);
    EXPECT_EQ(+list->at(1)->mRGBSequence, 2);
    // Four equal positions cannot be turned into an order, so the order falls back to 0 and does
    // not stay at 2.
    deck.setStep4ColorData(Step4ColorData{{0, 0, 0, 0}});
    EXPECT_EQ(deck.getRGB(), 0) << "no permutation: the default order";
    // The reverse direction: order 2 in the upper bits gives the positions 1, 2, 0 again, and 5 in
    // screen_have_four_color gives the fourth colour 1.
    current->chipType = 0x20;
    current->screen_have_four_color = 5;
    deck.setColorDataFromParas(current);
    const Step4ColorData colors = deck.getStep4ColorData();
    EXPECT_EQ(QList<int>({colors.color[0], colors.color[1], colors.color[2], colors.color[3]}), QList<int>({1, 2, 0, 1}));
    EXPECT_EQ(QList<int>({current->DisplayColor1, current->DisplayColor2, current->DisplayColor3, current->DisplayColor4}),
              QList<int>({1, 2, 0, 1}));

    AdvancedSetValue advanced;
    // Wider than the field on purpose: only the low byte 0x84 of 0x184 is stored, in the current
    // record and in the list.
    advanced.expandOutput = 0x184;
    deck.updateAdvanceValue(advanced);
    EXPECT_EQ(+current->screen_output_mode, 0x84);
    EXPECT_EQ(+list->at(1)->screen_output_mode, 0x84);
}

// A window that shows the brightness starts at what the cards have: full brightness
// until a value reaches them. With no line none does: the window is told what the
// cards hold.
TEST_F(TransmitterDeckRecords, TheBrightnessReadIsTheCurrentRecords)
{
    EXPECT_EQ(deck.getBrightness(), 255);
    QSignalSpy back(&deck, &TransmitterDeck::brightnessNotTaken);
    // The signal comes for each refused value, in range or not, hence three in all.
    for (int sent : {128, 0, 300}) {
        deck.setBrightness(sent);
        EXPECT_EQ(deck.getBrightness(), 255) << sent;
    }
    EXPECT_EQ(back.count(), 3);
    EXPECT_EQ(back.last().at(0).toInt(), 255);
    deck.getCurrentUnitboxPara()->screen_brightness = 64; // read back or loaded
    EXPECT_EQ(deck.getBrightness(), 64);
}

TEST_F(TransmitterDeckRecords, PanelRecordGoesToTheCurrentAndListRecords)
{
    QList<UnitBoxPara*>* list = listOfTwo();
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    UnitBoxPara panel = *current;
    panel.grayLevel = 4;
    panel.boxModuleHeight = 16;
    panel.screen_brightness = 3;
    panel.redGamma = 40;
    panel.moduleWidth = 64;
    panel.screen_have_four_color = 1;
    panel.DisplayColor4 = 2;
    panel.screen_output_table[5] = 99;
    // Remembered because the panel's module width must reach the current record but not this one.
    const int32_t listModuleWidth = list->at(1)->moduleWidth;
    deck.setCurrentUnitboxPara(&panel, SendSelectMode{});

    // Some values are adjusted on the way in: a module height of 16 is stored as 15 and a
    // brightness of 3 is raised to 10. Grey level and module width go to the current record alone,
    // while module height and the fourth colour go to the list as well.
    EXPECT_EQ(+current->grayLevel, 4);
    EXPECT_EQ(+current->boxModuleHeight, 15);
    EXPECT_EQ(+current->screen_brightness, 10);
    EXPECT_EQ(+current->redGamma, 40);
    EXPECT_EQ(+current->moduleWidth, 64);
    EXPECT_EQ(+current->screen_have_four_color, 7);
    EXPECT_EQ(+current->screen_output_table[5], 99);
    const UnitBoxPara* listed = list->at(1);
    EXPECT_EQ(+listed->grayLevel, 11);
    EXPECT_EQ(+listed->boxModuleHeight, 15);
    EXPECT_EQ(+listed->moduleWidth, listModuleWidth);
    EXPECT_EQ(+listed->screen_have_four_color, 7);
    EXPECT_EQ(+listed->DisplayColor4, 2);
    EXPECT_EQ(deck.getStep4ColorData().color[3], 2);

    // Resets the record in place, so the pointer taken at the start still shows the result.
    deck.initUnitBoxPara();
    EXPECT_EQ(+current->grayLevel, 11);
    EXPECT_EQ(+current->redGamma, 32);
    EXPECT_TRUE(deck.getShurtDownState());
}

TEST_F(TransmitterDeckRecords, RegisterBlockFromTheCurrentRecord)
{
    addSendCard(0, {5, 2, 0});
    UnitBoxPara* current = deck.getCurrentUnitboxPara();
    // A reference into the deck, not a copy: each later SetUnitBoxPara call shows through it
    // without asking again. Before the first build it holds the defaults.
    const recv_g_para_t& block = deck.registerBlock();
    EXPECT_EQ(std::memcmp(block.bytes, defaultRecvGPara().bytes, 1330), 0);
    EXPECT_EQ(std::memcmp(deck.readbackRegisterBlock().bytes, block.bytes, 1330), 0);

    // A card wider than the record in the position tables widens the areas, unless the
    // selection's parameter type is 1.
    deck.addUnitBoxInfoList({onePort(0, placedCard(0, 0, 0, 300, 64))});
    current->boxWidth = 128;
    current->boxHeight = 64;
    current->refreshValue = 1;
    current->screen_output_mode = 0x83;
    current->moduleScanType = 20;
    current->screen_output_table_valid = 1;
    current->screen_output_table[0] = 31;
    deck.SetUnitBoxPara(0, 0, 255);
    // The card's 300 columns win over the record's 128, and the register holds the width minus
    // one.
    EXPECT_EQ(block.word(recv_g_para_t::kDisplayWidth), 299);
    EXPECT_EQ(+block.byte(recv_g_para_t::kOutputMode), 6);
    EXPECT_EQ(+block.byte(recv_g_para_t::kScanType), 0x83);
    EXPECT_EQ(+block.byte(recv_g_para_t::kOutputTable), 31);
    EXPECT_EQ(block.byte(recv_g_para_t::kSync) & 1, 0) << "a listed card without sync";

    // Read back: the sync flag decides between a single refresh and 8.
    UnitBoxPara back{};
    // Copied so that changing the sync bit below leaves the deck's own block alone.
    recv_g_para_t copy = block;
    deck.match_new_para_to_old_para(&copy, &back);
    EXPECT_EQ(+back.refreshValue, 8);
    // The trip through the register block is not exact for every field: the output mode set as
    // 0x83 comes back as 0x84, while the module scan type 20 returns unchanged.
    EXPECT_EQ(+back.screen_output_mode, 0x84);
    EXPECT_EQ(+back.moduleScanType, 20);
    copy.setBit(recv_g_para_t::kSync, 0, true);
    deck.match_new_para_to_old_para(&copy, &back);
    EXPECT_EQ(+back.refreshValue, 1);

    SendSelectMode select;
    // With this type the listed card's width of 300 no longer counts and the record's own is used.
    select.paraType = 1;
    deck.setSendSelectmode(select);
    current->boxWidth = 0;
    deck.SetUnitBoxPara(0, 0, 255);
    EXPECT_EQ(block.word(recv_g_para_t::kDisplayWidth), 2047) << "width 0 reads as 65535 columns, cut to 2047";
}

TEST_F(TransmitterDeckRecords, FrameRateZeroIsTakenAsSixtyHertz)
{
    // Frame rate 0 and 60 build the same timing; the record is rebuilt between the two.
    const UnitBoxPara record = *deck.getCurrentUnitboxPara();
    addSendCard(0, {5, 2, 0}, 0);
    deck.SetUnitBoxPara();
    // The substitution applies to the timing only; the rate itself is still reported as 0.
    EXPECT_EQ(deck.paraFrameRate(), 0);
    const uint8_t atZero = deck.registerBlock().byte(recv_g_para_t::kRefreshMultiplier);
    const uint16_t timingAtZero = deck.registerBlock().word(recv_g_para_t::kTiming);
    // Changes the known card in place, so frame rate is the only thing that differs between the
    // two builds.
    deck.getSendCardList()->first()->work_freq = 60;
    *deck.getCurrentUnitboxPara() = record;
    deck.SetUnitBoxPara();
    EXPECT_EQ(atZero, deck.registerBlock().byte(recv_g_para_t::kRefreshMultiplier));
    EXPECT_EQ(timingAtZero, deck.registerBlock().word(recv_g_para_t::kTiming));
    // Keeps the comparison meaningful: two multipliers of 0 would be equal as well.
    EXPECT_NE(atZero, 0);
}

// A record image a card sent, back into a record: the brightness from the blanking
// count, the host-side fields made usable.
TEST_F(TransmitterDeckRecords, ACardsRecordImageBecomesARecord)
{
    struct Case {
        uint16_t count, scanWidth, scanHeight;
        uint8_t moduleRows;
        int32_t moduleWidth, moduleHeight;
        uint16_t brightness;
        int32_t expectedWidth, expectedHeight;
    };
    // The brightness uses the scan width as its scale, as the other direction does: in the last
    // case 128 - 78 = 50, 50 x 510 / 128 is cut to 199, and half of that is 99. One negative side
    // replaces both module sizes, so 64 x -5 becomes 32 x 16 and the 64 is lost.
    const Case cases[] = {
        {0, 128, 64, 15, -1, 8, 255, 32, 32},  // no blanking: full brightness; a negative size: 32 x (2 x 15 + 2)
        {128, 128, 64, 0, 64, -5, 0, 32, 16},  // every line dark; one-row modules give 16
        {78, 128, 128, 7, 48, 24, 99, 48, 24}, // (trunc(50 x 510 / 128)) / 2; a usable size stays
    };
    for (const Case& c : cases) {
        UnitBoxPara image{};
        // Different numbers in the two addresses make the exchange visible: the image's cardMac
        // ends up in mHostMac and the reverse.
        for (int i = 0; i < 6; ++i) {
            image.cardMac[i] = uchar(1 + i);
            image.mHostMac[i] = uchar(11 + i);
        }
        image.version[0] = 5;
        image.version[2] = 9;
        image.screen_brightness = c.count;
        image.boxScanWidth = c.scanWidth;
        image.boxScanHeight = c.scanHeight;
        image.boxModuleHeight = c.moduleRows;
        // Beyond the limit on purpose; the record must end up with 31.
        image.boxChannelOffset = 40;
        image.chipType = 0x00; // colour order 0, red-green-blue
        UnitBoxPara record{};
        record.moduleWidth = c.moduleWidth;
        record.moduleHeight = c.moduleHeight;
        record.boxStartX = 77;

        deck.analysisPara(&record, reinterpret_cast<const uchar*>(&image));

        EXPECT_EQ(record.mHostMac[0], 1) << "the card's own address comes first";
        EXPECT_EQ(record.cardMac[5], 16);
        EXPECT_EQ(record.version[2], 9);
        EXPECT_EQ(+record.mDataType, 0x55AA);
        EXPECT_EQ(+record.boxStartX, 0) << "the block replaces the record's";
        EXPECT_EQ(+record.screen_brightness, c.brightness) << c.count;
        EXPECT_EQ(record.screen_pixel_type, 0xAA);
        EXPECT_EQ(+record.moduleWidth, c.expectedWidth) << c.moduleWidth;
        EXPECT_EQ(+record.moduleHeight, c.expectedHeight) << c.moduleHeight;
        EXPECT_EQ(+record.boxAddrChannelOffset, uint32_t((c.moduleRows + 1) * c.scanWidth));
        EXPECT_EQ(record.boxChannelOffset, 31);
        EXPECT_EQ(+record.DisplayColor1, 2) << "red first";
    }
    // With no image the record must stay as it is, so the marker 0x55AA is not written. The last
    // call, without a record, has nothing to compare and only has to return.
    UnitBoxPara untouched{};
    deck.analysisPara(&untouched, nullptr);
    EXPECT_EQ(+untouched.mDataType, 0);
    deck.analysisPara(nullptr, reinterpret_cast<const uchar*>(&untouched));
}

// The size commands pass on what the transport said of their last frame: -1 here,
// without one; 0 when nothing was to be sent.
TEST_F(TransmitterDeckRecords, SizeCommandsReportTheirLastFrame)
{
    SendSelectMode select = deck.getSendSelectMode();
    select.bySendCard = 1;
    // 255 matches any sending card and any screen, so the entry below is found. The 7 and 3 used
    // later match nothing, and the result turns from -1 to 0.
    select.sendCardIndex = 255;
    select.screenIndex = 255;
    deck.setSendSelectmode(select);
    deck.setSendUnitBoxList({onePort(0, placedCard(0, 0, 0, 128, 64))});
    EXPECT_EQ(deck.setSizeParameter(), -1);
    EXPECT_EQ(deck.setSizeScreenParameter(), -1);
    select.sendCardIndex = 7;
    select.screenIndex = 3;
    deck.setSendSelectmode(select);
    EXPECT_EQ(deck.setSizeParameter(), 0) << "no entry of sending card 7";
    EXPECT_EQ(deck.setSizeScreenParameter(), 0) << "no card on screen 3";
}

// The list getUniboxList hands out stays valid: emptying the receiving cards
// empties it in place.
TEST_F(TransmitterDeckRecords, EmptyingTheReceivingCardsKeepsTheListHandedOut)
{
    const QByteArray noCards = "<DeviceInterface><LedSendManager/></DeviceInterface>";
    const std::pair<const char*, std::function<void()>> emptyings[] = {
        {"clearUnitBoxList", [&] { deck.clearUnitBoxList(); }},
        {"loadclear", [&] { deck.loadclear(); }},
        {"startFindRecvCard", [&] { deck.startFindRecvCard(); }},
        {"LoadFromFile",
         [&] {
             QXmlStreamReader xml(noCards);
             // LoadFromFile expects the reader to stand on the opening element already, so the
             // test steps onto it first.
             ASSERT_TRUE(xml.readNextStartElement());
             deck.LoadFromFile(&xml);
         }},
    };
    for (const auto& emptying : emptyings) {
        // Fills the list again in each round; an already empty one would pass the checks without
        // being emptied.
        QList<UnitBoxPara*>* list = listOfTwo();
        emptying.second();
        // Asked through unitBoxes() first, because getUniboxList() creates a list when there is
        // none and could hide that it had been dropped.
        EXPECT_EQ(deck.unitBoxes(), list) << emptying.first;
        EXPECT_TRUE(list->isEmpty()) << emptying.first;
        EXPECT_EQ(deck.getUniboxList(), list) << emptying.first;
    }
}

TEST_F(TransmitterDeckRecords, ATracedModuleGivesItsScanType)
{
    // Scan 8 over two blocks side by side, each line traced from its right end.
    QList<QPoint> trace;
    // Each start is the right end of an eight-point line, giving x 8 down to 1 for the first block
    // and 16 down to 9 for the second. Both blocks have lines at y 9 and y 1, so the trace holds
    // 32 points.
    for (const QPoint& start : {QPoint(8, 9), QPoint(8, 1), QPoint(16, 9), QPoint(16, 1)})
        for (int step = 0; step < 8; ++step)
            trace << QPoint(start.x() - step, start.y());
    QList<QPoint> none;
    EXPECT_EQ(deck.processPointsData(&trace), -1) << "no unit-box list yet";
    // Scan 8, stored as rows minus one. It has to match the trace, whose lines of a block are
    // eight rows apart.
    deck.getCurrentUnitboxPara()->boxModuleHeight = 7;
    deck.getUniboxList();
    EXPECT_EQ(deck.processPointsData(nullptr), -1);
    EXPECT_EQ(deck.processPointsData(&none), -1);

    // A known value to show that a failed search leaves the stored type alone.
    deck.setBoxPhonyType(3);
    // The first 24 points cover three of the four lines, so the line of the second block at y 1 is
    // missing.
    QList<QPoint> cut = trace.mid(0, 24);
    EXPECT_EQ(deck.processPointsData(&cut), -1) << "the second block lacks a line";
    EXPECT_EQ(deck.getBoxPhonyType(), 3);

    EXPECT_EQ(deck.processPointsData(&trace), 13);
    EXPECT_EQ(deck.getBoxPhonyType(), 13);
    EXPECT_EQ(deck.getUnitBoxPapr()->scanCount, 8);
    // The trace stays the same and only the colour type changes. Finding no match is not an error
    // here: 254 is returned and stored, the same 0xFE the other fixture uses for a custom scan
    // table, whereas the -1 cases above store nothing.
    deck.setScreenColorType(1);
    EXPECT_EQ(deck.processPointsData(&trace), 254) << "single colour searches 105 to 120 only";
    EXPECT_EQ(deck.getBoxPhonyType(), 254);
}

} // namespace
