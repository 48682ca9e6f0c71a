/*
 * Runs RawEtherLink twice over: first on a FakeSystem whose adapters cannot be opened, then on a
 * real veth pair whose peer end records and sends frames. The fake tests change the shared
 * system's interface and device lists and then call refreshNetDevice, which stands for one look of
 * the link watch, and judge the result by the adapter name, the problem text and the log. The veth
 * tests open the local end, hand pictures to slotSendScreenImage and run the event loop until the
 * frames are written, then compare what the peer received. An adapter has to be opened before a
 * picture or command can go out, and commands leave only along with pictures.
 */
#include "FakeAdapters.h"
#include "LinkCapture.h"
#include "PcapDeviceList.h"
#include "RawEtherLink.h"
#include "RawEtherLinkOnVeth.h"
#include "RawVethLink.h"
#include "SystemNetInterfaceTable.h"
#include "RawTestSupport.h"
#include "MessageLog.h"

#include <functional>

#include <QDeadlineTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>

#include <pcap/pcap.h>
#include <poll.h>

#include <gtest/gtest.h>

namespace {

// Both fakes hold the same system, so a test can alter it after the link is built and the next
// look sees the change. The default period of 60000 ms keeps the watch's own timer from looking
// during a short test; such tests call refreshNetDevice themselves.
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
        // One adapter at gigabit speed and one at a tenth of it, both with a link, so neither is
        // the only candidate. The device list starts with orvxnone9, which has no interface entry:
        // positions in the device list therefore differ from positions among the valid adapters.
        system->interfaces = {ethernet("orvxnone0", 1, kGigabit), ethernet("orvxnone1", 2, kGigabit / 10)};
        system->devices = {{"orvxnone9", ""}, {"orvxnone0", "first"}, {"orvxnone1", "second"}};
    }

    std::shared_ptr<FakeSystem> system = std::make_shared<FakeSystem>();
};

TEST_F(RawEtherLinkTest, EveryCommandIsTakenHoweverManyWait)
{
    auto link = makeLink(system);
    const uchar payload[2] = {1, 2};
    // 805 is more than the 801 commands CommandQueue holds at once, the oldest and 800 more, so
    // the last pushes reach the point where older ones are dropped. The sender still gets 0 for
    // each.
    for (int i = 0; i < 805; ++i)
        ASSERT_EQ(link->sendPackage(payload, 2, 0x10, 0xFF, 0), 0) << i;
}

// While a card firmware update runs, its own commands are the only ones queued;
// the refusal is said once for each update.
TEST_F(RawEtherLinkTest, WhileAFirmwareUpdateRunsOnlyItsOwnCommandsAreQueued)
{
    auto link = makeLink(system);
    QSignalSpy told(link.get(), &RawEtherLink::signalInformation);
    const uchar payload[2] = {1, 2};
    link->setFirmwareUpdateRuns(true);
    // These commands belong to the update and are accepted. 0x43 comes twice, as the same command
    // may wait more than once.
    for (const uchar command : {0x42, 0x43, 0x40, 0x43})
        EXPECT_EQ(link->sendPackage(payload, 2, command, 0xFF, 0), 0) << int(command);
    // Three refusals in a row, but only one signal: the link remembers that it has told of this
    // update's refusal.
    for (const uchar command : {0x91, 0x21, 0x8C})
        EXPECT_EQ(link->sendPackage(payload, 2, command, 0xFF, 0), -1) << int(command);
    // The four accepted commands and nothing else: a refused command leaves no trace in the queue.
    EXPECT_EQ(link->waitingCommands(), 4);
    EXPECT_EQ(told.count(), 1);

    link->setFirmwareUpdateRuns(false);
    EXPECT_EQ(link->sendPackage(payload, 2, 0x91, 0xFF, 0), 0);
    // This starts and ends an update that refuses nothing and so says nothing. The refusal in the
    // update after it brings the count from 1 to 2, which shows that a new update makes the link
    // ready to tell again.
    link->setFirmwareUpdateRuns(true);
    link->setFirmwareUpdateRuns(false);
    link->setFirmwareUpdateRuns(true);
    EXPECT_EQ(link->sendPackage(payload, 2, 0x91, 0xFF, 0), -1);
    EXPECT_EQ(told.count(), 2) << "the next update's refusal is said again";
}

