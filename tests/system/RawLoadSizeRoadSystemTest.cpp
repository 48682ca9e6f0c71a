// The load size the receiving cards are sent on raw Ethernet, with the built
// configurator as a user works it under an X server of the test's own: its
// adapter is the local end of a veth pair, and a simulated receiving card at the
// far end answers the read-back with the register block it holds and keeps every
// command it takes, which the test decodes itself.
#include "DesktopUser.h"
#include "NetnsScope.h"
#include "PacketSocket.h"
#include "PrivateNamespaces.h"
#include "ProgramLog.h"
#include "RawEtherCardSimulator.h"
#include "RecvGPara.h"
#include "SavedSession.h"
#include "ShownText.h"
#include "StartedProcesses.h"
#include "TemporaryHome.h"
#include "TemporaryRuntimeDir.h"
#include "VethTestbed.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QFileInfo>
#include <QProcess>
#include <QSize>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

const QString kProgram = QStringLiteral(ORVEXA_PROGRAM_DIR "/QuenmarV5");
constexpr int kLeftButton = 1;

// The windows and controls by their captions as the first start shows them (in
// Chinese): the main window and its "Screen Config"; the hardware window and its
// "Screen Setting"; the password window; the parameter panel, its "ParaReadback"
// and "SendToHW"; the read-back dialog (titled as the button that opens it); the
// send dialog, its "All Parameters" and its "Send", the last showing of the word
// there ("Send Card" is above it); the box that tells a read-back's end, its text and "OK".
const QString kMainWindowTitle = QString::fromUtf8("显示屏配置");
const QString kScreenConfig = QString::fromUtf8("显示屏配置");
const QString kHardwareSettingTitle = QString::fromUtf8("显示屏设置");
const QString kScreenSetting = QString::fromUtf8("显示屏设置");
const QString kPasswordTitle = QString::fromUtf8("密码窗口");
const char* const kAccessCode = "361";
const QString kPanelTitle = QString::fromUtf8("参数设置");
const QString kParaReadback = QString::fromUtf8("参数回读");
const QString kReadbackTitle = kParaReadback;
const QString kSendToHW = QString::fromUtf8("发送到硬件");
const QString kSendTitle = QString::fromUtf8("发送");
const QString kAllParameters = QString::fromUtf8("全部参数");
const QString kSend = QString::fromUtf8("发送");
const QString kBoxTitle = QString::fromUtf8("提示");
const QString kReadBackSuccess = QString::fromUtf8("回读成功！");
const QString kOk = QString::fromUtf8("确定");

constexpr uint8_t kStartTable = 0x21;
constexpr uint8_t kEndTable = 0x22;

// What the card was set up with by another program: a box of 128 x 64.
const QSize kCardsBox(128, 64);
// What the configuration of an earlier session prints, the cards' box no part of it:
// few rows, so that the card hears its commands among few pictures' frames.
const QSize kPrint(256, 16);

// A register block of a box this size, as a program sets the card up: its areas
// and its display area at the origin, each its width - 1 and height - 1.
QByteArray registerBlockOf(const QSize& box)
{
    recv_g_para_t block{};
    const auto widthSpan = uint16_t(box.width() - 1);
    const auto heightSpan = uint16_t(box.height() - 1);
    block.setWord(recv_g_para_t::kFirstAreaWidth, widthSpan);
    block.setWord(recv_g_para_t::kFirstAreaHeight, heightSpan);
    block.setWord(recv_g_para_t::kSecondAreaWidth, widthSpan);
    block.setWord(recv_g_para_t::kSecondAreaHeight, heightSpan);
    block.setWord(recv_g_para_t::kDisplayWidth, widthSpan);
    block.setWord(recv_g_para_t::kDisplayHeight, heightSpan);
    return QByteArray(reinterpret_cast<const char*>(block.bytes), recv_g_para_t::kSentSize);
}

uint16_t wordAt(const QByteArray& block, int at)
{
    return uint16_t(uchar(block.at(at)) | uchar(block.at(at + 1)) << 8);
}

// A box as "width x height", as a failure shows it.
std::string text(const QSize& box)
{
    return QStringLiteral("%1 x %2").arg(box.width()).arg(box.height()).toStdString();
}

// The box a register block sets: its display area.
std::string boxOf(const QByteArray& registerBlock)
{
    return text(QSize(wordAt(registerBlock, recv_g_para_t::kDisplayWidth) + 1,
                      wordAt(registerBlock, recv_g_para_t::kDisplayHeight) + 1));
}

