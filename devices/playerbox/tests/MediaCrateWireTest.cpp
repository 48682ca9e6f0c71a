/*
 * Runs MediaCrate on a real SocketLink against simulated player boxes, with the manager in one
 * network namespace and the boxes in another. Datagrams and TCP replies travel from the link's
 * signals into the crate, and the tests check both what the crate concluded and which bytes each
 * box received. A socket belongs to the namespace that is current when it is created, so the order
 * of entering namespaces and building objects matters throughout. Waits end as soon as their
 * condition holds, and the deadline only turns a hang into a failure. The fixture starts in the W1
 * mode; tests of the plain search switch crate and link together.
 */
#include "MediaCrate.h"

#include "NetnsScope.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "SystemClock.h"
#include "VethFixture.h"
#include "WorkingMode.h"
#include "WaitUntil.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const int kFlowDeadlineMs = hangDeadlineMs();
// The W1 intervals scaled down from 6000 and 1000 ms.
constexpr int kBoxTimeoutMs = 1500;
// The two retries that follow the first run are over after about 500 ms, well inside one box
// timeout, as 2000 ms is inside 6000 ms.
constexpr int kRetryMs = 250;

// A manager on the real socket transport in one namespace, player boxes in
// another, wired as the hub wires them.
class MediaCrateOnTheWire : public VethFixture {
protected:
    void SetUp() override
    {
        VethFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked before bed is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(bed->addPeerAddress(secondAddress));
        // Entered before the link is created and held until TearDown, so that the manager's
        // sockets belong to the local namespace.
        inLocal.emplace(bed->localNamespace());
        ASSERT_TRUE(inLocal->entered());
        link = std::make_unique<SocketLink>();
        link->setCurrWorkMode(WorkingPlayerBoxW1);
        link->setNeedFindRecvCardFlagW1(true);
        crate = std::make_unique<MediaCrate>(SystemClock::instance(), kBoxTimeoutMs, kRetryMs);
        crate->setCurrWorkingMode(WorkingPlayerBoxW1);
        crate->setupCommunicationInterface(link.get());
        // What the link receives goes to findProcess, and a TCP link that came up goes to
        // sendTcpDataW1, which carries the address on to the W1 flow.
        QObject::connect(link.get(), &SocketLink::signalFindInfo, crate.get(), &MediaCrate::findProcess);
        QObject::connect(link.get(), &SocketLink::tcpConnectOk, crate.get(), &MediaCrate::sendTcpDataW1);
    }

    void TearDown() override
    {
        // The crate was handed a raw pointer to the link, so it goes first. The link goes before
        // the namespace it was created in is left. After an early return from SetUp these resets
        // find nothing and do nothing.
        crate.reset();
        link.reset();
        inLocal.reset();
        boxes.clear();
    }

    // Boxes are indexed in the order they are added. The peer namespace is current only inside
    // this function, long enough for the box to open its sockets there; afterwards the test is
    // back in the manager's namespace.
    void addBox(const SimulatedPlayerBox::Identity& identity)
    {
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        boxes.push_back(std::make_unique<SimulatedPlayerBox>(identity));
        ASSERT_TRUE(boxes.back()->isListening());
    }

    // The search record of a box with this identity, sent from its address to the manager's port at to.
    static void sendRecord(SimulatedPlayerBox::Identity identity, const QHostAddress& to)
    {
        identity.refusesTcp = true;
        // The temporary box only supplies the bytes of the record. The datagram leaves from the
        // socket below, in whichever namespace the caller has entered, so the caller decides which
        // machine seems to send it.
        const QByteArray record = SimulatedPlayerBox(identity).searchRecord();
        QUdpSocket sender;
        // Port 0 lets the system choose a free source port; the source address is the part that
        // matters here.
        ASSERT_TRUE(sender.bind(identity.address, 0));
        ASSERT_EQ(sender.writeDatagram(record, to, 20001), record.size());
    }

    // One box at the peer's address; the manager knows one 64 x 32 receiving card.
    SimulatedPlayerBox::Identity oneBoxWithOneCard()
    {
        // Adds the box and gives the crate the one card that a parameter batch is sent for. The
        // identity is returned because its address is what the link must connect to.
        SimulatedPlayerBox::Identity only;
        only.address = bed->peerAddress();
        addBox(only);
        RecvCardPosInoListInSend entry;
        RecvCardPosInfo place;
        place.width = 64;
        place.height = 32;
        entry.recvCardList = {place};
        crate->addUnitBoxInfoList({entry});
        return only;
    }