TEST_F(RawEtherLinkTest, OnlyOneLinkWatchRunsHoweverOftenItIsStarted)
{
    // With no interfaces at all each check has to read the table anew, so the number of reads can
    // stand for the number of checks.
    system->interfaces.clear(); // no valid adapter: every check re-enumerates once
    const int periodMs = 200;
    auto link = makeLink(system, periodMs);
    // The reads of one check are measured, not assumed: three direct calls are made and the
    // difference is divided by three. If they add 3 reads, one check costs 1; if they add 6, it
    // costs 2.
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
    // Waits for the first tick of the watch itself. Three chains started together would be due at
    // the same moment, so any additional reads would already show in the exact comparison that
    // follows.
    ASSERT_TRUE(processEventsUntil([&] { return system->tableReads > afterCalls; }));
    EXPECT_EQ(system->tableReads, afterCalls + readsPerCheck) << "other chains fired together with the first";
    const int ticksJudged = 5;
    ASSERT_TRUE(processEventsUntil([&] { return besideTicks >= ticksJudged; }));
    const int watchTicks = (system->tableReads - afterCalls) / readsPerCheck;
    // The watch was started before the timer beside it and may be one tick ahead. When that timer
    // has ticked 5 times, 6 ticks of the watch are still in order, while three chains would have
    // made about 15.
    EXPECT_LE(watchTicks, besideTicks + 1);
}

TEST_F(RawEtherLinkTest, AdapterListAndChoice)
{
    auto link = makeLink(system);
    ASSERT_EQ(link->getValidNetcardCount(), 2);
    // 5 lies far beyond the two valid adapters; the answer is still 2 and not an error.
    EXPECT_EQ(link->getNetIndex(5), 2);
    EXPECT_EQ(link->getNetDevName(0), QStringLiteral("1. orvxnone0 (first)\n"));
    // The status tells the class of the link's speed, not the adapter's position: 1 for the
    // gigabit adapter and 2 for the slower one.
    EXPECT_EQ(link->getCurrectNetcardStatus(0), 1);
    EXPECT_EQ(link->getCurrectNetcardStatus(1), 2);
    // The adapter is looked up by the text of its list entry, with number, description and line
    // end, just as getNetDevName returns it.
    EXPECT_EQ(link->getNetCardMac(link->getNetDevName(1)), QStringLiteral("02:00:00:00:00:02"));

    uchar mac[6];
    // No adapter is open at this point, so a fixed address is returned. The veth tests show the
    // real one once an adapter is open.
    link->getLocalHostMac(mac);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(mac), 6), QByteArray::fromHex("da0102030405"));

    // The saved name has to be set before initNetWorkLoad, which acts on it. Index 0 would mean
    // orvxnone0, so the outcome tells which of the two decided.
    link->setLoadNetDevName("orvxnone1");
    link->initNetWorkLoad(0);
    EXPECT_EQ(link->getCurrectNetDevName(), QStringLiteral("orvxnone1")) << "the name, not the saved index";
    EXPECT_EQ(link->getNetDevFixNum(), 1);
    EXPECT_TRUE(link->adapterProblem().contains("cannot be opened")) << link->adapterProblem().toStdString();
}

