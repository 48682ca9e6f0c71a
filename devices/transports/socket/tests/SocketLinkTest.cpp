#include "SocketLink.h"
#include "TestApplication.h"

#include "CmdPackage.h"
#include "NetnsScope.h"
#include "ReplyFrame.h"
#include "SilentWaits.h"
#include "SimulatedPlayerBox.h"
#include "TwoPlayerBoxesOnVeth.h"
#include "VethFixture.h"
#include "WaitUntil.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

const int kDeadlineMs = hangDeadlineMs();
// Short enough for quick tests, long enough that a loaded machine answers in time:
// an answer later than replyMs gets its frame sent again.
const SupervisorPeriods fast{1000, 8000, 20};
// The wait for an answer ends only when the test runs it out.
const SupervisorPeriods manual = waitsRunOutByTheTest(fast);

QByteArray frameBytes(uchar command, QByteArray payload)
{
    CmdPackage package;
    package.build(command, reinterpret_cast<const uchar*>(payload.constData()), payload.size(), 0xFF, 0xFF);
    return QByteArray(reinterpret_cast<const char*>(package.data()), package.length());
}

int send(SocketLink& link, const QByteArray& frame, bool udp)
{
    return link.sendPackage(reinterpret_cast<const uchar*>(frame.constData()), uint(frame.size()), uchar(frame.at(8)),
                            udp ? 1 : 0, 0);
}

// The link runs in a namespace of its own, a player box in another, joined
// by a veth pair: nothing the test sends leaves them.
class SocketLinkTest : public VethFixture {
protected:
    void SetUp() override
    {
        VethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        {
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            box = std::make_unique<SimulatedPlayerBox>();
        }
        ASSERT_TRUE(box->isListening());
        inLocal.emplace(bed->localNamespace());
        ASSERT_TRUE(inLocal->entered());
        SocketLinkSettings settings;
        settings.periods = fast;
        link = std::make_unique<SocketLink>(settings);
    }

    void TearDown() override
    {
        link.reset();
        inLocal.reset();
    }

    void runBatch(const QList<QByteArray>& frames)
    {
        link->setStartPos(0);
        for (const QByteArray& f : frames)
            ASSERT_EQ(send(*link, f, false), 0);
        link->networkOpt()->slotSendPackage(0, 1);
    }

    std::unique_ptr<SimulatedPlayerBox> box;
    std::optional<NetnsScope> inLocal;
    std::unique_ptr<SocketLink> link;
};

TEST_F(SocketLinkTest, DiscoveryReachesTheBoxByBroadcastAndItsAnswerIsFound)
{
    QSignalSpy found(link.get(), &SocketLink::signalFindInfo);
    const QByteArray search = frameBytes(0x80, QByteArray(1, 1));
    ASSERT_EQ(send(*link, search, true), 0);
    ASSERT_TRUE(found.wait(kDeadlineMs));

    ASSERT_EQ(box->datagrams.size(), 1);
    EXPECT_EQ(box->datagrams.at(0).data(), search);
    EXPECT_EQ(box->datagrams.at(0).destinationAddress(), bed->broadcastAddress());
    EXPECT_EQ(box->datagrams.at(0).destinationPort(), 20000);
    // The malformed answer before it is skipped; the good one is reported without what trails it.
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.at(0).at(1).toInt(), replyFrame(0, 0x80, 1, "box record").size());
    EXPECT_EQ(found.at(0).at(2).toString(), bed->peerAddress().toString());
}

TEST_F(SocketLinkTest, OtherCommandsOfTheW1FlowGoToTheBoxAlone)
{
    link->setCurrWorkMode(13);
    const uchar address[4] = {192, 0, 2, 2};
    link->setSendCardIpAddr(const_cast<uchar*>(address));
    QSignalSpy got(box.get(), &SimulatedPlayerBox::datagramReceived);
    ASSERT_EQ(send(*link, frameBytes(0x90, "abc"), true), 0);
    ASSERT_TRUE(got.wait(kDeadlineMs));
    ASSERT_EQ(box->datagrams.size(), 1);
    EXPECT_EQ(box->datagrams.at(0).destinationAddress(), bed->peerAddress());
}

