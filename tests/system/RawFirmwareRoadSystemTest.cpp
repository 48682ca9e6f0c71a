// A receiving-card firmware update on raw Ethernet with the built configurator as a
// user works it, under an X server of the test's own: its adapter is the local end
// of a veth pair, and a capture at the far end stands in for the sending hardware,
// counting each command the cards take. The configurator sends the desktop's print
// area meanwhile, and the update's blocks ride on those pictures.
#include "ConfiguratorOnVethTest.h"
#include "ConfiguratorWindows.h"
#include "DesktopUser.h"
#include "FirmwareImage.h"
#include "FirmwareWindow.h"
#include "RowCapture.h"
#include "SavedSession.h"
#include "VethTestbed.h"
#include "WaitUntil.h"

#include <QFile>
#include <QProcess>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <set>

namespace {

constexpr int kLeftButton = 1;

// The firmware window's list of adapters, by its label.
const QString kNetworkCard = QString::fromUtf8("网卡：");
// What the operator is told: a send refused while the update runs, and the update's end.
const QString kRefusal = QString::fromUtf8("正在升级卡的固件");
const QString kUpdateSent = QString::fromUtf8("固件已完整发送到卡");
// The update's end when its adapter was lost during it, which goes on to say the
// cards may lack blocks: its first line, which no wrapping splits.
const QString kUpdateSentAdapterLost = QString::fromUtf8("固件已发送到卡");
// The firmware window's warning line while its adapter has no link, and its "Close".
const QString kNoLink = QString::fromUtf8("未连接");
const QString kMissing = QString::fromUtf8("不存在");
// The link state right of "Network Speed:" while the link is lost.
const QString kLinkOff = QString::fromUtf8("断开");
const QString kClose = QString::fromUtf8("关闭");

// The print area: each picture's send holds the transport for a while, as a real
// screen's does, and the update's blocks ride on them.
const SavedSession::Screen kPrint{QPoint(0, 0), QSize(320, 160), QRect(), QRect(), QRect()};
// Enough blocks, one every two pictures, for the user's steps below.
constexpr int kBlocks = 300;
constexpr uint8_t kBlock = 0x40;
constexpr uint8_t kStart = 0x42;
constexpr uint8_t kMarker = 0x43;
constexpr uint8_t kQuery = 0x28;
constexpr uint8_t kKeepAlive = 0x36;
// The frame tick's keep-alive goes out on the tick after this many, 25 a second.
constexpr int kKeepAliveTicks = 15000;
constexpr int kTicksPerMinute = 25 * 60;
// Blocks that may leave between a look at the screen and the capture's count of
// them: the capture may lag that far behind the sender on a busy machine.
constexpr int kBlocksInFlight = 5;

class RawFirmwareRoadSystemTest : public ConfiguratorOnVethTest {
protected:
    void SetUp() override
    {
        ConfiguratorOnVethTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Working mode 0 on the veth's local end, as an earlier session of the user saved it.
        const QString failure = SavedSession::write({kPrint}, bed->localInterface(), false, SavedSession::Start::Stopped);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        QFile file(imagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(firmwareImage(kBlocks)), kBlocks * 1024);
        capture = std::make_unique<RowCapture>(bed->peerNamespace(), bed->peerInterface(), kPrint.size);
        ASSERT_TRUE(capture->waitUntilCapturing()) << capture->error().toStdString();
    }

    QString imagePath() const { return home.path(QStringLiteral("card.kvcode")); }
    QString logText() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // The configurator on its own in the local end's namespace, sending the desktop's print area.
    void startProgram()
    {
        ASSERT_NO_FATAL_FAILURE(startConfigurator());
        const int begun = capture->picturesBegun();
        ASSERT_TRUE(waitUntil([&] { return capture->picturesBegun() > begun + 10; }, kLongWaitMs))
            << "no pictures on the wire";
    }