// What the configuration names is the adapter, whatever the saved index, the order of
// the list or the other adapters' links say; the log says once why nothing is sent.
TEST_F(RawEtherLinkTest, TheChosenAdapterStaysChosenAndNothingElseIsTaken)
{
    // The new adapter becomes interfaces[2], the position that the changes in the cases below rely
    // on; the loopback is added after it.
    system->interfaces << ethernet("orvxnone2", 3, kGigabit);
    system->devices << CaptureDevice{"orvxnone2", "third"};
    system->interfaces << loopback();
    system->devices << CaptureDevice{"lo", ""} << CaptureDevice{"any", "Pseudo-device that captures on all interfaces"};
    auto link = makeLink(system);
    MessageLog log;
    // The cases share one link and one system, and their changes last, so their order matters: the
    // third adapter first loses its link and is then removed for good. Its capture device stays
    // listed, which shows that a device without an interface counts as missing. The same holds for
    // \"any\", which is a capture device but no interface.
    const struct {
        const char* what;
        QString saved;
        int savedIndex;
        std::function<void()> change; // to the system, before the watch looks again
        const char* problem;
    } cases[] = {
        {"an adapter listed later", "orvxnone2", 1, [] {}, "cannot be opened"},
        {"its link lost while the others run", "orvxnone2", 1,
         [&] { system->interfaces[2].operStatus = NetIfRecord::OperDisconnected; }, "has no link"},
        {"gone", "orvxnone2", 1, [&] { system->interfaces.removeAt(2); }, "is missing"},
        {"a name of another system", "{4D36E972-E325-11CE-BFC1-08002BE10318}", 1, [] {}, "is missing"},
        {"the loopback", "lo", 3, [] {}, "is not an Ethernet adapter"},
        {"the capture of all interfaces", "any", 4, [] {}, "is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log runs through all the cases, so only lines written from here on are judged. A
        // reason given in an earlier case would otherwise be counted again.
        const int linesBefore = log.lines().size();
        link->setLoadNetDevName(c.saved);
        link->initNetWorkLoad(c.savedIndex);
        // The change comes after the adapter was chosen, so it is the watch's look and not the
        // choice that has to discover it.
        c.change();
        // Three looks at an unchanged state have to give one line. A single look could not show
        // that the reason is not repeated.
        for (int tick = 0; tick < 3; ++tick)
            link->refreshNetDevice();
        EXPECT_EQ(link->getCurrectNetDevName(), c.saved);
        EXPECT_TRUE(link->adapterProblem().contains(c.problem)) << link->adapterProblem().toStdString();
        const QStringList said = log.lines().mid(linesBefore).filter(c.problem);
        EXPECT_EQ(said.size(), 1) << said.join('\n').toStdString();
        EXPECT_FALSE(log.lines().mid(linesBefore).join('\n').contains("is taken")) << "no other adapter";
    }
    // A refused choice changes nothing: the name left by the last case, \"any\", is still the
    // chosen one.
    EXPECT_FALSE(link->chooseAdapter("lo")) << "never the loopback";
    EXPECT_EQ(link->getCurrectNetDevName(), "any");
}

// An adapter nobody chose is taken only when it is the one Ethernet adapter with a
// link, and the log names it; otherwise nothing is sent, however often the watch
// looks, and the log says why once. A choice, listed or missing, is never replaced.
TEST_F(RawEtherLinkTest, AnAdapterIsTakenUnchosenOnlyWhereItIsTheOneEthernetAdapterWithALink)
{
    constexpr int kDown = NetIfRecord::OperDisconnected;
    constexpr int kUp = NetIfRecord::OperOperational;
    // Both adapters' link and speed vary. An adapter at a hundredth of a gigabit is not listed,
    // yet its link still counts: with orvxnone0 up and orvxnone1 up at 10 Mbit/s there is one
    // adapter to list but two with a link, so none is taken. The last two cases have a chosen
    // name, which stays whatever the links say.
    const struct {
        const char* what;
        int firstStatus; // orvxnone0
        qint64 firstSpeed;
        int secondStatus; // orvxnone1
        qint64 secondSpeed;
        bool captureRight; // the adapters can be listed for sending
        QString chosen; // empty: none ever was
        // The name the link must report in the end. For a chosen adapter it is that adapter even
        // when it is missing and nothing can be sent, so the problem text is compared only where
        // this is empty.
        const char* sendsOn; // empty: none
        const char* told;
    } cases[] = {
        {"no adapter with a link", kDown, kGigabit, kDown, kGigabit / 10, true, "", "", "none has a link"},
        {"one with a link, listed second", kDown, kGigabit, kUp, kGigabit / 10, true, "", "orvxnone1", "is taken"},
        {"one gigabit, one slower with a link", kUp, kGigabit, kUp, kGigabit / 10, true, "", "",
         "adapter of the LED hardware"},
        {"one gigabit, one 10 Mbit/s with a link", kUp, kGigabit, kUp, kGigabit / 100, true, "", "",
         "adapter of the LED hardware"},
        {"the only link too slow to be listed", kDown, kGigabit, kUp, kGigabit / 100, true, "", "",
         "adapter of the LED hardware"},
        {"the only link too slow to be listed, none listed", kDown, kGigabit / 100, kUp, kGigabit / 100, true, "", "",
         "of the Ethernet adapters here (2), none is up and reaches 100 Mbit/s"},
        {"one with a link, no right to capture", kDown, kGigabit, kUp, kGigabit / 10, false, "", "",
         "cannot be listed for sending"},
        {"the chosen one missing, one other with a link", kDown, kGigabit, kUp, kGigabit / 10, true, "orvxnone7",
         "orvxnone7", "is missing"},
        {"the chosen one listed second, both with a link", kUp, kGigabit, kUp, kGigabit / 10, true, "orvxnone1",
         "orvxnone1", "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The loopback and a tunnel have links too, but are no Ethernet adapters.
        system->interfaces = {loopback(), ethernet("orvxnone0", 1, c.firstSpeed, c.firstStatus),
                              ethernet("orvxnone1", 2, c.secondSpeed, c.secondStatus),
                              notEthernet("orvxtun0", NetIfRecord::TypeOther)};
        system->devices = {{"lo", ""}, {"orvxnone0", "first"}, {"orvxnone1", "second"}, {"orvxtun0", ""}};
        system->devicesReadable = c.captureRight;
        // Each case needs a link of its own, since an adapter once taken or chosen stays in use
        // and would decide the next case.
        auto link = makeLink(system);
        MessageLog log;
        link->setLoadNetDevName(c.chosen);
        // Index 2 points past the two Ethernet adapters, whose positions are 0 and 1, so a saved
        // index alone must not lead to an adapter.
        link->initNetWorkLoad(2);
        for (int tick = 0; tick < 3; ++tick)
            link->refreshNetDevice();
        EXPECT_EQ(link->getCurrectNetDevName(), QString::fromLatin1(c.sendsOn));
        EXPECT_EQ(log.lines().filter(c.told).size(), 1) << log.lines().join('\n').toStdString();
        const QStringList taken = log.lines().filter("is taken");
        // One line saying that an adapter is taken is due only if nothing was chosen and an
        // adapter is expected. For a chosen adapter there must be none, even where it is the one
        // in use.
        EXPECT_EQ(taken.size(), c.chosen.isEmpty() && *c.sendsOn ? 1 : 0) << taken.join('\n').toStdString();
        if (!taken.isEmpty()) {
            EXPECT_TRUE(taken.first().contains(c.sendsOn)) << "the log names the adapter taken";
        }
        if (!*c.sendsOn) {
            EXPECT_TRUE(link->adapterProblem().contains(c.told)) << link->adapterProblem().toStdString();
        }
        // The hint to choose in Display Settings helps only if there is something to choose, so it
        // must not appear while the list of valid adapters is empty.
        EXPECT_FALSE(log.lines().join('\n').contains("Display Settings") && !link->getValidNetcardCount())
            << "no list to choose from";
    }
    system->devicesReadable = true;
    system->interfaces.clear();
    auto link = makeLink(system);
    EXPECT_EQ(link->getNetIndex(0), -1) << "no device stands in for a missing adapter";
}

// Nothing chosen and two adapters with a link: once the second's link is gone the
// one left is taken at the watch's next look.
TEST_F(RawEtherLinkTest, TheOneAdapterLeftWithALinkIsTakenAtTheNextLook)
{
    auto link = makeLink(system);
    // Both adapters have a link, so this look must leave the name empty.
    link->refreshNetDevice();
    EXPECT_EQ(link->getCurrectNetDevName(), QString());
    system->interfaces[0].operStatus = NetIfRecord::OperDisconnected;
    link->refreshNetDevice();
    EXPECT_EQ(link->getCurrectNetDevName(), QStringLiteral("orvxnone1"));
    // Now both have a link again, the very state in which nothing was taken at first. The adapter
    // in use must not be given up for that.
    system->interfaces[0].operStatus = NetIfRecord::OperOperational;
    link->refreshNetDevice();
    EXPECT_EQ(link->getCurrectNetDevName(), QStringLiteral("orvxnone1")) << "taken, it stays in use";
    EXPECT_TRUE(link->adapterWasTaken());
    // Chosen by the user, the same adapter is a choice.
    EXPECT_TRUE(link->chooseAdapter(QStringLiteral("orvxnone1")));
    EXPECT_FALSE(link->adapterWasTaken());
}

// The transport on a veth pair in a namespace of the test's own, the peer on the other end.
class RawEtherLinkOverVethTest : public ::testing::Test {
protected:
    // Where the system does not allow a veth pair the tests are skipped, while a failure in
    // setting up a pair that should work is an error. Either way SetUp ends before the link is
    // made, and the test's body does not run.
    void SetUp() override
    {
        prepareRawTest();
        if (!veth.unavailableReason().isEmpty())
            GTEST_SKIP() << veth.unavailableReason().toStdString();
        ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
        link = rawEtherLinkOn(veth);
    }

    // An Ethernet frame addressed to the local end. The length counts the whole frame: two
    // addresses of 6 bytes and the type 88b5, which is set aside for local experiments, make 14
    // bytes, so a frame of 128 gets 114 fill bytes. The length must not be below 14.
    QByteArray frameFrom(const QByteArray& source, int length, char fill)
    {
        QByteArray frame = veth.localAddress() + source + QByteArray::fromHex("88b5");
        frame.append(QByteArray(length - frame.size(), fill));
        return frame;
    }

    // Declared before the link so that it is destroyed after it: the link closes its adapter while
    // the veth pair still exists.
    RawVethLink veth;
    std::unique_ptr<RawEtherLink> link;
};

TEST_F(RawEtherLinkOverVethTest, TheWatchOpensTheGigabitAdapter)
{
    // The device list holds the loopback as well, but only the veth end counts as a valid adapter.
    ASSERT_EQ(link->getValidNetcardCount(), 1);
    EXPECT_EQ(link->getCurrectNetcardStatus(0), 1);
    EXPECT_TRUE(link->getNetCardStatus(veth.localInterface()));
    link->refreshNetDevice();
    // The two numbers count differently: the loopback comes first in the device list, so the veth
    // end is device 1 there, but it is adapter 0 among the valid ones.
    EXPECT_EQ(link->getNetDevNum(), 1);
    EXPECT_EQ(link->getNetDevFixNum(), 0);
    EXPECT_EQ(link->getCurrectNetDevName(), veth.localInterface());
    uchar mac[6];
    link->getLocalHostMac(mac);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(mac), 6), veth.localAddress());
}