TEST_F(SocketLinkTest, AFrameForOneBoxGoesToItsAddressAloneAndOnlyToAnIpv4Address)
{
    const QByteArray frame = frameBytes(0xF1, QByteArray(110, 7));
    const auto* data = reinterpret_cast<const uchar*>(frame.constData());
    for (const char* host : {"", "::1", "box.local"})
        EXPECT_EQ(link->sendPackageTo(data, uint(frame.size()), QString::fromLatin1(host)), -1) << host;
    QSignalSpy got(box.get(), &SimulatedPlayerBox::datagramReceived);

    ASSERT_EQ(link->sendPackageTo(data, uint(frame.size()), bed->peerAddress().toString()), 0);

    ASSERT_TRUE(got.wait(kDeadlineMs));
    ASSERT_EQ(box->datagrams.size(), 1);
    EXPECT_EQ(box->datagrams.at(0).data(), frame);
    EXPECT_EQ(box->datagrams.at(0).destinationAddress(), bed->peerAddress());
    EXPECT_EQ(box->datagrams.at(0).destinationPort(), 20000);
}

TEST_F(SocketLinkTest, TcpBatchWaitsAfterAcknowledgementAndReadsWrappedReplies)
{
    box->setReply(SimulatedPlayerBox::Reply::AcknowledgeSend);
    box->setAnswerDelayMs(2 * fast.replyMs);
    link->setCurrectIpAddr(bed->peerAddress().toString());
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    QSignalSpy failed(link->networkOpt()->supervisor(), &ReplySupervisor::signalSendErr);
    QList<QPair<uchar, QString>> found;
    QObject::connect(link.get(), &SocketLink::signalFindInfo, [&](uchar* frame, int, const QString& host) {
        found << qMakePair(frame[15], host);
    });
    QSignalSpy replies(link->networkOpt(), &NetworkOpt::sighalApplayPar);
    const QList<QByteArray> batch{frameBytes(0x8E, "params"), frameBytes(0x81, QByteArray(1, 1))};
    runBatch(batch);
    EXPECT_EQ(link->getPlayerBoxSendState(), 1);
    ASSERT_TRUE(finished.wait(kDeadlineMs));

    // Each frame went out once: the acknowledgement held back the re-sends.
    EXPECT_EQ(box->tcpFrames, batch);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(replies.count(), 3);
    // The wrapped answer to the receiving-card search is reported as found, without a host.
    EXPECT_EQ(found, (QList<QPair<uchar, QString>>{{0x81, QString()}}));
    EXPECT_EQ(link->getPlayerBoxSendState(), 0);
    EXPECT_EQ(link->getTcpCnectStatus(), QAbstractSocket::ConnectedState);
}

TEST_F(SocketLinkTest, ShortAnswersArriveOnUdpAndMoveATcpBatchOn)
{
    box->setReply(SimulatedPlayerBox::Reply::Short);
    QSignalSpy found(link.get(), &SocketLink::signalFindInfo);
    ASSERT_EQ(send(*link, frameBytes(0x80, QByteArray(1, 1)), true), 0);
    ASSERT_TRUE(found.wait(kDeadlineMs));
    EXPECT_EQ(found.at(0).at(1).toInt(), 9);

    link->setCurrectIpAddr(bed->peerAddress().toString());
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    QSignalSpy failed(link->networkOpt()->supervisor(), &ReplySupervisor::signalSendErr);
    const QByteArray search = frameBytes(0x81, QByteArray(1, 2)); // mode 2
    runBatch({search, search});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(box->tcpFrames, (QList<QByteArray>{search, search})) << "each frame went out once";
}