    // "Screen Config" in the main window, its "Screen Setting" and the access code:
    // the parameter panel opens with what the receiving cards were last sent, and sends it.
    void openParameterPanel()
    {
        ASSERT_TRUE(user->raiseWindow(ConfiguratorWindows::kMainWindowTitle));
        const QString failure = ConfiguratorWindows::openParameterPanel(*user);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // The System menu, opened in the main window: whether it showed. The firmware
    // window may lie over it: a person brings it to the front first.
    bool openSystemMenu()
    {
        user->raiseWindow(ConfiguratorWindows::kMainWindowTitle);
        return FirmwareWindow::openSystemMenu(*user, ConfiguratorWindows::kMainWindowTitle);
    }

    // The firmware window from the System menu: the adapter chosen in its list, as
    // the user does, and the image chosen.
    void openFirmwareWindow()
    {
        const std::optional<QRect> shown = FirmwareWindow::open(*user, ConfiguratorWindows::kMainWindowTitle);
        ASSERT_TRUE(shown) << "no firmware window";
        firmware = *shown;
        user->snapshot(QStringLiteral("raw-firmware-window"));
        ASSERT_NO_FATAL_FAILURE(chooseAdapter());
        ASSERT_TRUE(user->clickTextUntil(firmware, FirmwareWindow::kSelectFile, [this] {
            return user->shownWindow(FirmwareWindow::kOpenImageTitle).has_value();
        }));
        ASSERT_TRUE(user->focusWindow(FirmwareWindow::kOpenImageTitle));
        user->type(imagePath());
        user->press(XK_Return);
        ASSERT_TRUE(user->waitForNoWindow(FirmwareWindow::kOpenImageTitle));
        user->snapshot(QStringLiteral("raw-firmware-ready"));
    }

    // The list of adapters under "Network Card:" opened, and the veth's local end
    // taken from it.
    void chooseAdapter()
    {
        const std::optional<QRect> label = user->waitForText(firmware, kNetworkCard);
        ASSERT_TRUE(label) << "no list of adapters";
        const int popups = user->shownPopups();
        // The list spans the row under its label.
        user->click(QPoint(label->left() + 4 * label->width(), label->bottom() + 2 * label->height()), kLeftButton);
        ASSERT_TRUE(waitUntil([&] { return user->shownPopups() > popups; }, kLongWaitMs)) << "the list does not open";
        user->snapshot(QStringLiteral("raw-adapter-list"));
        // The open list lies over the window, and may cover the list's own line.
        const QVector<QRect> shown = user->shownTexts(kScreen, bed->localInterface());
        ASSERT_FALSE(shown.isEmpty()) << "the list holds no " << bed->localInterface().toStdString();
        user->click(shown.last().center(), kLeftButton);
        ASSERT_TRUE(waitUntil([&] { return user->shownPopups() == popups; }, kLongWaitMs)) << "the list stays open";
        ASSERT_TRUE(user->waitForText(firmware, bed->localInterface())) << "the adapter is not chosen";
    }

    // "Update", clicked until the update's start reaches the cards.
    void startUpdate()
    {
        std::optional<QRect> update;
        ASSERT_TRUE(waitUntil([&] { return (update = FirmwareWindow::updateButton(*user, firmware)).has_value(); }, kLongWaitMs)) << "no Update";
        ASSERT_TRUE(user->clickUntil(update->center(), kLeftButton, [this] { return count(kStart) > 0; }))
            << "the update did not start";
    }

    // The cable to the cards pulled: the configurator's adapter loses its link, and
    // the update's blocks wait in its queue until the cable is back.
    void pullCable()
    {
        ASSERT_TRUE(bed->setLocalLink(bed->localInterface(), false)) << bed->error().toStdString();
    }
    void plugCable()
    {
        ASSERT_TRUE(bed->setLocalLink(bed->localInterface(), true)) << bed->error().toStdString();
    }

    int count(uint8_t command, int firstByte = -1) const
    {
        int found = 0;
        for (const RowCapture::Command& c : capture->commands())
            found += c.command == command && (firstByte < 0 || c.firstByte == firstByte) ? 1 : 0;
        return found;
    }

    // The blocks the cards took, each once.
    int blocksAtPeer() const
    {
        std::set<uint32_t> offsets;
        for (const RowCapture::Command& c : capture->commands()) {
            if (c.command == kBlock)
                offsets.insert(c.extra);
        }
        return int(offsets.size());
    }

    // An update begun, and once a block reached the cards the cable pulled or the
    // adapter removed: the window says so.
    void loseLinkMidUpdate(bool removed = false)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(openFirmwareWindow());
        ASSERT_NO_FATAL_FAILURE(startUpdate());
        ASSERT_TRUE(waitUntil([this] { return blocksAtPeer() > 0; }, kLongWaitMs)) << "no block reached the cards";
        if (removed)
            ASSERT_TRUE(bed->removeLocalLink(bed->localInterface())) << bed->error().toStdString();
        else
            ASSERT_NO_FATAL_FAILURE(pullCable());
        ASSERT_TRUE(user->waitForText(firmware, removed ? kMissing : kNoLink)) << "the loss is not told in the window";
    }