// The progress window, which locks the other windows, follows the queued commands,
// but not the blocks of a card firmware update: the update's window follows them.
TEST_F(RawEtherLinkOverVethTest, AFirmwareUpdatesCommandsPutUpNoProgress)
{
    link->networkDevicesOpen(0);
    QSignalSpy ratio(link.get(), &RawEtherLink::signalProcessRatio);
    QSignalSpy finished(link.get(), &RawEtherLink::signalProcessFinished);
    const uchar payload[2] = {1, 2};
    QImage picture(2, 1, QImage::Format_RGB32);
    // Commands go out only along with pictures, so a picture is offered at each turn until the end
    // is reported. The wait also asks for the expected number of ratios, as the end alone would
    // not show that they came.
    const auto sendAll = [&](int ratios) {
        return processEventsUntil([&] {
            link->slotSendScreenImage(&picture);
            return ratio.count() >= ratios && finished.count() > 0;
        });
    };
    // Three commands give two ratios and one end, since the last one reports the end instead of a
    // ratio. In an update the ratios are left out but the end is still reported. Both spies are
    // cleared first, or the first round's signals would count in the second.
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "an update's blocks" : "other commands");
        ratio.clear();
        finished.clear();
        link->setFirmwareUpdateRuns(update);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(link->sendPackage(payload, 2, 0x40, 0xFF, uint(i)), 0);
        ASSERT_TRUE(sendAll(update ? 0 : 2)) << "the commands did not go out";
        EXPECT_EQ(ratio.count(), update ? 0 : 2);
        EXPECT_EQ(finished.count(), 1) << "the end hides the progress window whatever showed it";
    }
    link->setFirmwareUpdateRuns(false);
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
    // The signal carries only the length and the buffer's number, 0 for A and 1 for B. The bytes
    // are fetched inside the handler, because the next frame but one is stored in the same buffer.
    QObject::connect(link.get(), &RawEtherLink::sendNetFrameSignal, [&](int length, int buffer) {
        QByteArray bytes(length, '\0');
        auto* out = reinterpret_cast<uchar*>(bytes.data());
        buffer == 0 ? link->setRecvBufA(out, length, true) : link->setRecvBufB(out, length, true);
        received.push_back({length, buffer, bytes});
    });
    // Receiving has to be started before the peer sends.
    link->setFindStart();

    const QByteArray peer = veth.peer().hardwareAddress();
    // The shortest and the longest frame that are passed on, and one in between. Among them are
    // sent one byte too few (127), one too many (1489), and one that bears the link's own address
    // as its source.
    const QByteArray kept[] = {frameFrom(peer, 128, 'a'), frameFrom(peer, 1488, 'b'), frameFrom(peer, 300, 'c')};
    // Sent back to back before any is handled, so later frames arrive while earlier ones wait.
    for (const QByteArray& frame : {frameFrom(peer, 127, 'x'), kept[0], frameFrom(veth.localAddress(), 200, 'o'),
                                    kept[1], frameFrom(peer, 1489, 'y'), kept[2]})
        ASSERT_TRUE(veth.peer().send(frame)) << frame.size();

    ASSERT_TRUE(processEventsUntil([&] { return received.size() >= 3; }));
    // The frames must come in the order sent, in buffers 0, 1 and 0. A frame wrongly let through
    // would shift the ones after it, as each unwanted frame is sent before the last wanted one.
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
    // The command is queued but not yet due with the first picture, so the frames ahead of the
    // rows must still be empty.
    ASSERT_EQ(link->sendPackage(payload, 3, 0x20, 0xFF, 0), 0);
    QImage picture = LinkCapture::patternedPicture(700, 3);
    link->slotSendScreenImage(&picture);
    // A frame holds up to 320 pixels, so a row of 700 takes three, with 320, 320 and 60 pixels.
    // Three rows make nine frames, which follow the four empty ones.
    const int expected = LinkCapture::framesOfPicture(700, 3);
    const std::vector<QByteArray> frames = LinkCapture::frames(veth.peer(), expected);
    ASSERT_EQ(static_cast<int>(frames.size()), expected);
    EXPECT_TRUE(LinkCapture::quiet(veth.peer()));
    EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "") << "a command waits 26 pictures";
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
}

