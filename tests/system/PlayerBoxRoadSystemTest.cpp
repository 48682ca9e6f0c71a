// The road of the configurator's commands to network player boxes, with the
// built configurator as a user drives it: started as the player starts it (the
// test is the player on the local socket), its windows under an X server of the
// test's own, in a network namespace whose veth end leads to two simulated
// player boxes (192.0.2.2 and 192.0.2.3; 192.0.2.23 free for a box to move to).
// The places clicked are those of the windows' own layouts, as the install
// script's fonts lay them out.
#include "DesktopUser.h"
#include "LocalServer.h"
#include "PlayerBoxSimulator.h"
#include "PrivateNamespaces.h"
#include "SendCardInfo.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "TestApplication.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "WatchFor.h"
#include "XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const QString kProgramDir = QStringLiteral(ORVEXA_PROGRAM_DIR);
constexpr int kLinkFrameSize = 128;
constexpr int kLeftButton = 1;
// A person's pace between keys and clicks: each is taken before the next.
constexpr int kPaceMs = 150;
// The program's wait window while a batch is out: it takes every click.
const char* const kWaitWindow = "QuenmarV5";
// How long a box is given to answer a frame (the program's setting): five sends
// of a frame to a silent box take five times this.
constexpr int kReplyMs = 1500;
constexpr int kSilenceMs = 6 * kReplyMs + kLongWaitMs;

constexpr uchar kSearch = 0x80;
constexpr uchar kCardSearch = 0x81;
constexpr uchar kBoxParameters = 0x82;
constexpr uchar kColourMaxima = 0x87;
constexpr uchar kColourOrder = 0x88;
constexpr uchar kParameterBlock = 0x8C;
constexpr uchar kApply = 0x8E;
constexpr uchar kBrightness = 0x91;
constexpr uchar kSettings = 0xF1;
constexpr uchar kFullBrightness = 255;

// Places in the windows, from their top left corners.
namespace hardware {
const QPoint kFind(627, 248);
const QPoint kRow[2] = {QPoint(80, 132), QPoint(80, 163)};
const QPoint kScreenSetting(486, 450);
const QPoint kClose(623, 450);
} // namespace hardware
namespace search {
const QPoint kClose(358, 173);
}
namespace panel {
const QPoint kSendingBoardTab(71, 18);
const QPoint kScanBoardTab(181, 18);
const QPoint kBoxRow[2] = {QPoint(123, 125), QPoint(123, 156)};
const QPoint kScreenSize(866, 70);
const QPoint kScreenWidth(455, 412);
const QPoint kSet(947, 552);
// Just left of the brightness slider's handle at 80 %: one page down.
const QPoint kBrightnessTrack(270, 232);
const QPoint kSendToHw(757, 591);
const QPoint kClose(902, 629);
} // namespace panel
// In working mode 13 the panel lists the W1 boxes above its only tab.
namespace panelW1 {
const QPoint kBoxRow[2] = {QPoint(120, 40), QPoint(120, 71)};
const QPoint kScanMode(656, 234);
constexpr int kScanModeQuarter = 3; // "1/4", below "Static", "1/2" and "1/3"
// Right of the brightness slider's handle at 0 %: up; and near the slider's top.
const QPoint kBrightnessTrack(206, 358);
const QPoint kBrightnessTrackHigh(356, 358);
} // namespace panelW1
namespace sendDialog {
const QPoint kSend(282, 317);
}
namespace closeQuestion {
const QPoint kNo(355, 61);
}
namespace management {
const QPoint kRelevancy(722, 30);
}
namespace relevance {
const QPoint kRow[2] = {QPoint(74, 47), QPoint(74, 78)};
const QPoint kName(838, 48);
const QPoint kApplyName(804, 110);
const QPoint kAdvance(837, 149);
const QPoint kAddress(836, 166);
const QPoint kApplyAddress(804, 247);
} // namespace relevance

