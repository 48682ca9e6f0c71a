/*
 * Checks what a manager puts on its link when it searches for boxes and then for their cards. A
 * test builds a Bench, fills the lists by hand because no reply arrives here, runs the search and
 * compares the frames, selectors and start positions that the recording link kept. A spy on
 * signalSendPagea shows whether a batch was also started. The box list has to be set before a card
 * search, since the versions and the last model in it decide what is sent, or that nothing is.
 */
#include "MediaCrate.h"

#include "ByteList.h"
#include "RecordingLink.h"
#include "TestApplication.h"
#include "WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Narrows each version part to uint8_t, so a part above 255 would wrap. The box is allocated on
// the heap and handed over inside a list; the tests never delete it themselves.
SendCardInfo* boxOfVersion(int main, int hardware, int firmware, const QString& model = {})
{
    auto* box = new SendCardInfo;
    box->main_version = uint8_t(main);
    box->hardware_version = uint8_t(hardware);
    box->firmware_version = uint8_t(firmware);
    box->playerBox.model = model;
    return box;
}

// A manager in one working mode on a recording transport.
struct Bench {
    explicit Bench(int mode = WorkingPlayerBox)
    {
        ensureCoreApplication();
        crate.setCurrWorkingMode(mode);
        crate.setupCommunicationInterface(&link);
    }
    MediaCrate crate;
    RecordingLink link;
};

} // namespace

TEST(MediaCrateDiscovery, BoxSearchStartsAndStopsByUdpBroadcast)
{
    Bench bench;
    bench.crate.setSendCardList(new QList<SendCardInfo*>{boxOfVersion(2, 3, 1)});

    bench.crate.findSendCard(0);
    bench.crate.stopFindSendCard();

    EXPECT_TRUE(bench.crate.getSendCardList()->isEmpty()) << "a search forgets the boxes found before";
    ASSERT_EQ(bench.link.frames.size(), 2);
    // Twelve bytes are nine of header, one of payload and two of checksum. After command 0x80 the
    // start frame carries 1 and the stop frame 0, which is why the checksums differ too.
    EXPECT_EQ(bench.link.frames.at(0), bytes({0xAA, 0x88, 0x0C, 0, 0x0F, 0, 0, 0, 0x80, 0x01, 0xF0, 0x09}));
    EXPECT_EQ(bench.link.frames.at(1), bytes({0xAA, 0x88, 0x0C, 0, 0x0F, 0, 0, 0, 0x80, 0x00, 0x31, 0xC9}));
    EXPECT_EQ(bench.link.selectors, (QList<uchar>{1, 1}));
    EXPECT_EQ(bench.link.commands, (QList<uchar>{0x80, 0x80}));
}

TEST(MediaCrateDiscovery, W1BoxSearchForgetsTheCardsAndTheFlow)
{
    Bench bench(WorkingPlayerBoxW1);
    bench.crate.setSendCardList(new QList<SendCardInfo*>{boxOfVersion(2, 3, 1)});
    bench.crate.unitBoxList()->append(new UnitBoxPara);
    bench.crate.startFindRecvCardW1();

    bench.crate.findSendCard(0);

    EXPECT_EQ(bench.crate.getUniboxList(), nullptr);
    EXPECT_FALSE(bench.crate.isFindingW1());
    EXPECT_EQ(bench.crate.boxIndexW1(), 0);
    // The count covers both calls above: starting the flow and searching anew leave one frame on
    // the link between them.
    EXPECT_EQ(bench.link.frames.size(), 1);
}