// The first card's box in the position tables: entry 0 of the start table is its
// top-left pixel, of the end table its bottom-right one (x, y: two words each).
std::string firstCardOf(const QByteArray& startTable, const QByteArray& endTable)
{
    return text(QSize(wordAt(endTable, 0) - wordAt(startTable, 0) + 1,
                      wordAt(endTable, 2) - wordAt(startTable, 2) + 1));
}

// What one "All Parameters" sent, as the card took it.
struct SentParameters {
    QList<QByteArray> registerBlocks;
    QList<QByteArray> startTables;
    QList<QByteArray> endTables;
};

class RawLoadSizeRoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShownText::ensureApplication();
        const QString reason = systemTestUnavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        ASSERT_TRUE(runtime.isValid());
        const QString screen = DesktopUser::atNewScreen(1280, 900, x, user);
        ASSERT_TRUE(screen.isEmpty()) << screen.toStdString();
        bed = std::make_unique<VethTestbed>();
        ASSERT_TRUE(bed->isUp()) << bed->error().toStdString();
        // Working mode 0 on the veth's local end, as an earlier session saved it:
        // no record of the receiving cards, no connection of them.
        const QString failure = SavedSession::writeHardwareConfiguration(kPrint, bed->localInterface());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        {
            const NetnsScope peer(bed->peerNamespace());
            ASSERT_TRUE(peer.entered());
            socket = std::make_unique<PacketSocket>(bed->peerInterface());
        }
        ASSERT_TRUE(socket->isOpen()) << socket->error().toStdString();
        card = std::make_unique<RawEtherCardSimulator>(*socket, QList<RawEtherCardSimulator::Card>{{}});
        card->hold(RawEtherCardSimulator::kRegisterBlock, registerBlockOf(kCardsBox));
    }

    void TearDown() override
    {
        if (x) {
            EXPECT_TRUE(killProcessesStartedHere(static_cast<pid_t>(x->processId()))) << "programs still run";
        }
        configurator.waitForFinished(kLongWaitMs);
        card.reset();
        if (HasFailure())
            printLogEnd(QStringLiteral("QuenmarV5"), home.path(QStringLiteral("QuenmarV5.log")));
    }

    // The configurator on its own in the local end's namespace, until its pictures reach the card.
    void startProgram()
    {
        configurator.setProcessEnvironment(x->clientEnvironment());
        configurator.setProcessChannelMode(QProcess::MergedChannels);
        configurator.setStandardOutputFile(home.path(QStringLiteral("QuenmarV5.log")));
        configurator.start(QStringLiteral("ip"),
                           {QStringLiteral("netns"), QStringLiteral("exec"), bed->localNamespace(), kProgram});
        ASSERT_TRUE(configurator.waitForStarted(kLongWaitMs));
        ASSERT_TRUE(user->waitForWindow(kMainWindowTitle)) << "no main window";
        ASSERT_TRUE(waitUntil([this] { return card->rowFrames() > 0; }, kLongWaitMs)) << "no pictures on the wire";
    }

    // "Screen Config" in the main window, its "Screen Setting" and the access code.
    void openParameterPanel()
    {
        const std::optional<QRect> main = user->waitForWindow(kMainWindowTitle);
        ASSERT_TRUE(main);
        ASSERT_TRUE(user->clickTextUntil(*main, kScreenConfig,
                                         [this] { return user->shownWindow(kHardwareSettingTitle).has_value(); }));
        const std::optional<QRect> hardware = user->waitForWindow(kHardwareSettingTitle);
        ASSERT_TRUE(hardware);
        ASSERT_TRUE(user->clickTextUntil(*hardware, kScreenSetting,
                                         [this] { return user->shownWindow(kPasswordTitle).has_value(); }));
        ASSERT_TRUE(user->focusWindow(kPasswordTitle));
        user->type(QString::fromLatin1(kAccessCode));
        user->press(XK_Return);
        const std::optional<QRect> shown = user->waitForWindow(kPanelTitle);
        ASSERT_TRUE(shown) << "no parameter panel";
        panel = *shown;
    }

    // "ParaReadback", card 0 as the dialog lists it first, and the box that tells the end, answered.
    void readBack()
    {
        ASSERT_TRUE(user->clickTextUntil(panel, kParaReadback,
                                         [this] { return user->shownWindow(kReadbackTitle).has_value(); }));
        // Enter presses the dialog's "Readback".
        ASSERT_TRUE(user->focusWindow(kReadbackTitle));
        user->snapshot(QStringLiteral("raw-readback-dialog"));
        user->press(XK_Return);
        const std::optional<QRect> box = user->waitForWindow(kBoxTitle);
        ASSERT_TRUE(box) << "the read-back's end is not told";
        EXPECT_TRUE(user->waitForText(*box, kReadBackSuccess));
        user->snapshot(QStringLiteral("raw-read-back"));
        const std::optional<QRect> ok = user->waitForText(*box, kOk);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(user->clickUntil(ok->center(), kLeftButton, [this] { return !user->shownWindow(kBoxTitle); }));
    }

    // "SendToHW" and "Send" with "All Parameters": what the card took of it, once
    // its last frame, the end table, has come.
    SentParameters sendAllParameters()
    {
        const int before = card->commands().size();
        const int endTablesBefore = card->blocksOf(kEndTable).size();
        if (!user->clickTextUntil(panel, kSendToHW, [this] { return user->shownWindow(kSendTitle).has_value(); })) {
            ADD_FAILURE() << "no send dialog";
            return {};
        }
        const std::optional<QRect> dialog = user->waitForWindow(kSendTitle);
        if (!dialog || !user->waitForText(*dialog, kAllParameters)) {
            ADD_FAILURE() << "the send dialog does not offer all parameters";
            return {};
        }
        user->snapshot(QStringLiteral("raw-send-dialog"));
        const QVector<QRect> sends = user->shownTexts(*dialog, kSend);
        if (sends.isEmpty() || !user->clickUntil(sends.last().center(), kLeftButton,
                                                 [this] { return !user->shownWindow(kSendTitle); })) {
            ADD_FAILURE() << "the send dialog stays";
            return {};
        }
        EXPECT_TRUE(waitUntil([&] { return card->blocksOf(kEndTable).size() > endTablesBefore; }, kLongWaitMs))
            << "the send does not end at the card";
        SentParameters sent;
        const QList<RawEtherCardSimulator::Command> commands = card->commands().mid(before);
        for (const RawEtherCardSimulator::Command& command : commands) {
            if (command.command == RawEtherCardSimulator::kRegisterBlock)
                sent.registerBlocks << command.block;
            else if (command.command == kStartTable)
                sent.startTables << command.block;
            else if (command.command == kEndTable)
                sent.endTables << command.block;
        }
        return sent;
    }

    // One register block and one pair of position tables, in which the first card
    // has the block's box; the box.
    static std::string expectOneAgreeingSend(const SentParameters& sent)
    {
        EXPECT_EQ(sent.registerBlocks.size(), 1) << "one register block a send";
        EXPECT_EQ(sent.startTables.size(), 1) << "one start table a send";
        EXPECT_EQ(sent.endTables.size(), 1) << "one end table a send";
        if (sent.registerBlocks.isEmpty() || sent.startTables.isEmpty() || sent.endTables.isEmpty())
            return {};
        const std::string box = boxOf(sent.registerBlocks.last());
        EXPECT_EQ(firstCardOf(sent.startTables.last(), sent.endTables.last()), box)
            << "the position tables place a card of another size than the register block's";
        return box;
    }

    TemporaryHome home;
    TemporaryRuntimeDir runtime;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<DesktopUser> user;
    std::unique_ptr<VethTestbed> bed;
    std::unique_ptr<PacketSocket> socket;
    std::unique_ptr<RawEtherCardSimulator> card;
    QProcess configurator;
    QRect panel;
};

