/*
 * Checks how a command becomes a frame and which way the frame leaves. sendCmdPackage puts nine
 * header bytes before the payload and a two-byte checksum after it, and its mode decides between
 * the batch, seen as selector 0, and UDP, seen as selector 1. The tests read the result from a
 * RecordingLink and watch signalSendPagea for batch starts. A transport has to be set first,
 * otherwise the call returns -1.
 */
#include "MediaCrate.h"

#include "RecordingLink.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(MediaCrateFrames, SendModesReachTheBatchOrUdp)
{
    struct Case {
        ComSendMode mode;
        QList<int> startPositions;
        int batchStarts;
        uchar selector;
    };
    // Opening a batch records start position 0, and starting it emits the signal; the four batch
    // modes are the combinations of these two. The last row is a value without a named mode here,
    // and it is sent like ComSendNow.
    const Case cases[] = {
        {ComSendNewBatch, {0}, 0, 0},
        {ComSendAppend, {}, 0, 0},
        {ComSendAppendAndStart, {}, 1, 0},
        {ComSendNewBatchAndStart, {0}, 1, 0},
        {ComSendNow, {}, 0, 1},
        {ComSendMode(7), {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        MediaCrate crate;
        RecordingLink link;
        crate.setupCommunicationInterface(&link);
        QSignalSpy starts(&crate, &MediaCrate::signalSendPagea);
        const uchar payload[] = {1, 2, 3};

        EXPECT_EQ(crate.sendCmdPackage(0x42, payload, 3, c.mode, 2, 1, 5), 0);

        EXPECT_EQ(link.startPositions, c.startPositions);
        ASSERT_EQ(starts.count(), c.batchStarts);
        if (c.batchStarts) {
            EXPECT_EQ(starts.at(0), (QList<QVariant>{0, 1}));
        }
        ASSERT_EQ(link.frames.size(), 1);
        EXPECT_EQ(link.selectors.at(0), c.selector);
        EXPECT_EQ(link.commands.at(0), 0x42);
        const QByteArray frame = link.frames.at(0);
        ASSERT_EQ(frame.size(), 14);
        // The low half of the byte is the card and the high half the port: 1 << 4 | 2 is 0x12.
        EXPECT_EQ(uchar(frame[4]), 0x12); // card 2, port 1
        EXPECT_EQ(uchar(frame[5]), 5);
        EXPECT_EQ(frame.mid(9, 3), QByteArray("\x01\x02\x03", 3));
    }
}

TEST(MediaCrateFrames, EmptyPayloadIsElevenBytesWithAValidChecksum)
{
    MediaCrate crate;
    RecordingLink link;
    crate.setupCommunicationInterface(&link);

    // A null payload is accepted along with length 0.
    crate.sendCmdPackage(0x10, nullptr, 0, ComSendAppend, 0, 0, 255);

    ASSERT_EQ(link.frames.size(), 1);
    auto* frame = reinterpret_cast<uchar*>(link.frames[0].data());
    ASSERT_EQ(link.frames[0].size(), 11);
    EXPECT_EQ(frame[0], 0xAA);
    EXPECT_EQ(frame[1], 0x88);
    // The length counts the whole frame, checksum included, and is stored low byte first.
    EXPECT_EQ(frame[2] | frame[3] << 8, 11);
    // The checksum covers the nine bytes before it and is also stored low byte first.
    EXPECT_EQ(frame[9] | frame[10] << 8, crate.GetCRC(frame, 9));
}

TEST(MediaCrateFrames, TestWindowFramesGoToEveryBoxAndCardByUdp)
{
    MediaCrate crate;
    RecordingLink link;
    crate.setupCommunicationInterface(&link);
    QSignalSpy starts(&crate, &MediaCrate::signalSendPagea);
    // The zeros in the middle make sure that the payload is copied by its length and not up to the
    // first zero.
    uchar record[6] = {1, 0, 0, 0, 0, 7};

    crate.setParWinType(0xF0, record, sizeof record);

    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(link.selectors.at(0), 1);
    const QByteArray frame = link.frames.at(0);
    ASSERT_EQ(frame.size(), 17);
    EXPECT_EQ(uchar(frame[4]), 0xFF);
    EXPECT_EQ(uchar(frame[5]), 0xFF);
    EXPECT_EQ(uchar(frame[8]), 0xF0);
    EXPECT_EQ(frame.mid(9, 6), QByteArray(reinterpret_cast<const char*>(record), 6));
    EXPECT_TRUE(link.startPositions.isEmpty());
    EXPECT_EQ(starts.count(), 0);
}

TEST(MediaCrateFrames, ChecksumContinuesOverPieces)
{
    MediaCrate crate;
    uchar data[] = {0xAA, 0x88, 0x0B, 0x00, 0x0F, 0xFF, 0x00, 0x00, 0x81, 0x33};
    const ushort first = crate.GetMultiCRC(data, 4, 0xFFFF);
    // The first piece is seeded with 0xFFFF and its result seeds the remaining six bytes, which
    // must equal one pass over all ten.
    EXPECT_EQ(crate.GetMultiCRC(data + 4, sizeof data - 4, first), crate.GetCRC(data, sizeof data));
}

TEST(MediaCrateFrames, NothingIsSentWithoutATransportOrWhenThePayloadDoesNotFit)
{
    MediaCrate crate;
    QSignalSpy starts(&crate, &MediaCrate::signalSendPagea);
    const uchar payload[1] = {};
    // The mode asks for a start, yet a refused frame must not start the batch either.
    EXPECT_EQ(crate.sendCmdPackage(0x10, payload, 1, ComSendNewBatchAndStart, 0, 0, 0), -1);
    EXPECT_EQ(starts.count(), 0);

    RecordingLink link;
    crate.setupCommunicationInterface(&link);
    // One byte over the limit is the smallest payload that has to be refused.
    const QByteArray tooLong(CmdPackage::kMaxPayload + 1, '\0');
    EXPECT_EQ(crate.sendCmdPackage(0x10, reinterpret_cast<const uchar*>(tooLong.constData()), tooLong.size(),
                                   ComSendNewBatchAndStart, 0, 0, 0),
              -1);
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_EQ(starts.count(), 0);
    // Having a transport set isn't enough for the status to be true.
    EXPECT_FALSE(crate.checkCommunicationStatus());
}