TEST_F(SocketLinkTest, SilentBoxEndsTheBatchWithAnError)
{
    box->setReply(SimulatedPlayerBox::Reply::Silent);
    SocketLinkSettings settings;
    settings.periods = manual;
    link = std::make_unique<SocketLink>(settings);
    const uchar address[4] = {192, 0, 2, 2};
    link->setSendCardIpAddr(const_cast<uchar*>(address));
    QSignalSpy failed(link->networkOpt()->supervisor(), &ReplySupervisor::signalSendErr);
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    runBatch({frameBytes(0x85, "x")});
    int handled = 0;
    runOutSilentWaits(link->networkOpt()->supervisor(), [&] { return box->tcpFrames; }, handled,
                      [&] { return !failed.isEmpty(); });
    EXPECT_EQ(finished.count(), 0) << "the link names the silent box at the end of its run instead";
    EXPECT_EQ(link->getPlayerBoxSendState(), -1);
    QSignalSpy got(box.get(), &SimulatedPlayerBox::tcpFrameReceived);
    while (box->tcpFrames.size() < 5)
        ASSERT_TRUE(got.wait(kDeadlineMs));
}

// A batch started while another waits for its answer waits in turn: its frames have
// not left, which is what a program about to end waits for.
TEST_F(SocketLinkTest, ABatchWaitingForItsTurnCountsAsUnwritten)
{
    box->setReply(SimulatedPlayerBox::Reply::Silent);
    SocketLinkSettings settings;
    // The answer is waited for long past the end of the test.
    settings.periods = {hangDeadlineMs(), hangDeadlineMs(), 20};
    link = std::make_unique<SocketLink>(settings);
    link->setCurrectIpAddr(bed->peerAddress().toString());
    runBatch({frameBytes(0x85, "first")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->tcpFrames.isEmpty() && !link->hasUnwrittenFrames(); }, kDeadlineMs))
        << "the first batch's frame is written";
    runBatch({frameBytes(0x85, "second")});
    EXPECT_TRUE(link->hasUnwrittenFrames());
    EXPECT_EQ(box->tcpFrames.size(), 1);
}

TEST_F(SocketLinkTest, W1ConnectionToTheBoxIsAnnouncedWithItsAddress)
{
    link->setCurrWorkMode(13);
    link->setNeedFindRecvCardFlagW1(true);
    QSignalSpy connected(link.get(), &SocketLink::tcpConnectOk);
    link->setCurrectIpAddr(bed->peerAddress().toString());
    ASSERT_TRUE(connected.wait(kDeadlineMs));
    EXPECT_EQ(connected.at(0).at(0).toString(), bed->peerAddress().toString());
}

TEST_F(SocketLinkTest, FrameThatDoesNotFitTheBatchIsRefused)
{
    const QByteArray big = frameBytes(0x90, QByteArray(CmdPackage::kMaxPayload, 'x'));
    int accepted = 0;
    while (send(*link, big, false) == 0)
        ++accepted;
    EXPECT_EQ(accepted, 524288 / big.size());
}

// The link in one namespace, two boxes in the other.
class SocketLinkRouteTest : public TwoPlayerBoxesOnVeth {
protected:
    void TearDown() override
    {
        link.reset();
        TwoPlayerBoxesOnVeth::TearDown();
    }

    void makeLink(const SupervisorPeriods& periods)
    {
        SocketLinkSettings settings;
        settings.periods = periods;
        link = std::make_unique<SocketLink>(settings);
    }

    void startBatch(const QList<QByteArray>& frames, const QStringList& route = {})
    {
        link->setStartPos(0);
        for (const QByteArray& f : frames)
            ASSERT_EQ(send(*link, f, false), 0);
        link->setBatchRoute(route);
        link->networkOpt()->slotSendPackage(0, 1);
    }

    // Runs out the wait on each frame box 0 got and is silent to, until done().
    void runOutWaitsOfBoxZero(const std::function<bool()>& done,
                              const std::function<bool(const QByteArray&)>& silentTo = [](const QByteArray&) {
                                  return true;
                              })
    {
        runOutSilentWaits(link->networkOpt()->supervisor(), [this] { return boxes->tcpFrames(0); }, handled_, done,
                          silentTo);
    }