// The chosen adapter's link lost and back: nothing goes out meanwhile, then the
// adapter is opened again, and the log and the link's signal say each once.
TEST_F(RawEtherLinkOverVethTest, TheChosenAdapterIsOpenedAgainWhenItsLinkReturns)
{
    MessageLog log;
    link->setLoadNetDevName(veth.localInterface());
    // The index 7 fits no adapter; the name set before it is what finds the veth end.
    link->initNetWorkLoad(7);
    ASSERT_TRUE(link->adapterProblem().isEmpty()) << link->adapterProblem().toStdString();
    // The spy starts after the first opening, so it sees only the loss and the return.
    QSignalSpy told(link.get(), &RawEtherLink::adapterProblemChanged);
    QImage picture = LinkCapture::patternedPicture(700, 3);
    const int perPicture = LinkCapture::framesOfPicture(700, 3);
    // Waits until earlier frames are written before offering the picture, and again afterwards, so
    // that a later check of the peer does not run ahead of the sending.
    const auto sendPicture = [&] {
        processEventsUntil([&] { return !link->hasUnwrittenFrames(); });
        link->slotSendScreenImage(&picture);
        processEventsUntil([&] { return !link->hasUnwrittenFrames(); });
    };

    ASSERT_TRUE(setLink(veth.localInterface(), {QStringLiteral("down")}));
    for (int tick = 0; tick < 2; ++tick)
        link->refreshNetDevice();
    EXPECT_TRUE(link->adapterProblem().contains("has no link")) << link->adapterProblem().toStdString();
    sendPicture();
    ASSERT_TRUE(setLink(veth.localInterface(), {QStringLiteral("up")}));
    // A link set up again may take a moment to be reported as running, so the watch's look is
    // repeated until the problem is gone.
    ASSERT_TRUE(processEventsUntil([&] {
        link->refreshNetDevice();
        return link->adapterProblem().isEmpty();
    }));
    // Has to be checked before the next picture is sent: a frame that slipped out during the loss
    // would otherwise be mixed with the new ones.
    EXPECT_TRUE(LinkCapture::quiet(veth.peer())) << "nothing went out while the link was lost";

    sendPicture();
    const std::vector<QByteArray> frames = LinkCapture::frames(veth.peer(), perPicture);
    ASSERT_EQ(static_cast<int>(frames.size()), perPicture);
    EXPECT_EQ(LinkCapture::checkRows(frames, 4, picture).toStdString(), "");
    EXPECT_EQ(link->getCurrectNetDevName(), veth.localInterface());
    EXPECT_EQ(log.lines().filter("has no link").size(), 1);
    // Once for the first opening, as the log was started before it, and once for the opening after
    // the link's return.
    EXPECT_EQ(log.lines().filter("sending on the network adapter").size(), 2);
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("The network adapter %1 has no link: nothing is sent until its link "
                                                    "is back.").arg(veth.localInterface()));
    // An empty text is the signal's way of saying that the problem is over.
    EXPECT_EQ(told[1][0].toString(), QString()) << "sending again";
}