    // Only active timers count, since a stopped one can remain a child of the crate until it is
    // deleted.
    bool anyTimerRunning() const
    {
        const QList<QTimer*> timers = crate->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
    }

    const QHostAddress secondAddress{QStringLiteral("192.0.2.3")};
    // Held by pointer so that a box keeps its address when the vector grows; signal spies refer to
    // the boxes directly.
    std::vector<std::unique_ptr<SimulatedPlayerBox>> boxes;
    std::optional<NetnsScope> inLocal;
    std::unique_ptr<SocketLink> link;
    std::unique_ptr<MediaCrate> crate;
};

TEST_F(MediaCrateOnTheWire, ABoxRefusingItsLinkIsLeftAfterItsTimeAndTheNextBoxsCardIsTaken)
{
    SimulatedPlayerBox::Identity refusing;
    refusing.address = bed->peerAddress();
    refusing.identifier = "BOX-0001";
    refusing.refusesTcp = true;
    addBox(refusing);
    SimulatedPlayerBox::Identity answering;
    answering.address = secondAddress;
    answering.identifier = "BOX-0002";
    answering.cardId = "W1-CARD-00000002";
    answering.wrapped = true;
    addBox(answering);
    // Set up before the search starts, so that the count at the end covers the whole run.
    QSignalSpy found(crate.get(), &MediaCrate::signalFoundSendCard);
    QElapsedTimer clock;
    clock.start();

    crate->findSendCard(0);
    // Both boxes must be listed before the first one times out, or the flow would have no second
    // box to hand over to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return crate->getSendCardList() && crate->getSendCardList()->size() == 2; },
                                kFlowDeadlineMs));
    ASSERT_TRUE(found.wait(kFlowDeadlineMs));

    // This is a lower bound: each retry replaces the box's timer, so the first box can hold the
    // flow for longer than one timeout.
    EXPECT_GE(clock.elapsed(), kBoxTimeoutMs) << "the first box held the flow until its timer ran out";
    EXPECT_TRUE(boxes.at(0)->tcpFrames.isEmpty());
    ASSERT_EQ(boxes.at(1)->tcpFrames.size(), 1);
    EXPECT_EQ(boxes.at(1)->tcpFrames.at(0).mid(8, 2), QByteArray("\x81\x05", 2));
    // In the W1 mode the signal comes once, after the card package of the second box, and not once
    // for each box as in the plain search.
    EXPECT_EQ(found.at(0).at(0).toInt(), 2);
    ASSERT_EQ(crate->getUniboxList()->size(), 1);
    EXPECT_EQ(MediaCrate::w1Identifier(*crate->getUniboxList()->at(0)), QStringLiteral("W1-CARD-00000002"));
    EXPECT_EQ(int(crate->getUniboxList()->at(0)->mSendNum), 1) << "the wrapped package names the second box";

    // Past the last box the retry runs out and nothing is armed again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !anyTimerRunning(); }, kFlowDeadlineMs));
    // One past the last box of two, the same end state as when the last box times out.
    EXPECT_EQ(crate->boxIndexW1(), 2);
    EXPECT_EQ(found.size(), 1);
}

TEST_F(MediaCrateOnTheWire, ABoxThatNeverSendsItsPackageHoldsTheFlowUntilItIsReset)
{
    SimulatedPlayerBox::Identity silent;
    silent.address = bed->peerAddress();
    silent.sendsPackage = false;
    addBox(silent);

    crate->findSendCard(0);
    QSignalSpy got(boxes.at(0).get(), &SimulatedPlayerBox::tcpFrameReceived);
    // The frame's arrival shows that the link came up and the crate sent its request. The box
    // never replies, and with no timer left only the reset below ends the flow.
    ASSERT_TRUE(got.wait(kFlowDeadlineMs));
    EXPECT_FALSE(anyTimerRunning()) << "its timers were dropped when the link came up";
    EXPECT_EQ(crate->boxIndexW1(), 0);
    EXPECT_TRUE(crate->isFindingW1());

    crate->resetFlagForW1();
    EXPECT_FALSE(crate->isFindingW1());
    EXPECT_FALSE(anyTimerRunning());
}