QList<uchar> commandsOf(const QList<QByteArray>& frames)
{
    QList<uchar> commands;
    for (const QByteArray& frame : frames)
        commands << uchar(frame.at(8));
    return commands;
}

// The payloads of the frames with this command.
QList<QByteArray> payloadsOf(const QList<QByteArray>& frames, uchar command)
{
    QList<QByteArray> payloads;
    for (const QByteArray& frame : frames)
        if (uchar(frame.at(8)) == command)
            payloads << frame.mid(9, frame.size() - 11);
    return payloads;
}

SendCardParameterBlock blockOf(const QByteArray& bytes)
{
    SendCardParameterBlock block;
    std::memcpy(&block, bytes.constData(), std::min(sizeof block, size_t(bytes.size())));
    return block;
}

class PlayerBoxRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        const QString reason = systemTestUnavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(QFileInfo(kProgramDir + QStringLiteral("/QuenmarV5")).isExecutable());
        ASSERT_TRUE(runtime.isValid());
        x = std::make_unique<XvfbServer>(1280, 800);
        ASSERT_FALSE(x->display().isEmpty()) << x->error().toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
        for (const QHostAddress& address : {second, moved})
            ASSERT_TRUE(bed->addPeerAddress(address));
        user = std::make_unique<DesktopUser>(x->display());
        ASSERT_TRUE(user->isConnected());
        ASSERT_TRUE(player.listenOn(QStringLiteral("LedScreenServer")));
    }

    void TearDown() override
    {
        if (!x)
            return;
        killProcessesStartedHere(static_cast<pid_t>(x->processId()));
        quenmar.waitForFinished(5000);
    }

    // Two boxes of the model, whose passwords are the ones the program proves itself.
    void makeBoxes(const QByteArray& model)
    {
        QList<PlayerBoxSimulator::Box> made = PlayerBoxSimulator::twoBoxesAt(bed->peerAddress(), second);
        for (int i = 0; i < made.size(); ++i) {
            made[i].record.model = model;
            made[i].record.password = "90906161";
            SendCardParameterBlock block;
            block.screen_xpos = quint16(16 * (i + 1));
            block.screen_ypos = 8;
            block.screen_width = 320;
            block.screen_height = 160;
            made[i].record.parameterBlock = QByteArray(reinterpret_cast<const char*>(&block), sizeof block);
        }
        boxes = PlayerBoxSimulator::madeIn(bed->peerNamespace(), made);
        ASSERT_NE(boxes, nullptr);
    }

    // The hub's configuration that chooses the working mode, and the link's short
    // wait for an answer, so that a silent box counts as such within seconds.
    void writeSettings(int workingMode)
    {
        const QString root = home.path(QStringLiteral("Documents/KVLEDDataV5"));
        ASSERT_TRUE(QDir().mkpath(root));
        QFile config(root + QStringLiteral("/ledconfig.kvprj"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE configuration>\n<config version=\"1.0\">"
                                    "<WorkingMode>%1</WorkingMode></config>\n")
                         .arg(workingMode)
                         .toUtf8());
        const QString settings = home.path(QStringLiteral(".config/Unknown Organization"));
        ASSERT_TRUE(QDir().mkpath(settings));
        QFile program(settings + QStringLiteral("/QuenmarV5.conf"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(QStringLiteral("[playerBoxLink]\nreplyMs=%1\n").arg(kReplyMs).toLatin1());
    }

    // Starts the program as the player does, in English, and opens its hardware setting window.
    void start(int workingMode, const QByteArray& model)
    {
        ASSERT_NO_FATAL_FAILURE(makeBoxes(model));
        ASSERT_NO_FATAL_FAILURE(writeSettings(workingMode));
        quenmar.setProcessEnvironment(x->clientEnvironment());
        quenmar.setProcessChannelMode(QProcess::MergedChannels);
        quenmar.setStandardOutputFile(log());
        quenmar.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), bed->localNamespace(),
                                             kProgramDir + QStringLiteral("/QuenmarV5"), QStringLiteral("start")});
        ASSERT_TRUE(quenmar.waitForStarted(kLongWaitMs));
        ASSERT_TRUE(waitUntil([this] { return player.hasPendingConnections(); }, 2 * kLongWaitMs))
            << "the program did not join the player; its output:\n"
            << logText().toStdString();
        link = player.nextPendingConnection();
        command(QByteArray::fromHex("1200"));
        command(QByteArray::fromHex("1501"));
        ASSERT_TRUE(waitForWindow("Screen Setting", &hardwareWindow)) << "no hardware setting window";
    }

    // One 128-byte command of the player.
    void command(const QByteArray& head)
    {
        QByteArray frame(kLinkFrameSize, '\0');
        frame.replace(0, head.size(), head);
        link->write(frame);
        link->flush();
    }

    QString log() const { return home.path(QStringLiteral("quenmar.log")); }
    QString logText() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    int logged(const QString& text) const { return logText().count(text); }

    bool waitForWindow(const char* title, QRect* rect = nullptr) const
    {
        std::optional<QRect> shown;
        const bool found = waitUntil(
            [&] { return (shown = user->shownWindow(QString::fromUtf8(title))).has_value(); }, kLongWaitMs);
        if (found && rect)
            *rect = *shown;
        return found;
    }
    bool waitForNoWindow(const char* title) const
    {
        return waitUntil([&] { return !user->shownWindow(QString::fromUtf8(title)).has_value(); }, kLongWaitMs);
    }
    // Until the program has taken the answers to what was sent: its wait window is gone.
    void settle()
    {
        ASSERT_TRUE(waitForNoWindow(kWaitWindow)) << "the program still waits for an answer";
        watchFor(kPaceMs);
    }
    void clickAt(const QPoint& at)
    {
        user->click(at, kLeftButton);
        watchFor(kPaceMs);
    }
    void key(unsigned long keySym, unsigned long modifier = 0)
    {
        user->press(keySym, modifier);
        watchFor(kPaceMs);
    }
    // Replaces the text of the field at the place with text.
    void typeInto(const QPoint& field, const QString& text)
    {
        clickAt(field);
        key(XK_a, XK_Control_L);
        user->type(text);
        watchFor(kPaceMs);
    }
    // Whether the screen shows text (dark pixels) in the rectangle.
    bool showsText(const QRect& rect) const
    {
        const QImage seen = user->look(rect);
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (qGray(seen.pixel(x, y)) < 96)
                    return true;
        return false;
    }
    bool heardSearch(int box) const
    {
        for (const QByteArray& datagram : boxes->datagrams(box))
            if (uchar(datagram.at(8)) == kSearch && datagram.at(9) == 1)
                return true;
        return false;
    }
    QList<uchar> commands(int box) const { return commandsOf(boxes->tcpFrames(box)); }
    int countOf(int box, uchar command) const { return commands(box).count(command); }

    // Find, the boxes listed and the progress window closed.
    void searchBoxes(bool w1)
    {
        clickAt(hardwareWindow.topLeft() + hardware::kFind);
        QRect progress;
        ASSERT_TRUE(waitForWindow("Dialog", &progress)) << "no search progress";
        ASSERT_TRUE(waitUntil([this] { return heardSearch(0) && heardSearch(1); }, kLongWaitMs));
        // A W1 search asks each box in turn for its receiving card.
        if (w1)
            ASSERT_TRUE(waitUntil([this] { return countOf(0, kCardSearch) > 0 && countOf(1, kCardSearch) > 0; },
                                  kLongWaitMs));
        watchFor(1000);
        clickAt(progress.topLeft() + search::kClose);
        ASSERT_TRUE(waitForNoWindow("Dialog"));
        // Both rows of the list hold their box.
        for (const QPoint& row : hardware::kRow)
            EXPECT_TRUE(showsText(QRect(hardwareWindow.topLeft() + row - QPoint(40, 8), QSize(80, 16))))
                << "no box in the row at " << row.y();
    }

    // "Screen Setting" with its access code: the receiving-card panel.
    void openPanel()
    {
        clickAt(hardwareWindow.topLeft() + hardware::kScreenSetting);
        ASSERT_TRUE(waitForWindow("Password Window"));
        user->type(QStringLiteral("361"));
        key(XK_Return);
        ASSERT_TRUE(waitForWindow("parameters setting", &panelWindow)) << "no receiving-card panel";
        watchFor(500);
    }

    // The brightness slider one step down, then "SendToHW" with "All Parameters" to every box.
    void brightnessThenAllParameters()
    {
        clickAt(panelWindow.topLeft() + panel::kBrightnessTrack);
        clickAt(panelWindow.topLeft() + panel::kSendToHw);
        QRect send;
        ASSERT_TRUE(waitForWindow("Send", &send)) << "no send dialog";
        clickAt(send.topLeft() + sendDialog::kSend);
    }

    // The box took the brightness, then the parameters in one batch, then the full brightness.
    void expectParametersAfterTheBrightness(int box)
    {
        SCOPED_TRACE(box);
        const QList<uchar> got = commands(box);
        const int brightness = got.indexOf(kBrightness);
        ASSERT_GE(brightness, 0) << "no brightness";
        const int block = got.indexOf(kParameterBlock, brightness);
        ASSERT_GT(block, brightness) << "no parameter block after the brightness";
        EXPECT_TRUE(got.mid(brightness, block - brightness).contains(kColourOrder));
        EXPECT_TRUE(got.mid(brightness, block - brightness).contains(kColourMaxima));
        const int apply = got.indexOf(kApply, block);
        EXPECT_GT(apply, block) << "no apply after the parameter block";
        ASSERT_FALSE(payloadsOf(boxes->tcpFrames(box), kBrightness).isEmpty());
        EXPECT_EQ(uchar(payloadsOf(boxes->tcpFrames(box), kBrightness).last().at(1)), kFullBrightness);
        EXPECT_EQ(got.last(), kBrightness);
        EXPECT_GT(got.lastIndexOf(kBrightness), apply);
    }

    // The panel closed without saving, and the hardware window too.
    void closePanelAndHardware()
    {
        clickAt(panelWindow.topLeft() + panel::kClose);
        QRect question;
        ASSERT_TRUE(waitForWindow("WARAING", &question));
        clickAt(question.topLeft() + closeQuestion::kNo);
        ASSERT_TRUE(waitForNoWindow("parameters setting"));
        clickAt(hardwareWindow.topLeft() + hardware::kClose);
        ASSERT_TRUE(waitForNoWindow("Screen Setting"));
    }

    // The player's cluster command, "Facility Relevancy" and its access code.
    void openClusterRelevance()
    {
        command(QByteArray::fromHex("1801") + QByteArray("Front").leftJustified(10, '\0')
                + QByteArray::fromHex("0100000000"));
        QRect managementWindow;
        ASSERT_TRUE(waitForWindow("Cluster Management", &managementWindow));
        watchFor(500);
        clickAt(managementWindow.topLeft() + management::kRelevancy);
        ASSERT_TRUE(waitForWindow("Password Window"));
        user->type(QStringLiteral("735"));
        key(XK_Return);
        ASSERT_TRUE(waitForWindow("Cluster Relevance", &relevanceWindow));
        ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(0); }, kLongWaitMs)) << "the first box is linked";
    }

    void rename(int row, const QString& name)
    {
        clickAt(relevanceWindow.topLeft() + relevance::kRow[row]);
        typeInto(relevanceWindow.topLeft() + relevance::kName, name);
        clickAt(relevanceWindow.topLeft() + relevance::kApplyName);
    }

    const QHostAddress second{QStringLiteral("192.0.2.3")};
    const QHostAddress moved{QStringLiteral("192.0.2.23")};
    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<VethTestbed> bed;
    std::unique_ptr<PlayerBoxSimulator> boxes;
    localsocket::LocalServer player;
    QLocalSocket* link = nullptr;
    std::unique_ptr<DesktopUser> user;
    QProcess quenmar;
    QRect hardwareWindow;
    QRect panelWindow;
    QRect relevanceWindow;
};

