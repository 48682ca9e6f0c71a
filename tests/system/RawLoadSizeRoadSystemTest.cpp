// The load size the receiving cards are sent on raw Ethernet, with the built
// configurator as a user works it under an X server of the test's own: its
// adapter is the local end of a veth pair, and a simulated receiving card at the
// far end answers the read-back with the register block it holds and keeps every
// command it takes, which the test decodes itself.
#include "ConfiguratorOnVethTest.h"
#include "ConfiguratorWindows.h"
#include "DesktopUser.h"
#include "NetnsScope.h"
#include "PacketSocket.h"
#include "RawEtherCardSimulator.h"
#include "RecvGPara.h"
#include "SavedSession.h"
#include "VethTestbed.h"
#include "WaitUntil.h"

#include <QProcess>
#include <QSize>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kLeftButton = 1;


// The controls by their captions as the first start shows them (in Chinese): the
// send dialog's "All Parameters" and its "Send", the last showing of the word there
// ("Send Card" is above it); the text of the box that tells a read-back's end.
const QString kAllParameters = QString::fromUtf8("全部参数");
const QString kSend = QString::fromUtf8("发送");
const QString kReadBackSuccess = QString::fromUtf8("回读成功！");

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

class RawLoadSizeRoadSystemTest : public ConfiguratorOnVethTest {
protected:
    void SetUp() override
    {
        ConfiguratorOnVethTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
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
        ConfiguratorOnVethTest::TearDown();
        card.reset();
    }

    // The configurator on its own in the local end's namespace, until its pictures reach the card.
    void startProgram()
    {
        ASSERT_NO_FATAL_FAILURE(startConfigurator());
        ASSERT_TRUE(waitUntil([this] { return card->rowFrames() > 0; }, kLongWaitMs)) << "no pictures on the wire";
    }

    // "Screen Config" in the main window, its "Screen Setting" and the access code.
    void openParameterPanel()
    {
        const QString failure = ConfiguratorWindows::openParameterPanel(*user);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const std::optional<QRect> shown = user->waitForWindow(ConfiguratorWindows::kPanelTitle);
        ASSERT_TRUE(shown) << "no parameter panel";
        panel = *shown;
    }

    // "ParaReadback", card 0 as the dialog lists it first, and the box that tells the end, answered.
    void readBack()
    {
        ASSERT_TRUE(user->clickTextUntil(panel, ConfiguratorWindows::kParaReadback,
                                         [this] {
                                             return user->shownWindow(ConfiguratorWindows::kReadbackTitle).has_value();
                                         }));
        // Enter presses the dialog's "Readback".
        ASSERT_TRUE(user->focusWindow(ConfiguratorWindows::kReadbackTitle));
        user->snapshot(QStringLiteral("raw-readback-dialog"));
        user->press(XK_Return);
        const std::optional<QRect> box = user->waitForWindow(ConfiguratorWindows::kBoxTitle);
        ASSERT_TRUE(box) << "the read-back's end is not told";
        EXPECT_TRUE(user->waitForText(*box, kReadBackSuccess));
        user->snapshot(QStringLiteral("raw-read-back"));
        const std::optional<QRect> ok = user->waitForText(*box, ConfiguratorWindows::kOk);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(user->clickUntil(ok->center(), kLeftButton,
                                     [this] { return !user->shownWindow(ConfiguratorWindows::kBoxTitle); }));
    }

    // "SendToHW" and "Send" with "All Parameters": what the card took of it, once
    // its last frame, the end table, has come.
    SentParameters sendAllParameters()
    {
        const int before = card->commands().size();
        const int endTablesBefore = card->blocksOf(kEndTable).size();
        if (!user->clickTextUntil(panel, ConfiguratorWindows::kSendToHW,
                                  [this] { return user->shownWindow(ConfiguratorWindows::kSendTitle).has_value(); })) {
            ADD_FAILURE() << "no send dialog";
            return {};
        }
        const std::optional<QRect> dialog = user->waitForWindow(ConfiguratorWindows::kSendTitle);
        if (!dialog || !user->waitForText(*dialog, kAllParameters)) {
            ADD_FAILURE() << "the send dialog does not offer all parameters";
            return {};
        }
        user->snapshot(QStringLiteral("raw-send-dialog"));
        const QVector<QRect> sends = user->shownTexts(*dialog, kSend);
        const auto closed = [this] { return !user->shownWindow(ConfiguratorWindows::kSendTitle); };
        if (sends.isEmpty() || !user->clickUntil(sends.last().center(), kLeftButton, closed)) {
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

    std::unique_ptr<PacketSocket> socket;
    std::unique_ptr<RawEtherCardSimulator> card;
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