TEST_F(MediaCrateOnTheWire, TheSearchFindsEachAnsweringBoxOnceWhateverTheOthersDo)
{
    // SetUp chose the W1 mode for both objects, so both have to be switched.
    crate->setCurrWorkingMode(WorkingPlayerBox);
    link->setCurrWorkMode(WorkingPlayerBox);
    // The boxes without a fault and with a late answer must be listed. The ones that drop, corrupt
    // or split their answer must add nothing, which leaves two entries out of five.
    const struct {
        const char* address;
        QByteArray identifier, model;
        SimulatedPlayerBox::Fault fault;
    } boxSetups[] = {
        {"192.0.2.2", "BOX-0001", "", SimulatedPlayerBox::Fault::None},
        {"192.0.2.3", "BOX-0002", "KV-WXM", SimulatedPlayerBox::Fault::Delay},
        {"192.0.2.4", "BOX-0003", "", SimulatedPlayerBox::Fault::Drop},
        {"192.0.2.5", "BOX-0004", "", SimulatedPlayerBox::Fault::Corrupt},
        {"192.0.2.6", "BOX-0005", "", SimulatedPlayerBox::Fault::Split},
    };
    for (const auto& setup : boxSetups) {
        SimulatedPlayerBox::Identity identity;
        identity.address = QHostAddress(QString::fromLatin1(setup.address));
        identity.identifier = setup.identifier;
        identity.model = setup.model;
        // The peer already has these two addresses, from the bed and from SetUp; the other three
        // must be added before a box can bind to them.
        if (identity.address != bed->peerAddress() && identity.address != secondAddress) {
            ASSERT_TRUE(bed->addPeerAddress(identity.address));
        }
        addBox(identity);
        boxes.back()->setFault(setup.fault);
        boxes.back()->setAnswerDelayMs(300);
    }
    QSignalSpy found(crate.get(), &MediaCrate::signalFoundSendCard);
    QList<int> firstBox;
    // Keeps the last octet, enough to tell the boxes apart. The signal comes again when the second
    // box is found but still carries the first box's address, hence {2, 2} below.
    QObject::connect(crate.get(), &MediaCrate::setSendCardIpAddr, [&firstBox](unsigned char* ip) { firstBox << ip[3]; });

    crate->findSendCard(0);
    // A wait ends at the next emission, so the loop goes on until the late box has been reported
    // as well.
    while (found.size() < 2)
        ASSERT_TRUE(found.wait(kFlowDeadlineMs));
    // Created after the search datagram has been sent and both answers are in, so that the wait
    // below is for the stop.
    QSignalSpy heard(boxes.at(4).get(), &SimulatedPlayerBox::datagramReceived);
    crate->stopFindSendCard();
    ASSERT_TRUE(heard.wait(kFlowDeadlineMs)) << "the stop reached the boxes";

    // The length 0c 00 is low byte first: 12 bytes in all. Command 80 is at offset 8, and the byte
    // after it is 01 to start the search and 00 to stop it.
    for (const auto& box : boxes)
        EXPECT_EQ(box->datagrams.at(0).data().toHex(' '), QByteArray("aa 88 0c 00 0f 00 00 00 80 01 f0 09"));
    EXPECT_EQ(boxes.at(4)->datagrams.at(1).data().toHex(' '), QByteArray("aa 88 0c 00 0f 00 00 00 80 00 31 c9"));
    const QList<SendCardInfo*>& list = *crate->getSendCardList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->playerBox.Pmac_addr, QStringLiteral("BOX-0001"));
    // A box set up with an empty model is listed as KV-WX2, while the second box keeps the model
    // it was given.
    EXPECT_EQ(list.at(0)->playerBox.model, QStringLiteral("KV-WX2"));
    EXPECT_EQ(list.at(0)->playerBox.PlocalPwd, QStringLiteral("90906161"));
    EXPECT_EQ(MediaCrate::boxAddressText(*list.at(1)), QStringLiteral("192.0.2.3"));
    EXPECT_EQ(list.at(1)->playerBox.model, QStringLiteral("KV-WXM"));
    EXPECT_EQ(found.at(0).at(0).toInt(), 1);
    EXPECT_EQ(found.at(1).at(0).toInt(), 2);
    EXPECT_EQ(firstBox, (QList<int>{2, 2}));
}