TEST_F(PlayerBoxRoadSystemTest, PlayerBoxesInWorkingMode2GetWhatTheWindowsSendEachTheirOwn)
{
    ASSERT_NO_FATAL_FAILURE(start(2, "KV-WX2"));
    ASSERT_NO_FATAL_FAILURE(searchBoxes(false));

    // The chosen box's link, and the panel.
    clickAt(hardwareWindow.topLeft() + hardware::kRow[1]);
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "the link follows the chosen row";
    ASSERT_NO_FATAL_FAILURE(openPanel());

    // The screen size on the sending-board page: the second box shows its own
    // screen, which "Set" sends back as it stands; then a new width.
    clickAt(panelWindow.topLeft() + panel::kBoxRow[1]);
    clickAt(panelWindow.topLeft() + panel::kScreenSize);
    clickAt(panelWindow.topLeft() + panel::kSet);
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kBoxParameters) == 1 && countOf(0, kBoxParameters) == 1; },
                          kLongWaitMs));
    settle();
    SendCardParameterBlock shown = blockOf(boxes->box(1).record.parameterBlock);
    EXPECT_EQ((QList<int>{shown.screen_xpos, shown.screen_ypos, shown.screen_width, shown.screen_height}),
              (QList<int>{32, 8, 320, 160}))
        << "the page showed the box's screen";
    typeInto(panelWindow.topLeft() + panel::kScreenWidth, QStringLiteral("640"));
    key(XK_Tab);
    clickAt(panelWindow.topLeft() + panel::kSet);
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kBoxParameters) == 2; }, kLongWaitMs));
    settle();
    shown = blockOf(boxes->box(1).record.parameterBlock);
    EXPECT_EQ(shown.screen_width, 640);
    EXPECT_EQ(shown.screen_height, 160);
    EXPECT_EQ(blockOf(boxes->box(0).record.parameterBlock).screen_xpos, 16) << "the first box keeps its own";

    // The brightness first, then "All Parameters" with "Send Card: All": both boxes.
    clickAt(panelWindow.topLeft() + panel::kScanBoardTab);
    boxes->forgetFrames();
    ASSERT_NO_FATAL_FAILURE(brightnessThenAllParameters());
    ASSERT_TRUE(waitUntil([this] { return commands(0).endsWith(kBrightness) && commands(1).endsWith(kBrightness)
                                          && countOf(0, kApply) > 0 && countOf(1, kApply) > 0; },
                          kLongWaitMs))
        << "box 1: " << commands(0).size() << " frames, box 2: " << commands(1).size();
    for (int box : {0, 1})
        expectParametersAfterTheBrightness(box);
    settle();
    ASSERT_NO_FATAL_FAILURE(closePanelAndHardware());

    // The cluster settings go to the box of the chosen row.
    ASSERT_NO_FATAL_FAILURE(openClusterRelevance());
    boxes->forgetFrames();
    rename(1, QStringLiteral("Lobby"));
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Lobby"; }, kLongWaitMs));
    settle();
    EXPECT_EQ(countOf(0, kSettings), 0) << "the first box got the second's name";
    EXPECT_EQ(boxes->box(0).record.playerName, QByteArray("Player 1"));

    // A wired address typed with the field's zeros: the box moves there and the
    // link follows it, in decimal.
    clickAt(relevanceWindow.topLeft() + relevance::kAdvance);
    typeInto(relevanceWindow.topLeft() + relevance::kAddress, QStringLiteral("192.000.002.023"));
    clickAt(relevanceWindow.topLeft() + relevance::kApplyAddress);
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.address == moved; }, kLongWaitMs));
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "not linked at 192.0.2.23";
    rename(1, QStringLiteral("Moved"));
    ASSERT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Moved"; }, kLongWaitMs));
    settle();

    // A box that falls silent: the window says so and stays usable.
    boxes->setSilent(0, true);
    rename(0, QStringLiteral("Quiet"));
    ASSERT_TRUE(waitForWindow("Zerur")) << "nothing said of the silent box";
    EXPECT_EQ(logged(QStringLiteral("no answer from the player box (\"192.0.2.2\")")), 1);
    key(XK_Return);
    ASSERT_TRUE(waitForNoWindow("Zerur"));
    settle();
    rename(1, QStringLiteral("Again"));
    EXPECT_TRUE(waitUntil([this] { return boxes->box(1).record.playerName == "Again"; }, kSilenceMs));
}