TEST(MediaCrateDiscovery, CardDiscoverySubCodeFollowsTheOldestFirmwareAndTheLastModel)
{
    struct Case {
        const char* name;
        int mode;
        QList<SendCardInfo*> boxes;
        int subCode; // -1: nothing is sent
    };
    // The threshold is version 2.2.29: an oldest box of 2.2.28 gives sub-code 1, while 2.2.29
    // itself gives 3. A last model of KV-WXM gives 1 even at 9.9.99, and in W1 mode version 1.0.0
    // still gives 5.
    const Case cases[] = {
        {"one older box", WorkingPlayerBox,
         {boxOfVersion(2, 2, 40), boxOfVersion(2, 3, 1), boxOfVersion(2, 2, 28)}, 1},
        {"all newer", WorkingPlayerBox, {boxOfVersion(2, 2, 40), boxOfVersion(2, 3, 1)}, 3},
        {"exactly the threshold", WorkingPlayerBox, {boxOfVersion(2, 2, 29)}, 3},
        {"last model never newer", WorkingPlayerBox,
         {boxOfVersion(2, 3, 1), boxOfVersion(9, 9, 99, QStringLiteral("KV-WXM"))}, 1},
        {"only the last model counts", WorkingPlayerBox,
         {boxOfVersion(2, 3, 1, QStringLiteral("KV_WX0")), boxOfVersion(2, 3, 1)}, 3},
        {"model names are case-sensitive", WorkingPlayerBox, {boxOfVersion(2, 3, 1, QStringLiteral("kv-wxm"))}, 3},
        {"W1 always 5", WorkingPlayerBoxW1, {boxOfVersion(1, 0, 0)}, 5},
        {"no box", WorkingPlayerBox, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench(c.mode);
        // Only the pointers are copied, so the boxes of a row may go to one bench only; each row
        // is used once.
        bench.crate.setSendCardList(new QList<SendCardInfo*>(c.boxes));
        QSignalSpy starts(&bench.crate, &MediaCrate::signalSendPagea);

        bench.crate.startFindRecvCard();

        if (c.subCode < 0) {
            EXPECT_TRUE(bench.link.frames.isEmpty());
            EXPECT_TRUE(starts.isEmpty());
            continue;
        }
        ASSERT_EQ(bench.link.frames.size(), 1);
        const QByteArray frame = bench.link.frames.at(0);
        // Compares up to the sub-code at index 9 and leaves out the checksum, which changes with
        // it.
        EXPECT_EQ(frame.left(10), bytes({0xAA, 0x88, 0x0C, 0, 0x0F, 0, 0, 0, 0x81, c.subCode}));
        EXPECT_EQ(bench.link.selectors, QList<uchar>{0});
        EXPECT_EQ(bench.link.startPositions, QList<int>{0});
        EXPECT_EQ(starts.size(), 1);
    }
}

TEST(MediaCrateDiscovery, CardDiscoveryRenewsTheCountsOutsideW1Only)
{
    for (int mode : {int(WorkingPlayerBox), int(WorkingPlayerBoxW1)}) {
        SCOPED_TRACE(mode);
        Bench bench(mode);
        bench.crate.setSendCardList(new QList<SendCardInfo*>{boxOfVersion(2, 3, 1)});
        // unitCountList() and unitBoxList() yield a usable list on a new manager, whereas the
        // getters checked below can return null.
        bench.crate.unitCountList()->append(new UnitBoxCountInfo);
        bench.crate.unitBoxList()->append(new UnitBoxPara);

        bench.crate.startFindRecvCard();

        const bool w1 = mode == WorkingPlayerBoxW1;
        EXPECT_EQ(bench.crate.getunitCountList() != nullptr, w1);
        EXPECT_EQ(bench.crate.getUniboxList() != nullptr, w1);
    }
}

TEST(MediaCrateDiscovery, CardQueriesGoAsOneBatchOfFour)
{
    Bench bench;
    bench.crate.setSendCardList(new QList<SendCardInfo*>{boxOfVersion(2, 3, 1)});
    QSignalSpy starts(&bench.crate, &MediaCrate::signalSendPagea);

    bench.crate.findRecvCard(2);

    ASSERT_EQ(bench.link.frames.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QByteArray frame = bench.link.frames.at(i);
        EXPECT_EQ(frame.size(), 14);
        // Three payload bytes make the length 14, or 0x0E: the argument 2, the running number 0 to
        // 3 and a zero.
        EXPECT_EQ(frame.left(12), bytes({0xAA, 0x88, 0x0E, 0, 0x0F, 0, 0, 0, 0x81, 2, i, 0}));
    }
    // One start position and one signal for four frames: the first frame opens the batch, the
    // others join it, and it is started once.
    EXPECT_EQ(bench.link.startPositions, QList<int>{0});
    EXPECT_EQ(bench.link.selectors, (QList<uchar>{0, 0, 0, 0}));
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.at(0), (QList<QVariant>{0, 1}));
}

TEST(MediaCrateDiscovery, CardQueriesNeedBoxesOfNewerFirmware)
{
    // No box, one box below 2.2.29, and a last model that merely contains KV-WXM. The last row
    // shows that the name is searched for inside the model text, not compared as a whole.
    const QList<QList<SendCardInfo*>> lists{
        {},
        {boxOfVersion(2, 3, 1), boxOfVersion(2, 2, 28)},
        {boxOfVersion(2, 3, 1), boxOfVersion(2, 3, 1, QStringLiteral("box KV-WXM 2"))},
    };
    for (const QList<SendCardInfo*>& boxes : lists) {
        Bench bench;
        bench.crate.setSendCardList(new QList<SendCardInfo*>(boxes));
        QSignalSpy starts(&bench.crate, &MediaCrate::signalSendPagea);

        bench.crate.findRecvCard(2);

        EXPECT_TRUE(bench.link.frames.isEmpty());
        EXPECT_TRUE(starts.isEmpty());
    }
}