// A box may relay another's record wrapped with its identifier: taken from any other
// machine of our networks. Records sent from this machine itself, from loopback or
// from its own address, are no box: any local user could send them. Nor is a record
// that names this machine, whoever relays it.
TEST_F(MediaCrateOnTheWire, ARelayedRecordIsTakenAndRecordsFromThisMachineAreNot)
{
    crate->setCurrWorkingMode(WorkingPlayerBox);
    link->setCurrWorkMode(WorkingPlayerBox);
    SimulatedPlayerBox::Identity relaying;
    relaying.address = secondAddress;
    relaying.statedAddress = QHostAddress(QStringLiteral("192.0.2.9"));
    relaying.identifier = "BOX-0009";
    relaying.wrapped = true;
    addBox(relaying);
    QSignalSpy found(crate.get(), &MediaCrate::signalFoundSendCard);
    QList<int> firstBox;
    QObject::connect(crate.get(), &MediaCrate::setSendCardIpAddr, [&firstBox](unsigned char* ip) { firstBox << ip[3]; });

    crate->findSendCard(0);
    // A second socket of this machine answers first, as a fake box would.
    for (const QHostAddress& own : {QHostAddress(QHostAddress::LocalHost), bed->localAddress()}) {
        // Two own addresses, each with a direct and a wrapped record, make four records to refuse;
        // the relays below add two more.
        for (const bool wrapped : {false, true}) {
            SimulatedPlayerBox::Identity fake;
            fake.address = own;
            fake.identifier = "FAKE-BOX";
            fake.wrapped = wrapped;
            // An ASSERT inside the helper returns only from the helper; this wrapper makes it end
            // the test too.
            ASSERT_NO_FATAL_FAILURE(sendRecord(fake, own));
        }
    }
    {
        // The relayed records must come from the peer's address, which can be bound only inside
        // its namespace. The scope closes before the wait.
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        for (const QHostAddress& named : {QHostAddress(QHostAddress::LocalHost), bed->localAddress()}) {
            SimulatedPlayerBox::Identity relay;
            relay.address = bed->peerAddress();
            relay.statedAddress = named;
            relay.identifier = "NAMES-US";
            relay.wrapped = true;
            ASSERT_NO_FATAL_FAILURE(sendRecord(relay, bed->localAddress()));
        }
    }
    ASSERT_TRUE(found.wait(kFlowDeadlineMs));

    const QList<SendCardInfo*>& list = *crate->getSendCardList();
    // One entry means that none of the six other records was taken, in either form.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0)->playerBox.Pmac_addr, QStringLiteral("BOX-0009"));
    EXPECT_EQ(MediaCrate::boxAddressText(*list.at(0)), QStringLiteral("192.0.2.9"));
    EXPECT_EQ(firstBox, QList<int>{9});
}

TEST_F(MediaCrateOnTheWire, WirelessSettingsReachOnlyTheChosenBox)
{
    SimulatedPlayerBox::Identity first;
    first.address = bed->peerAddress();
    addBox(first);
    SimulatedPlayerBox::Identity chosen;
    chosen.address = secondAddress;
    chosen.identifier = "BOX-0002";
    addBox(chosen);
    link->setCurrWorkMode(WorkingPlayerBox);
    crate->setCurrWorkingMode(WorkingPlayerBox);
    // The chosen box as discovery found it; the frame itself names another second address.
    auto* found = new SendCardInfo;
    found->playerBox.Pmac_addr = QStringLiteral("BOX-0002");
    const quint32 ip = secondAddress.toIPv4Address();
    const uint8_t reach[4] = {uint8_t(ip >> 24), uint8_t(ip >> 16), uint8_t(ip >> 8), uint8_t(ip)};
    std::copy(reach, reach + 4, found->netBytes);
    crate->setSendCardList(new QList<SendCardInfo*>{found});
    PlayerBoxInfo info;
    info.Pmac_addr = found->playerBox.Pmac_addr;
    info.ipType = 1;
    info.ipAddr2[0] = 198;
    info.ipAddr2[3] = 1;
    info.netText1 = QStringLiteral("wifi-key");

    crate->setPlayerBoxCluster(ClusterWireless, info);
    // A broadcast behind it shows when the first box has seen everything sent before.
    crate->setPlayerBoxCluster(ClusterAddresses, info);

    // Picks out the settings frames, which are 121 bytes long with command F1 at offset 8, and
    // returns the setting number at offset 9 of each in order of arrival.
    auto settingsSeen = [](const SimulatedPlayerBox& box) {
        QList<int> settings;
        for (const QNetworkDatagram& d : box.datagrams)
            if (d.data().size() == 121 && uchar(d.data()[8]) == 0xF1)
                settings << uchar(d.data()[9]);
        return settings;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsSeen(*boxes.at(0)).contains(ClusterAddresses); },
                                kFlowDeadlineMs));
    // The chosen box must see both frames: the wireless one sent to it alone and the broadcast
    // that follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsSeen(*boxes.at(1)).size() == 2; }, kFlowDeadlineMs));
    EXPECT_EQ(settingsSeen(*boxes.at(0)), QList<int>{ClusterAddresses});
    // Both boxes listen on one port of the namespace: only the destination shows whom the frame was sent to.
    const QList<QNetworkDatagram>& heard = boxes.at(1)->datagrams;
    const auto wireless = std::find_if(heard.begin(), heard.end(), [](const QNetworkDatagram& d) {
        return d.data().size() == 121 && uchar(d.data()[9]) == ClusterWireless;
    });
    ASSERT_NE(wireless, heard.end());
    EXPECT_EQ(wireless->destinationAddress().toString(), secondAddress.toString());
    // The text starts 21 bytes after the setting number, at offset 30. Nine bytes are compared, so
    // the zero that ends the eight characters is checked as well.
    EXPECT_EQ(wireless->data().mid(9 + 21, 9), QByteArray("wifi-key", 9));
}