// A first start: the panel opened and read back, then "All Parameters": the card
// gets the box it reported, and position tables of a card of that box.
TEST_F(RawLoadSizeRoadSystemTest, AllParametersAfterAReadBackSendTheBoxTheCardReported)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openParameterPanel());
    const int blocksBefore = card->blocksOf(RawEtherCardSimulator::kRegisterBlock).size();
    ASSERT_NO_FATAL_FAILURE(readBack());
    EXPECT_EQ(card->blocksOf(RawEtherCardSimulator::kRegisterBlock).size(), blocksBefore) << "a read-back sets nothing";

    const SentParameters sent = sendAllParameters();
    EXPECT_EQ(expectOneAgreeingSend(sent), text(kCardsBox));
    EXPECT_EQ(configurator.state(), QProcess::Running);
}

// A first start whose first "All Parameters" comes before any read-back: the block
// and the tables agree. The card set up with 128 x 64 since, as another program
// did, and read back: the next "All Parameters" sends that box, tables alike.
TEST_F(RawLoadSizeRoadSystemTest, AllParametersAfterAReadBackThatFollowsAFirstSendSendTheBoxTheCardReported)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openParameterPanel());
    EXPECT_FALSE(expectOneAgreeingSend(sendAllParameters()).empty());

    card->hold(RawEtherCardSimulator::kRegisterBlock, registerBlockOf(kCardsBox));
    ASSERT_NO_FATAL_FAILURE(readBack());
    const SentParameters sent = sendAllParameters();
    EXPECT_EQ(expectOneAgreeingSend(sent), text(kCardsBox));
    EXPECT_EQ(configurator.state(), QProcess::Running);
}

} // namespace