// The adapter down and up again between two of the link watch's checks: the watch
// sees nothing, but the sends that found it down are counted, as frames the kernel
// had taken just before may be lost. Frames that go out count nothing.
TEST_F(RawEtherLinkOverVethTest, SendsThatFindTheAdapterDownBetweenTwoLinkChecksAreCounted)
{
    // The watch does not look again while the test runs.
    link = rawEtherLinkOn(veth, 24 * 3600 * 1000);
    link->networkDevicesOpen(0);
    ASSERT_TRUE(link->adapterProblem().isEmpty()) << link->adapterProblem().toStdString();
    QImage picture = LinkCapture::patternedPicture(700, 3);
    const int perPicture = LinkCapture::framesOfPicture(700, 3);
    const auto sendPicture = [&] {
        link->slotSendScreenImage(&picture);
        processEventsUntil([&] { return !link->hasUnwrittenFrames(); });
    };
    sendPicture();
    // Reading the frames also empties the peer's side.
    ASSERT_EQ(static_cast<int>(LinkCapture::frames(veth.peer(), perPicture).size()), perPicture);
    EXPECT_EQ(link->linkLosses(), 0) << "every frame went out";

    ASSERT_TRUE(setLink(veth.localInterface(), {QStringLiteral("down")}));
    sendPicture();
    ASSERT_TRUE(setLink(veth.localInterface(), {QStringLiteral("up")}));
    // Taken only after the link is up again. How many sends fail is not fixed, so the test asks
    // for more than 0 and later for the same number.
    const int losses = link->linkLosses();
    EXPECT_GT(losses, 0);
    EXPECT_TRUE(link->adapterProblem().isEmpty()) << "the link watch looked";

    sendPicture();
    EXPECT_EQ(link->linkLosses(), losses) << "sending again";
}