TEST_F(MediaCrateOnTheWire, AParameterBatchReachesTheBoxOverTcpInOrder)
{
    const SimulatedPlayerBox::Identity only = oneBoxWithOneCard();
    QSignalSpy connected(link.get(), &SocketLink::tcpConnectOk);
    // Opens the TCP link that the batch needs. The spy comes first so that the connection cannot
    // be missed, and the batch waits until it is up.
    link->setCurrectIpAddr(only.address.toString());
    ASSERT_TRUE(connected.wait(kFlowDeadlineMs));

    crate->SetUnitBoxPara();

    const QList<int> expected{0x88, 0x87, 0x8C, 0x8D, 0x8E};
    auto commands = [&] {
        QList<int> out;
        for (const QByteArray& frame : boxes.at(0)->tcpFrames)
            out << uchar(frame[8]);
        return out;
    };
    // Waiting for at least five frames lets an extra one that arrived by then show up as a
    // mismatch in the comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands().size() >= expected.size(); }, kFlowDeadlineMs))
        << "frames seen: " << commands().size();
    EXPECT_EQ(commands(), expected);
}

// The panel sets full brightness right after it started a parameter send: in
// either player-box flow the brightness waits behind the batch, which goes out whole.
TEST_F(MediaCrateOnTheWire, ABrightnessChangedWhileAParameterBatchRunsGoesOutAfterIt)
{
    const SimulatedPlayerBox::Identity only = oneBoxWithOneCard();
    for (WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        crate->setCurrWorkingMode(mode);
        link->setCurrWorkMode(mode);
        link->setCurrectIpAddr(only.address.toString());
        // The state is checked instead of the signal, because in the second round the link may
        // already be connected.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return link->networkOpt()->tcpState() == QAbstractSocket::ConnectedState; }, kFlowDeadlineMs));
        // The same box serves both modes, so the frames of the first round must not count in the
        // second.
        boxes.at(0)->tcpFrames.clear();
        QSignalSpy finished(link.get(), &SocketLink::signalProcessFinished);
        QSignalSpy failed(link->networkOpt()->supervisor(), &ReplySupervisor::signalSendErr);

        crate->SetUnitBoxPara();
        // No event loop runs between these two calls, so the brightness is requested before any
        // reply to the batch can be handled.
        crate->setBrightness(255);

        ASSERT_TRUE(finished.wait(kFlowDeadlineMs)) << "mode " << mode;
        EXPECT_EQ(failed.count(), 0);
        QList<int> commands;
        for (const QByteArray& frame : qAsConst(boxes.at(0)->tcpFrames))
            commands << uchar(frame[8]);
        EXPECT_EQ(commands, (QList<int>{0x88, 0x87, 0x8C, 0x8D, 0x8E, 0x91})) << "mode " << mode;
        // Command 91, a zero byte, then the brightness: 255 is ff.
        EXPECT_EQ(boxes.at(0)->tcpFrames.last().mid(8, 3), QByteArray::fromHex("9100ff"));
    }
}

} // namespace
