#include "MediaCrate.h"

#include "SocketLink.h"
#include "TwoPlayerBoxesOnVeth.h"
#include "WorkingMode.h"
#include "WaitUntil.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const int kDeadlineMs = hangDeadlineMs();
constexpr uchar kBrightness = 0x91;
constexpr uchar kParameterBlock = 0x8C;
constexpr uchar kApply = 0x8E;
constexpr uchar kSave = 0x8F;
constexpr uchar kSettings = 0xF1;
constexpr uchar kBoxParameters = 0x82;
constexpr uchar kCardSearch = 0x81;

} // namespace

// A manager in working mode 2 on the real socket transport in one namespace, two
// simulated boxes in the other, found by a search.
class MediaCrateRoute : public TwoPlayerBoxesOnVeth {
protected:
    void SetUp() override
    {
        TwoPlayerBoxesOnVeth::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SocketLinkSettings settings;
        settings.periods = SupervisorPeriods{1000, 8000, 20};
        link = std::make_unique<SocketLink>(settings);
        link->setCurrWorkMode(WorkingPlayerBox);
        crate = std::make_unique<MediaCrate>();
        crate->setCurrWorkingMode(WorkingPlayerBox);
        crate->setupCommunicationInterface(link.get());
        QObject::connect(link.get(), &SocketLink::signalFindInfo, crate.get(), &MediaCrate::findProcess);
        crate->findSendCard(1);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return crate->getSendCardList() && crate->getSendCardList()->size() == 2; }, kDeadlineMs));
        crate->stopFindSendCard();
        finished = std::make_unique<QSignalSpy>(link.get(), &SocketLink::signalProcessFinished);
    }

    void TearDown() override
    {
        finished.reset();
        crate.reset();
        link.reset();
        TwoPlayerBoxesOnVeth::TearDown();
    }

    // Waits for the end of the batches started so far.
    bool batchesEnded()
    {
        return QTest::qWaitFor([this] { return !finished->isEmpty() && link->getPlayerBoxSendState() == 0; },
                               kDeadlineMs);
    }
    SendCardInfo& foundBox(int i) { return *crate->getSendCardList()->at(i); }

    std::unique_ptr<SocketLink> link;
    std::unique_ptr<MediaCrate> crate;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(MediaCrateRoute, CommandsToEveryBoxReachEachFoundBoxAndTheOthersTheBoxOfTheLink)
{
    // The operator chose the second box; the search window points the link there.
    link->setCurrectIpAddr(host(1));
    crate->SetUnitBoxPara();
    crate->setBrightness(120);
    ASSERT_TRUE(batchesEnded());
    for (int i = 0; i < 2; ++i) {
        const QList<uchar> commands = boxes->tcpCommands(i);
        // Its own frames, once: not every box's batch on each box.
        EXPECT_EQ(commands.count(kParameterBlock), 1) << "box " << i;
        EXPECT_EQ(commands.count(kApply), 1) << "box " << i;
        ASSERT_FALSE(commands.isEmpty()) << "box " << i;
        EXPECT_EQ(commands.last(), kBrightness) << "box " << i << ": the brightness after the parameters";
    }

    // The receiving-card search is the chosen box's.
    boxes->forgetFrames();
    finished->clear();
    crate->startFindRecvCard();
    ASSERT_TRUE(batchesEnded());
    EXPECT_TRUE(boxes->tcpFrames(0).isEmpty());
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{kCardSearch});
}

TEST_F(MediaCrateRoute, EachBoxsOwnBlockGoesToThatBox)
{
    link->setCurrectIpAddr(host(0));
    for (int i = 0; i < 2; ++i) {
        foundBox(i).screen_width = quint16(320 + i);
        foundBox(i).screen_height = quint16(160 + i);
    }
    crate->setSendCardParameter();
    ASSERT_TRUE(batchesEnded());
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(boxes->tcpCommands(i), QList<uchar>{kBoxParameters}) << "box " << i;
        SendCardParameterBlock block;
        std::memcpy(&block, boxes->box(i).record.parameterBlock.constData(), sizeof block);
        EXPECT_EQ(block.screen_width, 320 + i);
        EXPECT_EQ(block.screen_height, 160 + i);
    }
}

TEST_F(MediaCrateRoute, ABoxSettingGoesToTheBoxItsRecordIsOf)
{
    link->setCurrectIpAddr(host(0));
    PlayerBoxInfo renamed = foundBox(1).playerBox;
    renamed.PplayerName = QStringLiteral("Lobby");
    ASSERT_TRUE(crate->setPlayerBoxCluster(ClusterNames, renamed));
    ASSERT_TRUE(batchesEnded());
    EXPECT_TRUE(boxes->tcpFrames(0).isEmpty());
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{kSettings});
    EXPECT_EQ(boxes->box(1).record.playerName, QByteArray("Lobby"));
}

// In working mode 13 each box is reached over its own link: every box's sizes and
// apply go to that box, the chosen W1 box's parameter block to it alone, whichever
// box the link was on.
TEST_F(MediaCrateRoute, InWorkingMode13EachBoxsFramesGoOverItsOwnLink)
{
    link->setCurrWorkMode(WorkingPlayerBoxW1);
    crate->setCurrWorkingMode(WorkingPlayerBoxW1);
    RecvCardPosInoListInSend entry;
    entry.recvCardList.append(RecvCardPosInfo{});
    crate->addUnitBoxInfoList({entry});
    // The operator chose the first box's card while the link is on the second box.
    crate->setCurrRecvMacW1(foundBox(0).playerBox.Pmac_addr);
    link->setCurrectIpAddr(host(1));
    boxes->forgetFrames();
    finished->clear();

    crate->SetUnitBoxPara();
    ASSERT_TRUE(batchesEnded());
    EXPECT_EQ(boxes->tcpCommands(0).count(kParameterBlock), 1) << "the chosen box";
    EXPECT_EQ(boxes->tcpCommands(1).count(kParameterBlock), 0);
    for (int i = 0; i < 2; ++i) {
        const QList<QByteArray> frames = boxes->tcpFrames(i);
        int applies = 0;
        for (const QByteArray& frame : frames)
            if (uchar(frame.at(8)) == kApply) {
                ++applies;
                EXPECT_EQ(uchar(frame.at(4)) & 0x0F, foundBox(i).card_addr) << "box " << i << " got another's apply";
            }
        EXPECT_EQ(applies, 1) << "box " << i;
    }

    // The save goes to the chosen box, over its link.
    boxes->forgetFrames();
    finished->clear();
    crate->SaveUnitBoxPara();
    ASSERT_TRUE(batchesEnded());
    EXPECT_EQ(boxes->tcpCommands(0), QList<uchar>{kSave});
    EXPECT_TRUE(boxes->tcpFrames(1).isEmpty());
}
