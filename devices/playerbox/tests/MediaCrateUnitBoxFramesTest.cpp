/*
 * Checks the frames that MediaCrate queues when unit-box parameters and places are sent or saved.
 * A RecordingLink stands in for the device and keeps the frames, and FramesBench notes how many
 * there were at each start signal, which splits them into batches. The tests then read fixed
 * positions: byte 8 is the command, and byte 4 holds the port in its high half and the box in its
 * low half. Sending and saving are also tried with several boxes, with none, in W1 mode and with
 * input that must be refused.
 */
#include "MediaCrate.h"

#include "ByteList.h"
#include "RecordingLink.h"
#include "ReplySupervisor.h"
#include "SocketLink.h"
#include "WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// startX grows with the number and startY is 300, so positions can need two bytes and a swapped or
// cut byte becomes visible.
RecvCardPosInfo place(int num, int sendNum, int portNum, int screen = 0)
{
    RecvCardPosInfo p;
    p.num = num;
    p.sendNum = sendNum;
    p.portNum = portNum;
    p.screenNum = screen;
    p.startX = 64 * num;
    p.startY = 300;
    p.width = 64;
    p.height = 32;
    return p;
}

// The places are numbered from 0 and repeat the sending number and port of their entry.
RecvCardPosInoListInSend entry(int sendNum, int portNum, int places)
{
    RecvCardPosInoListInSend e;
    e.sendNum = sendNum;
    e.portNum = portNum;
    for (int i = 0; i < places; ++i)
        e.recvCardList.append(place(i, sendNum, portNum));
    return e;
}

SendCardInfo* box(int address, const QString& id)
{
    auto* b = new SendCardInfo;
    b->card_addr = uint8_t(address);
    b->playerBox.Pmac_addr = id;
    return b;
}

// Joins a crate to a recording link. The selectors below interpret the raw frames, so that the
// tests can compare short lists of commands and boxes.
struct FramesBench {
    FramesBench() { crate.setupCommunicationInterface(&link); }

    void selectAddress(uint8_t address)
    {
        SendSelectMode mode;
        mode.sendCardIndex = address;
        crate.setSendSelectmode(mode);
    }

    // The command byte of each frame, in order.
    QList<int> commands() const
    {
        QList<int> out;
        // char may be signed, and without the cast a command such as 0xA3 would come out negative.
        for (const QByteArray& frame : link.frames)
            out << uchar(frame[8]);
        return out;
    }
    int count(int command) const { return commands().count(command); }

    // Each batch started: the command byte and box nibble (byte 4) of each of its frames.
    QList<QList<QPair<int, int>>> batches() const
    {
        QList<QList<QPair<int, int>>> out;
        int from = 0;
        // The recorded ends are running totals: ends 3 and 6 give the frames 0 to 2 and 3 to 5.
        // Frames queued after the last signal belong to no batch and are left out.
        for (int end : batchEnds) {
            QList<QPair<int, int>> batch;
            for (int i = from; i < end; ++i)
                batch << qMakePair(int(uchar(link.frames[i][8])), uchar(link.frames[i][4]) & 0x0F);
            out << batch;
            from = end;
        }
        return out;
    }

    // The order of these members matters: the spy and the connection at the end are initialised
    // with the crate, so it has to be constructed before them.
    MediaCrate crate;
    RecordingLink link;
    QSignalSpy starts{&crate, &MediaCrate::signalSendPagea};
    QList<int> batchEnds;
    QMetaObject::Connection ends{
        QObject::connect(&crate, &MediaCrate::signalSendPagea, [this] { batchEnds << link.frames.size(); })};
};

} // namespace