TEST_F(PlayerBoxRoadSystemTest, W1BoxesInWorkingMode13GetWhatTheWindowsSendToTheChosenOne)
{
    ASSERT_NO_FATAL_FAILURE(start(13, "KV-W1"));
    ASSERT_NO_FATAL_FAILURE(searchBoxes(true));
    clickAt(hardwareWindow.topLeft() + hardware::kRow[1]);
    ASSERT_TRUE(waitUntil([this] { return boxes->isLinked(1); }, kLongWaitMs)) << "the link follows the chosen row";
    ASSERT_NO_FATAL_FAILURE(openPanel());

    // A scan mode the W1 card can drive, the brightness, then "All Parameters":
    // the chosen box's card takes them, the other box nothing.
    boxes->forgetFrames();
    clickAt(panelWindow.topLeft() + panelW1::kScanMode);
    for (int item = 0; item < panelW1::kScanModeQuarter; ++item)
        key(XK_Down);
    key(XK_Return);
    clickAt(panelWindow.topLeft() + panelW1::kBrightnessTrack);
    clickAt(panelWindow.topLeft() + panel::kSendToHw);
    QRect send;
    ASSERT_TRUE(waitForWindow("Send", &send)) << "no send dialog";
    clickAt(send.topLeft() + sendDialog::kSend);
    ASSERT_TRUE(waitUntil([this] { return countOf(1, kApply) > 0 && commands(1).endsWith(kBrightness); },
                          kLongWaitMs))
        << "box 2: " << commands(1).size() << " frames";
    expectParametersAfterTheBrightness(1);
    EXPECT_TRUE(boxes->tcpFrames(0).isEmpty()) << "the other box";
    settle();

    // The chosen box falls silent: the window says so, and the other box is
    // still reached once chosen in the panel.
    boxes->setSilent(1, true);
    boxes->forgetFrames();
    clickAt(panelWindow.topLeft() + panelW1::kBrightnessTrack);
    ASSERT_TRUE(waitForWindow("Zerur")) << "nothing said of the silent box";
    EXPECT_EQ(logged(QStringLiteral("no answer from the player box (\"192.0.2.3\")")), 1);
    key(XK_Return);
    ASSERT_TRUE(waitForNoWindow("Zerur"));
    clickAt(panelWindow.topLeft() + panelW1::kBoxRow[0]);
    // The panel shows that box's card and sends its colour order; the wait it
    // shows meanwhile takes every click.
    ASSERT_TRUE(waitUntil([this] { return countOf(0, kColourOrder) > 0; }, kSilenceMs));
    settle();
    clickAt(panelWindow.topLeft() + panelW1::kBrightnessTrackHigh);
    EXPECT_TRUE(waitUntil([this] { return countOf(0, kBrightness) > 0; }, kSilenceMs));
}

} // namespace