    // Close in the firmware window, which closes it at once.
    void closeFirmwareWindow()
    {
        ASSERT_TRUE(user->clickTextUntil(firmware, kClose, [this] { return !user->shownWindow(FirmwareWindow::kTitle); }))
            << "Close does not close the window";
        user->snapshot(QStringLiteral("raw-cut-short"));
        EXPECT_TRUE(waitUntil([this] { return logText().contains(QStringLiteral("its end marker goes out first once it can")); },
                              kLongWaitMs));
        EXPECT_TRUE(logText().contains(QStringLiteral("cut short after")));
        EXPECT_TRUE(logText().contains(QStringLiteral("the cards did not get the whole image")));
        ASSERT_TRUE(openSystemMenu()) << "the program does not answer";
        user->press(XK_Escape);
    }

    // A quit as the desktop asks for it: the program ends cleanly.
    void quitProgram()
    {
        configurator.terminate();
        ASSERT_TRUE(configurator.waitForFinished(kLongWaitMs)) << "the quit hangs";
        EXPECT_EQ(configurator.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(configurator.exitCode(), 0);
    }

    // The commands the cards took from the update's start on.
    std::vector<RowCapture::Command> commandsFromStart() const
    {
        const std::vector<RowCapture::Command> all = capture->commands();
        const auto start = std::find_if(all.begin(), all.end(), [](const RowCapture::Command& c) {
            return c.command == kStart;
        });
        return {start, all.end()};
    }

    // The parameter panel's "SendToHW" during the update: refused, and told in a box
    // whose OK closes it.
    void sendToHardwareRefused()
    {
        ASSERT_NO_FATAL_FAILURE(openParameterPanel());
        const std::optional<QRect> panel = user->waitForWindow(ConfiguratorWindows::kPanelTitle);
        ASSERT_TRUE(panel) << "no parameter panel";
        EXPECT_FALSE(user->shownText(kScreen, kRefusal).has_value()) << "opening the panel was refused";
        ASSERT_TRUE(user->clickTextUntil(*panel, ConfiguratorWindows::kSendToHW,
                                         [this] { return user->shownText(kScreen, kRefusal).has_value(); }));
        const std::optional<QRect> refusal = user->waitForText(kScreen, kRefusal);
        ASSERT_TRUE(refusal) << "the refusal is not told";
        user->snapshot(QStringLiteral("raw-refused-during-update"));
        // Its OK stands under its text, the first on the rows below.
        const QRect box(QPoint(kScreen.left(), refusal->top()), QSize(kScreen.width(), kScreen.height() / 4));
        ASSERT_TRUE(user->clickText(box, ConfiguratorWindows::kOk)) << "the refusal has no OK";
        ASSERT_TRUE(waitUntil([&] { return !user->shownText(kScreen, kRefusal).has_value(); }, kLongWaitMs));
    }

    // Whether the progress bar, right of "Progress:", shows a share of the blocks
    // between from and to (as its percentage).
    bool barShowsBetween(int from, int to) const
    {
        const std::optional<QRect> label = FirmwareWindow::progressLabel(*user, firmware);
        if (!label)
            return false;
        const QRect row(QPoint(label->right() + 1, label->top() - label->height()),
                        QPoint(firmware.right(), label->bottom() + label->height()));
        for (int percent = std::max(0, from * 100 / kBlocks); percent <= std::min(100, to * 100 / kBlocks + 1); ++percent) {
            if (user->shownText(row, QStringLiteral("%1%").arg(percent)))
                return true;
        }
        return false;
    }

    std::unique_ptr<RowCapture> capture;
    QRect firmware;
};

// While the blocks go out, one every two pictures, the window takes the user's
// gestures: a menu opens, the parameter panel opens without a send, and its send
// to the receiving cards is refused and told once; the bar follows the blocks the
// cards took; the end is told once the end marker went out, and the pictures went on
// at their pace all along. The update is held in flight for each gesture by the cable
// to the cards, pulled meanwhile.
TEST_F(RawFirmwareRoadSystemTest, AnUpdateLeavesTheWindowLiveItsBarTrueAndEndsWhenItsLastCommandLeft)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openFirmwareWindow());
    const int picturesAtStart = capture->picturesBegun();
    ASSERT_NO_FATAL_FAILURE(startUpdate());
    ASSERT_TRUE(waitUntil([this] { return blocksAtPeer() > 0; }, kLongWaitMs)) << "no block reached the cards";
    ASSERT_NO_FATAL_FAILURE(pullCable());
    ASSERT_TRUE(user->waitForText(firmware, kNoLink)) << "the loss is not told in the window";