    std::unique_ptr<SocketLink> link;

private:
    int handled_ = 0;
};

TEST_F(SocketLinkRouteTest, ARoutedBatchReachesEachBoxWholeAndTheLinkGoesBackToItsBox)
{
    makeLink(fast);
    link->setCurrectIpAddr(host(0));
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    const QList<QByteArray> batch{frameBytes(0x8C, "block"), frameBytes(0x8E, QByteArray(1, 0))};
    startBatch(batch, {host(1), host(0)});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(boxes->tcpFrames(0), batch);
    EXPECT_EQ(boxes->tcpFrames(1), batch);
    EXPECT_EQ(finished.count(), 1) << "one end, after the last box";
    EXPECT_EQ(link->getPlayerBoxSendState(), 0);

    // Without a route the next batch goes to the box the link was set to.
    boxes->forgetFrames();
    startBatch({frameBytes(0x91, "ab")}, {host(1)});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    startBatch({frameBytes(0x92, "cd")});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(boxes->tcpCommands(0), QList<uchar>{0x92});
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{0x91});
    EXPECT_EQ(link->currentBoxAddress(), host(0));
}

TEST_F(SocketLinkRouteTest, ABatchStartedWhileAnotherRunsGoesAfterItWhole)
{
    makeLink(fast);
    link->setCurrectIpAddr(host(0));
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    const QList<QByteArray> first{frameBytes(0x8C, "block"), frameBytes(0x8D, "sizes"), frameBytes(0x8E, "go")};
    startBatch(first, {host(0), host(1)});
    // Its first frame waits for an answer while the next batch is built and started.
    startBatch({frameBytes(0x91, QByteArray::fromHex("00ff"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0 && boxes->tcpFrames(0).size() == 4; }, kDeadlineMs));
    EXPECT_EQ(boxes->tcpCommands(0), (QList<uchar>{0x8C, 0x8D, 0x8E, 0x91}));
    EXPECT_EQ(boxes->tcpCommands(1), (QList<uchar>{0x8C, 0x8D, 0x8E}));
}

TEST_F(SocketLinkRouteTest, ASilentBoxIsPassedOverAndNamedWithoutTheEndOfABatch)
{
    makeLink(manual);
    boxes->setSilent(0, true);
    link->setCurrectIpAddr(host(1));
    QSignalSpy silent(link.get(), &SocketLink::signalBoxesSilent);
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    QSignalSpy told(link.get(), &SocketLink::signalInformation);
    const QList<QByteArray> batch{frameBytes(0x8C, "block"), frameBytes(0x8E, "go")};
    startBatch(batch, {host(0), host(1)});
    runOutWaitsOfBoxZero([&] { return !silent.isEmpty(); });

    EXPECT_EQ(silent.at(0).at(0).toStringList(), QStringList{host(0)});
    EXPECT_EQ(boxes->tcpFrames(1), batch) << "the box after the silent one";
    // The first frame, written once and re-sent four times; nothing after it.
    EXPECT_EQ(boxes->tcpCommands(0), (QList<uchar>{0x8C, 0x8C, 0x8C, 0x8C, 0x8C}));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(link->getPlayerBoxSendState(), -1);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last().at(1).toString(), QStringLiteral("The player box %1 did not answer!").arg(host(0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes->isLinked(1); }, kDeadlineMs)) << "back to the box it was on";
}

