#include "FakeAdapters.h"
#include "LinkCapture.h"
#include "PcapDeviceList.h"
#include "RawEtherLink.h"
#include "RawEtherLinkOnVeth.h"
#include "RawVethLink.h"
#include "SystemNetInterfaceTable.h"
#include "RawTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<RawEtherLink> makeLink(const std::shared_ptr<FakeSystem>& system, int watchMs = 60000)
{
    return std::make_unique<RawEtherLink>(std::make_unique<FakeInterfaceTable>(system),
                                          std::make_unique<FakeCaptureDeviceList>(system), watchMs);
}

// Adapters that do not exist on any machine: opening them fails, nothing is sent.
class RawEtherLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        system->interfaces = {ethernet("orvxnone0", 1, kGigabit), ethernet("orvxnone1", 2, kGigabit / 10)};
        system->devices = {{"orvxnone9", ""}, {"orvxnone0", "first"}, {"orvxnone1", "second"}};
    }

    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
};

TEST_F(RawEtherLinkTest, EveryCommandIsTakenHoweverManyWait)
{
    auto link = makeLink(system);
    const uchar payload[2] = {1, 2};
    for (int i = 0; i < 805; ++i)
        ASSERT_EQ(link->sendPackage(payload, 2, 0x10, 0xFF, 0), 0) << i;
}

TEST_F(RawEtherLinkTest, OnlyOneLinkWatchRunsHoweverOftenItIsStarted)
{
    system->interfaces.clear(); // no valid adapter: every check re-enumerates once
    const int periodMs = 200;
    auto link = makeLink(system, periodMs);
    const int beforeCalls = system->tableReads;
    for (int i = 0; i < 3; ++i)
        link->checkNetDevice();
    // A timer of the watch's period beside it: however late a busy machine runs them
    // both, one watch ticks as often as it does, where three would tick three times as often.
    QTimer beside;
    beside.setInterval(periodMs);
    int besideTicks = 0;
    QObject::connect(&beside, &QTimer::timeout, [&] { ++besideTicks; });
    beside.start();
    const int afterCalls = system->tableReads;
    const int readsPerCheck = (afterCalls - beforeCalls) / 3;
    ASSERT_GT(readsPerCheck, 0);
    ASSERT_TRUE(processEventsUntil([&] { return system->tableReads > afterCalls; }));
    EXPECT_EQ(system->tableReads, afterCalls + readsPerCheck) << "other chains fired together with the first";
    const int ticksJudged = 5;
    ASSERT_TRUE(processEventsUntil([&] { return besideTicks >= ticksJudged; }));
    const int watchTicks = (system->tableReads - afterCalls) / readsPerCheck;
    EXPECT_LE(watchTicks, besideTicks + 1);
}

TEST_F(RawEtherLinkTest, AdapterListAndChoice)
{
    auto link = makeLink(system);
    ASSERT_EQ(link->getValidNetcardCount(), 2);
    EXPECT_EQ(link->getNetIndex(5), 2);
    EXPECT_EQ(link->getNetDevName(0), QStringLiteral("1. orvxnone0 (first)\n"));
    EXPECT_EQ(link->getCurrectNetcardStatus(0), 1);
    EXPECT_EQ(link->getCurrectNetcardStatus(1), 2);
    EXPECT_EQ(link->getNetCardMac(link->getNetDevName(1)), QStringLiteral("02:00:00:00:00:02"));

    uchar mac[6];
    link->getLocalHostMac(mac);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(mac), 6), QByteArray::fromHex("da0102030405"));

    link->setLoadNetDevName("orvxnone1");
    link->initNetWorkLoad(0);
    EXPECT_EQ(link->getNetDevNum(), 2);
    EXPECT_EQ(link->getNetDevFixNum(), 1);
    link->getLocalHostMac(mac);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(mac), 6), QByteArray::fromHex("020000000002"))
        << "the local address follows the adapter in use";

    link->setLoadNetDevName("none");
    link->initNetWorkLoad(0);
    EXPECT_EQ(link->getNetDevNum(), 2) << "an unknown name keeps the adapter in use";
    EXPECT_EQ(link->getCurrectNetDevName(), QStringLiteral("orvxnone1"));
}

TEST_F(RawEtherLinkTest, WithoutValidAdaptersTheConfiguredIndexIsTaken)
{
    system->interfaces.clear();
    auto link = makeLink(system);
    ASSERT_EQ(link->getValidNetcardCount(), 0);
    EXPECT_EQ(link->getNetIndex(5), 5);
    link->initNetWorkLoad(1);
    EXPECT_EQ(link->getValidNetcardCount(), 1);
    EXPECT_EQ(link->getNetDevName(0), QStringLiteral("1. orvxnone0 (first)\n"));
}

// The transport on a veth pair in a namespace of the test's own, the peer on the other end.
class RawEtherLinkOverVethTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareRawTest();
        if (!veth.unavailableReason().isEmpty())
            GTEST_SKIP() << veth.unavailableReason().toStdString();
        ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
        link = rawEtherLinkOn(veth);
    }

    QByteArray frameFrom(const QByteArray& source, int length, char fill)
    {
        QByteArray frame = veth.localAddress() + source + QByteArray::fromHex("88b5");
        frame.append(QByteArray(length - frame.size(), fill));
        return frame;
    }

    RawVethLink veth;
    std::unique_ptr<RawEtherLink> link;
};