// tcpdump on the sending computer, the usual first check of the cable: a capture on
// the sending adapter itself sees every frame the transport sends.
TEST_F(RawEtherLinkOverVethTest, ACaptureOnTheSendingAdapterSeesEveryRow)
{
    // Immediate mode, buffer size and timeout can be set only between pcap_create and
    // pcap_activate; direction and non-blocking mode need the activated capture. Immediate mode
    // hands over each frame as it arrives, and the buffer of 8 MiB leaves ample room for one
    // picture.
    char error[PCAP_ERRBUF_SIZE] = {};
    pcap_t* capture = pcap_create(veth.localInterface().toLocal8Bit().constData(), error);
    ASSERT_NE(capture, nullptr) << error;
    pcap_set_immediate_mode(capture, 1);
    pcap_set_buffer_size(capture, 8 << 20);
    pcap_set_timeout(capture, 100);
    ASSERT_EQ(pcap_activate(capture), 0) << pcap_geterr(capture);
    ASSERT_EQ(pcap_setdirection(capture, PCAP_D_OUT), 0) << pcap_geterr(capture);
    // A blocking read may not return while no frame comes: a lost frame would hang the test.
    ASSERT_EQ(pcap_setnonblock(capture, 1, error), 0) << error;
    // The link is opened after the capture runs, so that the first of the empty frames is seen
    // too.
    link->networkDevicesOpen(0);
    QImage picture = LinkCapture::patternedPicture(700, 3);
    link->slotSendScreenImage(&picture);

    const size_t expected = size_t(LinkCapture::framesOfPicture(700, 3));
    std::vector<QByteArray> frames;
    QDeadlineTimer deadline(hangDeadlineMs());
    pollfd readable = {pcap_get_selectable_fd(capture), POLLIN, 0};
    while (frames.size() < expected && !deadline.hasExpired()) {
        pcap_pkthdr* header = nullptr;
        const u_char* data = nullptr;
        // 1 means a frame, 0 that none is waiting; then poll sleeps until one comes, for 100 ms at
        // most, so the deadline is looked at regularly. The bytes are copied at once, since pcap
        // may reuse them at the next call.
        const int got = pcap_next_ex(capture, &header, &data);
        if (got == 1)
            frames.emplace_back(reinterpret_cast<const char*>(data), int(header->caplen));
        else if (got == 0)
            poll(&readable, 1, 100);
    }
    pcap_close(capture);
    ASSERT_EQ(frames.size(), expected);
    EXPECT_EQ(LinkCapture::checkEmptyFrames(frames, 0).toStdString(), "");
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
    // The speed is kept in bits per second, while the system's speed file gives megabits. The LL
    // is needed because the product, 10 to the power of 10, does not fit in 32 bits.
    EXPECT_EQ(it->speed, 10000LL * 1000000);
    EXPECT_EQ(it->operStatus, NetIfRecord::OperOperational);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(it->address), 6), veth.localAddress());

    QVector<CaptureDevice> devices;
    // The real list of libpcap, not the fake one that the link in this fixture uses.
    ASSERT_TRUE(PcapDeviceList().read(devices));
    EXPECT_TRUE(std::any_of(devices.begin(), devices.end(),
                            [&](const CaptureDevice& d) { return d.name == veth.localInterface(); }));
}

} // namespace