// A box that takes the parameters and then falls silent on the send frame is told
// once, by name, not also as a failed send.
TEST_F(SocketLinkRouteTest, ABoxSilentOnTheSendFrameIsToldOnceByName)
{
    makeLink(manual);
    boxes->setSilentOn(0, 0x8E);
    link->setCurrectIpAddr(host(1));
    QSignalSpy silent(link.get(), &SocketLink::signalBoxesSilent);
    QSignalSpy told(link.get(), &SocketLink::signalInformation);
    const QList<QByteArray> batch{frameBytes(0x8C, "block"), frameBytes(0x8E, "go")};
    startBatch(batch, {host(0), host(1)});
    runOutWaitsOfBoxZero([&] { return !silent.isEmpty(); },
                         [](const QByteArray& frame) { return uchar(frame.at(8)) == 0x8E; });

    EXPECT_EQ(boxes->tcpCommands(0).count(0x8E), ReplySupervisor::kMaxResends + 1);
    EXPECT_EQ(boxes->tcpFrames(1), batch);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("The player box %1 did not answer!").arg(host(0)));
}

// The player's commands have nobody waiting on them here: a box silent to them is
// named and logged, not told, also when their batch waited behind the operator's
// and started after the command was over. The operator's own batch to that box is
// told once, by name.
TEST_F(SocketLinkRouteTest, ABoxSilentToThePlayersCommandsAloneIsNotTold)
{
    makeLink(manual);
    boxes->setSilent(0, true);
    link->setCurrectIpAddr(host(0));
    QSignalSpy silent(link.get(), &SocketLink::signalBoxesSilent);
    QSignalSpy told(link.get(), &SocketLink::signalInformation);
    QSignalSpy progress(link.get(), &SocketLink::signalProcessRatio);
    const auto playersBatch = [&](uchar command) {
        link->setUnattended(true);
        startBatch({frameBytes(command, "ab")});
        link->setUnattended(false);
    };

    playersBatch(0x91);
    runOutWaitsOfBoxZero([&] { return silent.count() == 1; });
    EXPECT_EQ(silent.last().at(0).toStringList(), QStringList{host(0)});
    EXPECT_TRUE(told.isEmpty()) << "started at once";
    EXPECT_EQ(progress.count(), 0);

    // The operator's batch to the other box runs; the player's waits behind it.
    startBatch({frameBytes(0x92, "cd")}, {host(1)});
    playersBatch(0x93);
    runOutWaitsOfBoxZero([&] { return silent.count() == 2; });
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{0x92});
    EXPECT_TRUE(told.isEmpty()) << "started after the operator's";

    startBatch({frameBytes(0x94, "ef")});
    runOutWaitsOfBoxZero([&] { return silent.count() == 3; });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("The player box %1 did not answer!").arg(host(0)));
}

// Batches started for a box that then proves silent are not each waited out:
// they go with it, and the other box's batch still runs.
TEST_F(SocketLinkRouteTest, TheBatchesWaitingForASilentBoxGoWithIt)
{
    makeLink(manual);
    boxes->setSilent(0, true);
    link->setCurrectIpAddr(host(0));
    QSignalSpy silent(link.get(), &SocketLink::signalBoxesSilent);
    for (uchar command : {0x91, 0x92, 0x93})
        startBatch({frameBytes(command, "ab")});
    startBatch({frameBytes(0x94, "cd")}, {host(1)});
    runOutWaitsOfBoxZero([&] { return !silent.isEmpty(); });
    EXPECT_EQ(silent.count(), 1);
    EXPECT_EQ(silent.at(0).at(0).toStringList(), QStringList{host(0)});
    // Only the first batch was waited out, its frame sent again and again; the others never went.
    EXPECT_EQ(boxes->tcpCommands(0), (QList<uchar>{0x91, 0x91, 0x91, 0x91, 0x91}));
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{0x94});
}

// A link taken down with batches out to a silent box and more waiting, again and
// again: nothing of a run outlives it (sanitizer builds check).
TEST_F(SocketLinkRouteTest, ALinkTakenDownMidRunLeavesNothingBehind)
{
    boxes->setSilent(1, true);
    for (int round = 0; round < 20; ++round) {
        boxes->forgetFrames();
        makeLink(SupervisorPeriods{5, 5, 1});
        link->setCurrectIpAddr(host(0));
        startBatch({frameBytes(0x8C, "block"), frameBytes(0x8E, "go")}, {host(1), host(0)});
        startBatch({frameBytes(0x91, "ab")});
        // Down after the silent box's first write, after some of its re-sends, or after its turn.
        const int sent = round % 5;
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes->tcpFrames(1).size() > sent; }, kDeadlineMs)) << round;
        link.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The box a batch runs for keeps the link until the batch ends: moved at once, its