    // A menu opens while blocks still wait.
    ASSERT_TRUE(openSystemMenu()) << "the System menu does not open during the update";
    user->snapshot(QStringLiteral("raw-menu-during-update"));
    user->press(XK_Escape);

    // The parameter panel opened shows what the cards hold and sends nothing; its
    // "SendToHW" is refused, and told.
    ASSERT_NO_FATAL_FAILURE(sendToHardwareRefused());

    // The bar shows the blocks the cards took, as they rise: looked at from 10 %,
    // where no percentage it may show holds another one, each time with the blocks held.
    ASSERT_TRUE(user->raiseWindow(FirmwareWindow::kTitle));
    for (int look = 1; look <= 3; ++look) {
        SCOPED_TRACE(testing::Message() << "look " << look);
        ASSERT_NO_FATAL_FAILURE(plugCable());
        ASSERT_TRUE(waitUntil([&] { return blocksAtPeer() >= look * kBlocks / 10; }, kLongWaitMs));
        ASSERT_NO_FATAL_FAILURE(pullCable());
        // The capture takes the last blocks sent in its own time; a block whose
        // copies left only in part goes again, and counts at the cards already.
        ASSERT_TRUE(waitUntil([&] {
            const int taken = blocksAtPeer();
            return barShowsBetween(taken - 1, taken);
        }, kLongWaitMs)) << "the bar does not show the " << blocksAtPeer() << " blocks the cards took";
        user->snapshot(QStringLiteral("raw-bar-%1").arg(look));
    }
    ASSERT_NO_FATAL_FAILURE(plugCable());

    // The end is told once the end marker left; frames in the adapter's queue when
    // the cable went may have been lost, so it does not claim the cards got them all.
    ASSERT_TRUE(waitUntil([&] { return user->shownText(kScreen, kUpdateSentAdapterLost).has_value(); }, 4 * kLongWaitMs))
        << "the end is not told; " << blocksAtPeer() << " blocks at the cards";
    const int blocksAtEnd = blocksAtPeer();
    user->snapshot(QStringLiteral("raw-update-ended"));
    EXPECT_FALSE(user->shownText(kScreen, kUpdateSent).has_value()) << "told whole with the cable pulled during it";
    EXPECT_GE(blocksAtEnd, kBlocks - kBlocksInFlight) << "the end was told while blocks still waited";
    ASSERT_TRUE(waitUntil([this] { return count(kMarker, 0) > 0; }, kLongWaitMs)) << "no end marker";
    EXPECT_EQ(count(kStart), 1);
    EXPECT_EQ(count(kMarker, 1), 1) << "one begin marker";
    EXPECT_EQ(count(kMarker, 0), 1) << "one end marker";
    const std::vector<RowCapture::Command> fromStart = commandsFromStart();
    EXPECT_TRUE(std::all_of(fromStart.begin(), fromStart.end(), [](const RowCapture::Command& c) {
        return c.command == kStart || c.command == kBlock || c.command == kMarker;
    })) << "a command beside the update's went out during it";
    const std::vector<RowCapture::Command> commands = capture->commands();
    EXPECT_EQ(commands.back().command, kMarker) << "the end marker comes last";
    // One block every two pictures: the pictures went on at their pace.
    EXPECT_GE(capture->picturesBegun() - picturesAtStart, 2 * kBlocks);
    EXPECT_FALSE(user->shownText(kScreen, kRefusal).has_value()) << "the refusal is told twice";
    EXPECT_EQ(logText().count(QStringLiteral("sends nothing while a card firmware update runs")), 1)
        << "the refusal is told once";
    EXPECT_EQ(logText().count(QStringLiteral("all %1 blocks and the end marker went out").arg(kBlocks)), 1);
    EXPECT_EQ(configurator.state(), QProcess::Running);
}