namespace {

TEST_F(RawEtherLinkOverVethTest, AnAdapterThatReportsNoSpeedIsListedUnlessItIsKnownToBeSlow)
{
    const QString speedFile = veth.sysfsRoot() + QLatin1Char('/') + veth.localInterface() + QStringLiteral("/speed");
    // Both a speed of -1 and a missing file mean an unknown speed, and the adapter is still
    // listed. 100 is the slow end of what is accepted; 10 is known to be too slow, so nothing is
    // listed.
    const struct {
        const char* speed; // null: no speed file
        int listed;
        int linkState; // of the listed adapter
    } cases[] = {{"-1\n", 1, AdapterDirectory::UnknownSpeedLink}, {nullptr, 1, AdapterDirectory::UnknownSpeedLink},
                 {"100\n", 1, AdapterDirectory::FastLink}, {"10\n", 0, AdapterDirectory::NoLink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed ? c.speed : "no speed file");
        // Removing the file first drops the speed of the case before, and leaves no file at all
        // where the case has none.
        QFile::remove(speedFile);
        if (c.speed) {
            QFile file(speedFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.speed);
        }
        // A new link for each speed, made after the file object has gone out of scope and so has
        // written and closed the file.
        link = rawEtherLinkOn(veth);
        ASSERT_EQ(link->getValidNetcardCount(), c.listed);
        if (c.listed) {
            EXPECT_EQ(link->getCurrectNetcardStatus(0), c.linkState);
        }
    }
}

} // namespace