// answer would be lost and the re-sends of its frame would reach the other box.
TEST_F(SocketLinkRouteTest, ALinkMovedWhileABatchRunsMovesWhenItEnds)
{
    makeLink(manual);
    boxes->setSilent(0, true);
    link->setCurrectIpAddr(host(0));
    QSignalSpy silent(link.get(), &SocketLink::signalBoxesSilent);
    startBatch({frameBytes(0x91, "ab")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes->tcpFrames(0).isEmpty(); }, kDeadlineMs));
    link->setCurrectIpAddr(host(1));
    runOutWaitsOfBoxZero([&] { return !silent.isEmpty(); });
    EXPECT_GT(boxes->tcpFrames(0).size(), 1) << "the re-sends went to the silent box";
    EXPECT_TRUE(boxes->tcpFrames(1).isEmpty());

    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    startBatch({frameBytes(0x92, "cd")});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(boxes->tcpCommands(1), QList<uchar>{0x92});
    for (const uchar command : boxes->tcpCommands(0))
        EXPECT_EQ(command, 0x91) << "the next batch went to the other box only";
}

// The answer comes at once, far inside the supervisor's wait: a frame held while
// the link was being made must not wait for its re-send.
TEST_F(SocketLinkRouteTest, AFrameMetWhileTheLinkIsMadeGoesOutWhenItStands)
{
    makeLink(SupervisorPeriods{60000, 60000, 20});
    QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
    link->setCurrectIpAddr(host(1));
    startBatch({frameBytes(0x8C, "block"), frameBytes(0x8E, "go")}, {host(0)});
    ASSERT_TRUE(finished.wait(kDeadlineMs));
    EXPECT_EQ(boxes->tcpCommands(0), (QList<uchar>{0x8C, 0x8E}));
}

TEST(SocketLinkSettings, TheReplyWaitComesFromTheSettingsWhenItIsAPositiveNumber)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        QVariant value;
        int replyMs;
    } cases[] = {{QVariant(), 20000}, {2500, 2500}, {0, 20000}, {-4, 20000}, {QStringLiteral("soon"), 20000}};
    for (const auto& c : cases) {
        QSettings settings(folder.filePath(QStringLiteral("link.ini")), QSettings::IniFormat);
        settings.clear();
        if (c.value.isValid())
            settings.setValue(QStringLiteral("playerBoxLink/replyMs"), c.value);
        const SocketLinkSettings read = SocketLinkSettings::fromSettings(settings);
        EXPECT_EQ(read.periods.replyMs, c.replyMs) << c.value.toString().toStdString();
        EXPECT_EQ(read.periods.longWaitMs, SupervisorPeriods().longWaitMs);
        EXPECT_EQ(read.tcpPort, 20003);
    }
}

TEST(TcpSendManager, BoxThatKeepsAnsweringTheSearchOtherwiseIsAskedAgain)
{
    ensureCoreApplication();
    TcpSendManager supervisor(fast);
    QSignalSpy again(&supervisor, &TcpSendManager::signalReApplyRecvCard);
    supervisor.slotStartTime(0, 12, 10000, 0x81, 6, ReplySupervisor::kAnyAddress);
    for (int i = 0; i < 5; ++i)
        supervisor.slotReceEnter(0x81, 6, 30, ReplySupervisor::kAnyAddress);
    EXPECT_EQ(again.count(), 0);
    for (int i = 0; i < 6; ++i)
        supervisor.slotReceEnter(0x81, 2, 30, ReplySupervisor::kAnyAddress);
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.at(0).at(0).toInt(), 6);
}

} // namespace