TEST(MediaCrateUnitBoxFrames, OneBoxGetsScanPointsColoursParametersPlacesAndApplyInOneBatch)
{
    // Both 0xFF and 0x0F must lead to the same frames, since only four bits are left for the box
    // in byte 4.
    for (uint8_t address : {uint8_t(0xFF), uint8_t(0x0F)}) {
        SCOPED_TRACE(int(address));
        FramesBench bench;
        bench.selectAddress(address);
        bench.crate.setSendCardList(new QList<SendCardInfo*>{box(2, "A")});
        bench.crate.addUnitBoxInfoList({entry(1, 0, 2), entry(1, 1, 3)});
        bench.crate.getCurrentUnitboxPara()->boxPhonyType = 254;

        EXPECT_EQ(bench.crate.SetUnitBoxPara(), 0);

        EXPECT_EQ(bench.commands(), (QList<int>{0xA3, 0xA3, 0xA3, 0xA3, 0x88, 0x87, 0x88, 0x87, 0x8C, 0x8D, 0x8D,
                                                0x8E}));
        QList<int> sizes;
        for (const QByteArray& frame : bench.link.frames)
            sizes << frame.size();
        // A places frame has 9 header bytes, 2 for the count, 12 for each place and 2 at the end:
        // 37 bytes for two places and 49 for three. The parameter frame is 9 + 109 + 2 = 120.
        EXPECT_EQ(sizes, (QList<int>{1035, 402, 1035, 402, 12, 14, 12, 14, 120, 12 * 2 + 13, 12 * 3 + 13, 12}));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(uchar(bench.link.frames[i][4]), 0xFF) << i; // every box, port 15
        const QByteArray& parameters = bench.link.frames[8];
        EXPECT_EQ(uchar(parameters[4]), 0xF2); // the found box, port 255 kept to 8 bits
        // The frame carries the record from its byte 22 on, behind 9 header bytes, so a field at
        // offset n is found at 9 + n - 22.
        EXPECT_EQ(uchar(parameters[int(9 + offsetof(UnitBoxPara, screen_pixel_type) - 22)]), 0xAA);
        EXPECT_EQ(uchar(bench.link.frames[10][4]), 0x11); // the entry's own port and sending number
        EXPECT_EQ(bench.link.frames[10].mid(9, 2), bytes({3, 0}));
        EXPECT_EQ(uchar(bench.link.frames[11][4]), 0xF2);
        EXPECT_EQ(bench.starts.count(), 1);
        EXPECT_TRUE(bench.link.startPositions.isEmpty()) << "the caller opens the batch";
    }
}