// A quit in the middle of an update: the log says the update is cut short, and the
// cards get the end marker they wait for. The update is held in flight by the
// desktop, held still meanwhile: without its pictures no block leaves, and the link
// stays up for the end marker.
TEST_F(RawFirmwareRoadSystemTest, AQuitDuringAnUpdateCutsItShortAndSendsTheEndMarker)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openFirmwareWindow());
    ASSERT_NO_FATAL_FAILURE(startUpdate());
    ASSERT_TRUE(waitUntil([this] { return blocksAtPeer() >= 10; }, kLongWaitMs)) << "no blocks reached the cards";

    const pid_t server = static_cast<pid_t>(x->processId());
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    configurator.terminate();
    ASSERT_EQ(::kill(server, SIGCONT), 0);
    ASSERT_TRUE(configurator.waitForFinished(kLongWaitMs)) << "the quit hangs";
    const int blocks = blocksAtPeer();
    EXPECT_LT(blocks, kBlocks);
    EXPECT_TRUE(logText().contains(QStringLiteral("card firmware update cut short after"))) << "the cut is not told";
    EXPECT_TRUE(logText().contains(QStringLiteral("its end marker went out")));
    ASSERT_TRUE(waitUntil([this] { return count(kMarker, 0) > 0; }, kLongWaitMs)) << "the cards got no end marker";
    EXPECT_EQ(count(kMarker, 0), 1);
    EXPECT_EQ(capture->commands().back().command, kMarker) << "the end marker comes after the last block";
}

// The adapter's link lost for good in the middle of an update: the window says so
// and unlocks Close; the link back, the update goes on where it was, every block
// sent once, and its end says the cards may lack blocks: those in the adapter's
// queue when the link went may never have left.
TEST_F(RawFirmwareRoadSystemTest, AnAdapterLostMidUpdateIsToldAndTheUpdateGoesOnWhenItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(loseLinkMidUpdate());
    user->snapshot(QStringLiteral("raw-adapter-lost"));
    EXPECT_TRUE(user->shownText(firmware, bed->localInterface()).has_value());
    EXPECT_TRUE(user->waitForText(firmware, kLinkOff)) << "the link state does not follow";
    const int blocksWhileLost = blocksAtPeer();
    EXPECT_LT(blocksWhileLost, kBlocks) << "the update is held by the lost link";

    ASSERT_NO_FATAL_FAILURE(plugCable());
    ASSERT_TRUE(waitUntil([&] { return user->shownText(kScreen, kUpdateSentAdapterLost).has_value(); }, 4 * kLongWaitMs))
        << "the end is not told; " << blocksAtPeer() << " blocks at the cards";
    user->snapshot(QStringLiteral("raw-update-ended-after-loss"));
    EXPECT_FALSE(user->shownText(kScreen, kUpdateSent).has_value()) << "told whole, " << blocksAtPeer() << " of "
                                                                    << kBlocks << " blocks at the cards";
    EXPECT_FALSE(user->shownText(firmware, kNoLink).has_value()) << "the window still says the link is lost";
    EXPECT_FALSE(user->shownText(firmware, kLinkOff).has_value()) << "the link state does not follow";
    ASSERT_TRUE(waitUntil([this] { return count(kMarker, 0) > 0; }, kLongWaitMs)) << "no end marker";
    EXPECT_EQ(count(kBlock), blocksAtPeer()) << "a block went out twice";
    EXPECT_EQ(count(kStart), 1);
    EXPECT_EQ(count(kMarker, 0), 1) << "one end marker";
    EXPECT_EQ(capture->commands().back().command, kMarker) << "the end marker comes last";
    EXPECT_EQ(logText().count(QStringLiteral("has no link: nothing is sent")), 1) << "the loss is logged once";
    EXPECT_EQ(logText().count(QStringLiteral("all %1 blocks and the end marker went out").arg(kBlocks)), 1);
    EXPECT_EQ(configurator.state(), QProcess::Running);
}