TEST_F(RawEtherLinkOverVethTest, TheWatchOpensTheGigabitAdapter)
{
    ASSERT_EQ(link->getValidNetcardCount(), 1);
    EXPECT_EQ(link->getCurrectNetcardStatus(0), 1);
    EXPECT_TRUE(link->getNetCardStatus(veth.localInterface()));
    link->refreshNetDevice();
    EXPECT_EQ(link->getNetDevNum(), 1);
    EXPECT_EQ(link->getNetDevFixNum(), 0);
    EXPECT_EQ(link->getCurrectNetDevName(), veth.localInterface());
    uchar mac[6];
    link->getLocalHostMac(mac);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(mac), 6), veth.localAddress());
}

TEST_F(RawEtherLinkOverVethTest, ReceivesFramesOf128To1488BytesNotItsOwnAsCopies)
{
    link->networkDevicesOpen(0);
    struct Received {
        int length;
        int buffer;
        QByteArray bytes;
    };
    std::vector<Received> received;
    QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, [&](int length, int buffer) {
        QByteArray bytes(length, '\0');
        auto* out = reinterpret_cast<uchar*>(bytes.data());
        buffer == 0 ? link->setRecvBufA(out, length, true) : link->setRecvBufB(out, length, true);
        received.push_back({length, buffer, bytes});
    });
    link->setFindStart();

    const QByteArray peer = veth.peer().hardwareAddress();
    const QByteArray kept[] = {frameFrom(peer, 128, 'a'), frameFrom(peer, 1488, 'b'), frameFrom(peer, 300, 'c')};
    // Sent back to back before any is handled, so later frames arrive while earlier ones wait.
    for (const QByteArray& frame : {frameFrom(peer, 127, 'x'), kept[0], frameFrom(veth.localAddress(), 200, 'o'),
                                    kept[1], frameFrom(peer, 1489, 'y'), kept[2]})
        ASSERT_TRUE(veth.peer().send(frame)) << frame.size();

    ASSERT_TRUE(processEventsUntil([&] { return received.size() >= 3; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(received[i].length, kept[i].size());
        EXPECT_EQ(received[i].buffer, i % 2);
        EXPECT_EQ(received[i].bytes, kept[i]) << "frame " << i;
    }
    link->setFindStop();
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(RawEtherLinkOverVethTest, APictureGoesOutAsRowsBehindFourEmptyFrames)
{
    link->networkDevicesOpen(0);
    const uchar payload[3] = {9, 8, 7};
    ASSERT_EQ(link->sendPackage(payload, 3, 0x20, 0xFF, 0), 0);
    QImage picture = LinkCapture::patternedPicture(700, 3);
    link->slotSendScreenImage(&picture);
    const int expected = LinkCapture::framesOfPicture(700, 3);
    const std::vector<QByteArray> frames = LinkCapture::frames(veth.peer(), expected);
    ASSERT_EQ(static_cast<int>(frames.size()), expected);
    EXPECT_TRUE(LinkCapture::quiet(veth.peer()));
    EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "") << "a command waits 26 pictures";
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
}

TEST_F(RawEtherLinkOverVethTest, SystemTablesDescribeTheVethEnd)
{
    QVector<NetIfRecord> records;
    ASSERT_EQ(link->getNetcardStatus(records), 0);
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&](const NetIfRecord& r) { return r.name == veth.localInterface(); });
    ASSERT_NE(it, records.end());
    EXPECT_EQ(it->type, NetIfRecord::TypeEthernet);
    EXPECT_EQ(it->speed, 10000LL * 1000000);
    EXPECT_EQ(it->operStatus, NetIfRecord::OperOperational);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(it->address), 6), veth.localAddress());

    QVector<CaptureDevice> devices;
    ASSERT_TRUE(PcapDeviceList().read(devices));
    EXPECT_TRUE(std::any_of(devices.begin(), devices.end(),
                            [&](const CaptureDevice& d) { return d.name == veth.localInterface(); }));
}

} // namespace

namespace {

TEST_F(RawEtherLinkOverVethTest, AnAdapterThatReportsNoSpeedIsListedUnlessItIsKnownToBeSlow)
{
    const QString speedFile = veth.sysfsRoot() + QLatin1Char('/') + veth.localInterface() + QStringLiteral("/speed");
    const struct {
        const char* speed; // null: no speed file
        int listed;
        int linkState; // of the listed adapter
    } cases[] = {{"-1\n", 1, 1}, {nullptr, 1, 1}, {"100\n", 1, 2}, {"10\n", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed ? c.speed : "no speed file");
        QFile::remove(speedFile);
        if (c.speed) {
            QFile file(speedFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.speed);
        }
        link = rawEtherLinkOn(veth);
        ASSERT_EQ(link->getValidNetcardCount(), c.listed);
        if (c.listed) {
            EXPECT_EQ(link->getCurrectNetcardStatus(0), c.linkState);
        }
    }
}

} // namespace