TEST(MediaCrateUnitBoxFrames, EachFoundBoxGetsItsOwnFramesOnceInABatchOfItsOwn)
{
    using Frames = QList<QPair<int, int>>;
    // The colour frames address every box (0xFF: nibble 15); the places the entry's sending number.
    const Frames colours{{0x88, 15}, {0x87, 15}};
    // Builds the expected batch for one box. The 0x8D frame keeps nibble 2 in every batch because
    // it follows the entry, while 0x8C and 0x8E follow the box.
    const auto batchOf = [&](int box, bool parameters) {
        Frames batch = colours;
        if (parameters)
            batch << qMakePair(0x8C, box);
        batch << qMakePair(0x8D, 2) << qMakePair(0x8E, box);
        return batch;
    };
    const struct {
        int mode;
        QList<Frames> sent;
        QList<Frames> saved;
    } cases[] = {
        {WorkingPlayerBox, {batchOf(1, true), batchOf(4, true), batchOf(6, true)}, {{{0x8F, 1}}, {{0x8F, 4}}, {{0x8F, 6}}}},
        // Only the chosen W1 box takes the parameters and the save.
        {WorkingPlayerBoxW1, {batchOf(1, false), batchOf(4, true), batchOf(6, false)}, {{{0x8F, 4}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        FramesBench bench;
        bench.crate.setCurrWorkingMode(c.mode);
        bench.crate.setCurrRecvMacW1("B");
        // The addresses 1, 4 and 6 have gaps, so a list position used in place of an address would
        // be noticed.
        bench.crate.setSendCardList(new QList<SendCardInfo*>{box(1, "A"), box(4, "B"), box(6, "C")});
        bench.crate.addUnitBoxInfoList({entry(2, 0, 1)});

        EXPECT_EQ(bench.crate.SetUnitBoxPara(), 0);
        EXPECT_EQ(bench.batches(), c.sent);

        // Frames and batch ends have to be cleared together, because the ends count from the start
        // of the frame list.
        bench.link.frames.clear();
        bench.batchEnds.clear();
        EXPECT_EQ(bench.crate.SaveUnitBoxPara(), 0);
        EXPECT_EQ(bench.batches(), c.saved);
    }
}

// Places that do not fit one frame fail each box's size step: every box still
// gets its batch, without the apply, and the send answers the failure.
TEST(MediaCrateUnitBoxFrames, ABoxWhoseFramesFailedKeepsTheOthersFromNothing)
{
    FramesBench bench;
    bench.crate.setSendCardList(new QList<SendCardInfo*>{box(1, "A"), box(4, "B"), box(6, "C")});
    // One place more than fits: 123 is the most a frame takes, as
    // MoreThanOneFrameOfPlacesIsRefused shows.
    bench.crate.addUnitBoxInfoList({entry(2, 0, 124)});

    EXPECT_EQ(bench.crate.SetUnitBoxPara(), -1);
    using Frames = QList<QPair<int, int>>;
    // The parameters are queued before the places, so 0x8C is still there when the places fail,
    // and both 0x8D and 0x8E are missing.
    const auto batchOf = [](int box) { return Frames{{0x88, 15}, {0x87, 15}, {0x8C, box}}; };
    EXPECT_EQ(bench.batches(), (QList<Frames>{batchOf(1), batchOf(4), batchOf(6)}));
}

TEST(MediaCrateUnitBoxFrames, TheParameterFrameCarriesRecordBytes22To130)
{
    FramesBench bench;
    auto* bytesOfRecord = reinterpret_cast<uint8_t*>(bench.crate.getCurrentUnitboxPara());
    // Neighbouring bytes differ by 7, so a copy that starts one byte off cannot match. Record byte
    // 22, the first one sent, is 22 * 7 + 1 = 155.
    for (size_t i = 0; i < sizeof(UnitBoxPara); ++i)
        bytesOfRecord[i] = uint8_t(i * 7 + 1);

    ASSERT_EQ(bench.crate.SetUnitBoxPara(3, 1, 2), 0);

    ASSERT_EQ(bench.link.frames.size(), 1);
    const QByteArray& frame = bench.link.frames[0];
    // The arguments 3, 1, 2 return as box 3 and port 1 in byte 4 (0x13) and as 2 in byte 5. The
    // total length 120 stands in bytes 2 and 3, low byte first.
    EXPECT_EQ(frame.left(9), bytes({0xAA, 0x88, 120, 0, 0x13, 2, 0, 0, 0x8C}));
    EXPECT_EQ(frame.mid(9, 109), QByteArray(reinterpret_cast<const char*>(bytesOfRecord) + 22, 109));
    EXPECT_EQ(bench.starts.count(), 0) << "appended only";
}

TEST(MediaCrateUnitBoxFrames, W1ModeWithNoBoxChosenSendsNoParametersOrSaveToABoxWithoutIdentifier)
{
    FramesBench bench;
    bench.crate.setCurrWorkingMode(WorkingPlayerBoxW1);
    // No current box has been set and the first box has no identifier. The two must not count as a
    // match.
    bench.crate.setSendCardList(new QList<SendCardInfo*>{box(1, {}), box(2, "B")});
    bench.crate.addUnitBoxInfoList({entry(1, 0, 1)});

    bench.crate.SetUnitBoxPara();
    bench.crate.SaveUnitBoxPara();

    EXPECT_EQ(bench.count(0x8C), 0);
    EXPECT_EQ(bench.count(0x8F), 0);
    EXPECT_EQ(bench.count(0x8E), 2) << "sizes and apply still go to every box";
}

TEST(MediaCrateUnitBoxFrames, WithoutBoxesEverythingGoesToBoxZero)
{
    FramesBench bench;
    bench.crate.addUnitBoxInfoList({entry(0, 0, 1)});

    bench.crate.SetUnitBoxPara();

    EXPECT_EQ(bench.commands(), (QList<int>{0x88, 0x87, 0x8C, 0x8D, 0x8E}));
    // With no box in the list the low half is 0, while the port half stays 15. Frames 2 and 4 are
    // the parameters and the apply.
    EXPECT_EQ(uchar(bench.link.frames[2][4]), 0xF0);
    EXPECT_EQ(uchar(bench.link.frames[4][4]), 0xF0);
}

TEST(MediaCrateUnitBoxFrames, SavingChecksTheWidthOneCardCanDrive)
{
    // The expected limits fit 512 / (scan width / box width) in whole numbers: 1024 / 256 is 4,
    // and 512 / 4 is 128. If that quotient is 0, as with 1024 / 2048, or the box width is 0, the
    // limit is 512. A scan width of exactly 512 is accepted, and W1 mode accepts even 4096.
    const struct {
        int mode;
        uint16_t scanWidth, boxWidth;
        QString message; // empty: saved
    } cases[] = {
        {WorkingPlayerBox, 1024, 256, "Maximum width for a single card 128"},
        {WorkingPlayerBox, 1024, 2048, "Maximum width for a single card 512"},
        {WorkingPlayerBox, 1024, 0, "Maximum width for a single card 512"},
        {WorkingPlayerBox, 512, 256, {}},
        {WorkingPlayerBoxW1, 4096, 256, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ' ' << c.scanWidth << ' ' << c.boxWidth);
        FramesBench bench;
        QSignalSpy messages(&bench.crate, &MediaCrate::signalInformation);
        bench.crate.setCurrWorkingMode(c.mode);
        bench.crate.getCurrentUnitboxPara()->boxScanWidth = c.scanWidth;
        bench.crate.getCurrentUnitboxPara()->boxWidth = c.boxWidth;

        const int result = bench.crate.SaveUnitBoxPara();

        if (c.message.isEmpty()) {
            EXPECT_EQ(bench.commands(), QList<int>{0x8F});
            // Saving opens its batch on the link itself, before any frame is queued.
            // SetUnitBoxPara() leaves that to its caller.
            EXPECT_EQ(bench.link.startPositions, QList<int>{0});
            EXPECT_EQ(result, 0);
            EXPECT_EQ(messages.count(), 0);
            EXPECT_EQ(bench.starts.count(), 1);
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(bench.link.frames.isEmpty()) << "nothing queued";
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.at(0).at(1).toString(), c.message);
            EXPECT_EQ(bench.starts.count(), 0);
        }
    }
}

TEST(MediaCrateUnitBoxFrames, ARefusedSaveLeavesNoSaveFrameForTheNextSend)
{
    FramesBench bench;
    bench.crate.getCurrentUnitboxPara()->boxScanWidth = 1024;
    bench.crate.addUnitBoxInfoList({entry(1, 0, 1)});
    // The refusal has to come before the save frame is queued, otherwise the next send would carry
    // it along and store the parameters on the card.
    ASSERT_EQ(bench.crate.SaveUnitBoxPara(), -1);

    bench.crate.SetUnitBoxPara();

    EXPECT_EQ(bench.count(0x8F), 0);
    EXPECT_EQ(bench.count(0x8C), 1);
}

TEST(MediaCrateUnitBoxFrames, SavingTellsTheLinkHowManyBoxesAnswer)
{
    // The unit-box count goes to the TCP link before the save; without a list it is one.
    for (int listed : {-1, 3}) {
        SCOPED_TRACE(listed);
        MediaCrate crate;
        SocketLink link;
        crate.setupCommunicationInterface(&link);
        // The preset 7 is neither of the expected values, so the test passes only if saving really
        // writes the count.
        link.setUnitBoxCount(7);
        // For -1 the loop never runs and unitBoxList() is not called, so the crate has no list at
        // all rather than an empty one.
        for (int i = 0; i < listed; ++i)
            crate.unitBoxList()->append(new UnitBoxPara);

        crate.SaveUnitBoxPara();

        EXPECT_EQ(link.networkOpt()->supervisor()->unitBoxCount(), listed < 0 ? 1 : listed);
    }
}

TEST(MediaCrateUnitBoxFrames, SavingInW1ModeReachesOnlyTheCurrentBox)
{
    FramesBench bench;
    bench.crate.setCurrWorkingMode(WorkingPlayerBoxW1);
    bench.crate.setCurrRecvMacW1("B");
    bench.crate.setSendCardList(new QList<SendCardInfo*>{box(1, "A"), box(2, "B")});

    bench.crate.SaveUnitBoxPara();

    ASSERT_EQ(bench.commands(), QList<int>{0x8F});
    EXPECT_EQ(uchar(bench.link.frames[0][4]), 0xF2);
}

TEST(MediaCrateUnitBoxFrames, PlacesAreTakenBySendingNumberPortAndCard)
{
    RecvCardPosInoListInSend mixed;
    mixed.recvCardList = {place(0, 1, 0), place(1, 1, 1), place(2, 2, 1), place(1, 1, 0)};
    // The value 255 selects everything at its level and makes the narrower arguments irrelevant.
    // Sending number 255 takes all 4 places although port 3 and card 7 match none; 1 with port 255
    // takes the 3 places of sender 1; 1 with port 0 takes 2, and naming card 1 leaves a single
    // one.
    const struct {
        int sendNum, portNum, number;
        int taken;
        int byte4;
    } cases[] = {
        {255, 3, 7, 4, 0xFF}, {1, 255, 9, 3, 0xF1}, {1, 0, 255, 2, 0x01}, {1, 0, 1, 1, 0x01}, {3, 255, 255, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sendNum << ' ' << c.portNum << ' ' << c.number);
        FramesBench bench;

        const int result = bench.crate.sendUnitBoxBySend(mixed, c.sendNum, c.portNum, c.number);

        // Finding no matching place is a success that queues nothing, not an error.
        EXPECT_EQ(result, 0);
        ASSERT_EQ(bench.link.frames.size(), c.taken ? 1 : 0);
        if (!c.taken)
            continue;
        const QByteArray& frame = bench.link.frames[0];
        EXPECT_EQ(frame.size(), 12 * c.taken + 13);
        EXPECT_EQ(frame.mid(9, 2), bytes({c.taken, 0}));
        EXPECT_EQ(uchar(frame[4]), c.byte4);
        // The card number goes into the frame as passed, even where it had no part in the
        // selection.
        EXPECT_EQ(uchar(frame[5]), uchar(c.number));
    }
}

TEST(MediaCrateUnitBoxFrames, APlaceRecordCarriesItsSizeAndTheGeometryDerivedForIt)
{
    FramesBench bench;
    RecvCardPosInoListInSend e;
    e.recvCardList = {place(0x105, 0, 0, 2), place(7, 0, 0, 1)};

    bench.crate.sendUnitBoxByScreen(e, 2);

    ASSERT_EQ(bench.link.frames.size(), 1);
    const QByteArray record = bench.link.frames[0].mid(11, 12);
    const UnitBoxPara* current = bench.crate.getCurrentUnitboxPara();
    // Sending a place also changes the current record: it takes over the width and height of the
    // place, and the geometry compared below is read from there.
    EXPECT_EQ(current->boxWidth, 64);
    EXPECT_EQ(current->boxHeight, 32);
    // Only the low byte of the number 0x105 is sent. startX is 64 * 261 = 16704, or 0x4140, sent
    // as 40 41, and startY 300 is 0x012C, sent as 2C 01.
    EXPECT_EQ(record.left(9), bytes({0x05, 0x40, 0x41, 0x2C, 0x01, 64, 0, 32, 0}));
    EXPECT_EQ(uchar(record[9]) | uchar(record[10]) << 8, current->boxScanWidth);
    EXPECT_EQ(uchar(record[11]), current->boxChannelOffset);
    EXPECT_EQ(uchar(bench.link.frames[0][5]), 0xFF);
}

TEST(MediaCrateUnitBoxFrames, MoreThanOneFrameOfPlacesIsRefused)
{
    FramesBench bench;
    const RecvCardPosInoListInSend full = entry(0, 0, 123);
    const RecvCardPosInoListInSend over = entry(0, 0, 124);

    EXPECT_EQ(bench.crate.sendUnitBoxBySend(full, 255, 255, 255), 0);
    // 123 places make 1489 bytes. value(0) returns an empty array if no frame was queued, so the
    // check fails cleanly instead of reading past the list.
    EXPECT_EQ(bench.link.frames.value(0).size(), 12 * 123 + 13);
    EXPECT_EQ(bench.crate.sendUnitBoxBySend(over, 255, 255, 255), -1);
    // The refused call adds nothing, not even a shortened frame with the places that would have
    // fitted.
    EXPECT_EQ(bench.link.frames.size(), 1);
}