// The adapter's link lost and the window closed meanwhile: the update is cut short
// at once, without a box to answer, and the log says the cards did not get the
// whole image. The end marker waits, alone, and reaches the cards first once the
// link is back; the program goes on and ends cleanly.
TEST_F(RawFirmwareRoadSystemTest, AWindowClosedWhileItsAdapterIsLostCutsTheUpdateShort)
{
    ASSERT_NO_FATAL_FAILURE(loseLinkMidUpdate());

    ASSERT_NO_FATAL_FAILURE(closeFirmwareWindow());
    const int blocks = blocksAtPeer();
    EXPECT_EQ(count(kMarker, 0), 0) << "an end marker on a link that was lost";

    ASSERT_NO_FATAL_FAILURE(plugCable());
    ASSERT_TRUE(waitUntil([this] { return count(kMarker, 0) > 0; }, kLongWaitMs)) << "the cards got no end marker";
    EXPECT_EQ(count(kMarker, 0), 1);
    EXPECT_EQ(capture->commands().back().command, kMarker) << "no block after the end marker";
    EXPECT_EQ(blocksAtPeer(), blocks) << "a dropped block went out";
    EXPECT_LT(blocks, kBlocks);

    ASSERT_NO_FATAL_FAILURE(quitProgram());
}

// The adapter removed in the middle of an update and the window closed: the update
// is cut short, its end marker waits for an adapter that never comes back, and the
// program ends cleanly, its log saying the marker never went out.
TEST_F(RawFirmwareRoadSystemTest, AWindowClosedWhileItsAdapterIsMissingCutsTheUpdateShortAndTheProgramEnds)
{
    ASSERT_NO_FATAL_FAILURE(loseLinkMidUpdate(true));
    ASSERT_NO_FATAL_FAILURE(closeFirmwareWindow());
    EXPECT_TRUE(logText().contains(QStringLiteral("is missing: nothing is sent until it is back")));
    ASSERT_NO_FATAL_FAILURE(quitProgram());
    EXPECT_TRUE(logText().contains(QStringLiteral("commands that never went out: 1, the first 0x43")));
    EXPECT_EQ(count(kMarker, 0), 0);
}

// The frame tick's own keep-alive falls due in the middle of an update: it is not
// sent and not told. The update is held in flight by the cable pulled after its
// first block, for as long as the keep-alive takes to fall due, which the program
// logs; then the operator's own refused send is told, once, and the window closed
// gives the update up: its end marker goes out once the cable is back, and nothing
// of the program's own went out between the update's start and that marker.
TEST_F(RawFirmwareRoadSystemTest, AKeepAliveFallingInsideAnUpdateIsNotTold)
{
    ASSERT_NO_FATAL_FAILURE(loseLinkMidUpdate());
    // Some ten minutes of ticks, however late; only a hang takes four times as long.
    ASSERT_TRUE(waitUntil([this] { return logText().contains(QStringLiteral("keep-alive held back")); },
                          hangDeadlineMs(4 * kKeepAliveTicks / kTicksPerMinute)))
        << "the keep-alive did not fall due inside the update";
    ASSERT_LT(blocksAtPeer(), kBlocks) << "the update ended with the cable pulled";
    user->snapshot(QStringLiteral("raw-keep-alive-passed"));
    EXPECT_FALSE(user->shownText(kScreen, kRefusal).has_value()) << "the keep-alive was told as a refused send";
    EXPECT_FALSE(logText().contains(QStringLiteral("nothing but the card firmware update goes out")));

    ASSERT_NO_FATAL_FAILURE(sendToHardwareRefused());
    // The panel, which holds every other window while it shows, closed first.
    ASSERT_TRUE(user->closeWindow(ConfiguratorWindows::kPanelTitle));
    ASSERT_TRUE(user->waitForNoWindow(ConfiguratorWindows::kPanelTitle)) << "the panel does not close";
    ASSERT_TRUE(user->raiseWindow(FirmwareWindow::kTitle));
    ASSERT_NO_FATAL_FAILURE(closeFirmwareWindow());
    ASSERT_NO_FATAL_FAILURE(plugCable());
    ASSERT_TRUE(waitUntil([this] { return count(kMarker, 0) > 0; }, kLongWaitMs)) << "the cards got no end marker";
    const std::vector<RowCapture::Command> fromStart = commandsFromStart();
    const auto endMarker = std::find_if(fromStart.begin(), fromStart.end(), [](const RowCapture::Command& c) {
        return c.command == kMarker && c.firstByte == 0;
    });
    EXPECT_TRUE(std::none_of(fromStart.begin(), endMarker, [](const RowCapture::Command& c) {
        return c.command == kKeepAlive || c.command == kQuery;
    })) << "the program's own commands went out during the update";
    EXPECT_EQ(logText().count(QStringLiteral("sends nothing while a card firmware update runs")), 1)
        << "the operator's refused send is told once";
    EXPECT_EQ(configurator.state(), QProcess::Running);
}

} // namespace
