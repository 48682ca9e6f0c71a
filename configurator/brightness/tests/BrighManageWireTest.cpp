#include "BrighManage.h"

#include "BrighManageSteps.h"
#include "CentralHub.h"
#include "FrameLog.h"
#include "HubOnVethFixture.h"
#include "LedScreenBase.h"
#include "ManualSingleShotTimer.h"
#include "MessageLog.h"
#include "NetnsScope.h"
#include "RecvCardCommands.h"
#include "SendCardInfo.h"
#include "SilentWaits.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace brighmanage_test;

const int kWireDeadlineMs = hangDeadlineMs();
using RecvCardCommands::kBrightness;
using RecvCardCommands::kScreenPower;

// The payloads of the frames with this command that a box took over TCP.
QList<QByteArray> payloadsAt(const SimulatedPlayerBox& box, uchar command)
{
    return payloadsWith(box.tcpFrames, command);
}

QList<QByteArray> payloads(std::initializer_list<QByteArray> list)
{
    return QList<QByteArray>(list);
}

const QByteArray kOn("\x00\x00", 2);
const QByteArray kOff("\x00\x01", 2);

// The brightness window on the hub's socket transport in one namespace, player
// boxes in another. The boxes come up after the window's own search, and the
// list it loads is filled the way that search fills it.
class BrighManageOnTheWire : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QHostAddress& address : {second, third})
            ASSERT_TRUE(bed->addPeerAddress(address));
    }

    void TearDown() override
    {
        window.reset();
        HubOnVethFixture::TearDown();
        boxes.clear();
    }

    // A window in this mode over `count` boxes, all listed and checked.
    void open(WorkingMode mode, int count, const std::function<void()>& beforeTheList = {})
    {
        ASSERT_NO_FATAL_FAILURE(startHub(mode));
        window = std::make_unique<BrighManage>(timer, messages);
        if (beforeTheList)
            beforeTheList();
        const QHostAddress addresses[] = {bed->peerAddress(), second, third};
        auto* list = new QList<SendCardInfo*>;
        for (int i = 0; i < count; ++i) {
            SimulatedPlayerBox::Identity identity;
            identity.address = addresses[i];
            identity.identifier = "BOX-000" + QByteArray::number(i + 1);
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            boxes.push_back(std::make_unique<SimulatedPlayerBox>(identity));
            ASSERT_TRUE(boxes.back()->isListening());
            auto* card = new SendCardInfo;
            const quint32 ip = addresses[i].toIPv4Address();
            const uint8_t bytes[4] = {uint8_t(ip >> 24), uint8_t(ip >> 16), uint8_t(ip >> 8), uint8_t(ip)};
            std::copy(bytes, bytes + 4, card->playerBox.Pip_addr);
            list->append(card);
        }
        CentralHub::instance()->getLedScreenBase()->setSendCardList(list, false);
        timer.advance(kLoadMs);
    }

    // A real step waits 3 s; here the next one comes once the transport is
    // connected to its box and no frame of it waits for an answer.
    void step()
    {
        SocketLink* link = CentralHub::instance()->getSocketLink();
        ASSERT_TRUE(QTest::qWaitFor(
            [link] {
                return link->getTcpCnectStatus() == QAbstractSocket::ConnectedState &&
                       link->getPlayerBoxSendState() != 1;
            },
            kWireDeadlineMs));
        timer.advance(kStepMs);
    }

    // Each step, after beforeEachStep when given.
    void runToTheEnd(const std::function<void()>& beforeEachStep = {})
    {
        for (int steps = 0; timer.pending() > 0 && steps < 20 && !HasFatalFailure(); ++steps) {
            if (beforeEachStep)
                beforeEachStep();
            step();
        }
        EXPECT_EQ(timer.pending(), 0);
    }

    void waitFor(const SimulatedPlayerBox& box, uchar command, int count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return payloadsAt(box, command).size() >= count; }, kWireDeadlineMs));
    }

    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < window->form().tableWidget->rowCount(); ++row)
            texts << window->form().tableWidget->item(row, column)->text();
        return texts;
    }

    const QHostAddress second{QStringLiteral("192.0.2.3")};
    const QHostAddress third{QStringLiteral("192.0.2.4")};
    ManualSingleShotTimer timer;
    std::unique_ptr<BrighManage> window;
    std::vector<std::unique_ptr<SimulatedPlayerBox>> boxes;
};

TEST_F(BrighManageOnTheWire, OpenSwitchesOnTheFirstBoxAtThreeSecondsAndTheThirdAtNine)
{
    open(WorkingPlayerBoxW1, 3);
    window->form().tableWidget->item(1, ColumnCheck)->setCheckState(Qt::Unchecked);

    window->btnOpenClicked(); // 0 s: the transport moves to box 1
    step();                   // 3 s: box 1 is switched on
    waitFor(*boxes[0], kScreenPower, 1);
    EXPECT_EQ(payloadsAt(*boxes[0], kScreenPower), payloads({kOn}));
    step(); // 6 s: on to box 3, nothing sent yet
    EXPECT_EQ(window->currentRow(), 2);
    EXPECT_TRUE(payloadsAt(*boxes[2], kScreenPower).isEmpty());
    step(); // 9 s: box 3 is switched on
    waitFor(*boxes[2], kScreenPower, 1);
    EXPECT_EQ(payloadsAt(*boxes[2], kScreenPower), payloads({kOn}));
    step(); // 12 s: the end
    EXPECT_EQ(timer.pending(), 0);
    EXPECT_EQ(window->currentRow(), 0);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "On"}));
    EXPECT_TRUE(payloadsAt(*boxes[1], kScreenPower).isEmpty()) << "the unchecked box";
    EXPECT_EQ(payloadsAt(*boxes[0], kScreenPower).size(), 1);
}

// What each box took, action by action, once the walk is over.
TEST_F(BrighManageOnTheWire, EachActionReachesEveryCheckedBoxWithItsOwnFrame)
{
    const struct {
        const char* name;
        WorkingMode mode;
        int boxes;
        bool beforeTheList; // the player's command on a fresh hidden window
        std::function<void(BrighManage&)> act;
        uchar command;
        QList<QByteArray> eachBoxTakes;
        int column;
        const char* eachRowShows;
    } cases[] = {
        {"ShutDown over two boxes", WorkingPlayerBoxW1, 2, false, [](BrighManage& w) { w.btnShutDownClicked(); },
         kScreenPower, payloads({kOff}), ColumnState, "Off"},
        {"brightness 200", WorkingPlayerBoxW1, 3, false, [](BrighManage& w) { w.ScrollRelease(200); }, kBrightness,
         payloads({QByteArray("\x00\xC8", 2)}), ColumnBrightness, "78%"},
        {"the player's Open before the list", WorkingPlayerBoxW1, 3, true,
         [](BrighManage& w) {
             w.hide();
             w.btnOpenClicked();
         },
         kScreenPower, payloads({kOn}), ColumnState, "On"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.beforeTheList) {
            open(c.mode, c.boxes, [&] { c.act(*window); });
        } else {
            open(c.mode, c.boxes);
            c.act(*window);
        }
        runToTheEnd();
        for (const auto& box : boxes) {
            if (!c.eachBoxTakes.isEmpty())
                waitFor(*box, c.command, c.eachBoxTakes.size());
            EXPECT_EQ(payloadsAt(*box, c.command), c.eachBoxTakes);
            EXPECT_TRUE(payloadsAt(*box, kScreenPower == c.command ? kBrightness : kScreenPower).isEmpty());
        }
        QStringList eachRow;
        for (int row = 0; row < c.boxes; ++row)
            eachRow << QString::fromLatin1(c.eachRowShows);
        EXPECT_EQ(column(c.column), eachRow);
        EXPECT_TRUE(messages.shown.isEmpty());
        window.reset();
        CentralHub::destroyInstance();
        boxes.clear();
    }
}

// In mode 2 the boxes' power is not switched: On and Off reach no box and change no
// row, and each is said once, not once a box. A brightness after them, which every
// box takes, marks the end of what they could have put on the wire.
TEST_F(BrighManageOnTheWire, InModeTwoOnAndOffReachNoBoxChangeNoRowAndAreSaidOnceEach)
{
    open(WorkingPlayerBox, 3);
    const QStringList states = column(ColumnState);
    window->btnOpenClicked();
    window->btnShutDownClicked();
    EXPECT_EQ(timer.pending(), 0) << "no walk over the boxes";
    EXPECT_EQ(column(ColumnState), states);
    ASSERT_EQ(messages.shown.size(), 2);
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.text, "The player boxes' power is not switched in this working mode.");

    window->ScrollRelease(150);
    runToTheEnd();
    for (const auto& box : boxes) {
        waitFor(*box, kBrightness, 1);
        EXPECT_TRUE(payloadsAt(*box, kScreenPower).isEmpty());
    }
    EXPECT_EQ(column(ColumnState), states);
}

// In mode 2 each ticked box gets the brightness once over its own link, and an
// unticked box nothing, although several boxes were found; the player's command
// (every row ticked) reaches each box once the same way. In mode 13 the W1
// receiving-card flow points the shared link at the boxes it asks whenever its
// timers say: here it has moved the link to another box before each step of the
// walk, and each send still reaches its own row's box alone.
TEST_F(BrighManageOnTheWire, EachTickedBoxGetsTheBrightnessOnceAndAnUntickedOneNothing)
{
    const struct {
        const char* name;
        WorkingMode mode;
        int unticked; // -1: the player's command
    } cases[] = {
        {"mode 2, the operator's release, the second box unticked", WorkingPlayerBox, 1},
        {"mode 2, the player's command", WorkingPlayerBox, -1},
        {"mode 13, the operator's release, the first box unticked", WorkingPlayerBoxW1, 0},
        {"mode 13, the player's command", WorkingPlayerBoxW1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto release = [&] { window->ScrollRelease(150); };
        if (c.unticked < 0) {
            open(c.mode, 3, [&] {
                window->hide();
                window->markUnattended();
                release();
            });
        } else {
            open(c.mode, 3);
            window->form().tableWidget->item(c.unticked, ColumnCheck)->setCheckState(Qt::Unchecked);
            release();
        }
        const QHostAddress addresses[] = {bed->peerAddress(), second, third};
        SocketLink* link = CentralHub::instance()->getSocketLink();
        runToTheEnd([&] {
            if (c.mode == WorkingPlayerBoxW1)
                link->setCurrectIpAddr(addresses[(window->currentRow() + 1) % 3].toString());
        });
        const QList<QByteArray> once = payloads({QByteArray("\x00\x96", 2)});
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const bool ticked = i != c.unticked;
            if (ticked)
                waitFor(*boxes[i], kBrightness, 1);
            EXPECT_EQ(payloadsAt(*boxes[i], kBrightness), ticked ? once : payloads({}));
            EXPECT_EQ(column(ColumnBrightness).at(i), ticked ? "58%" : "0%") << "what the box got, or reported";
        }
        EXPECT_TRUE(messages.shown.isEmpty());
        window.reset();
        CentralHub::destroyInstance();
        boxes.clear();
    }
}

// The player's brightness command in mode 2 walks the boxes through a hidden
// window: a box that does not answer is passed over, and the link logs it once;
// no step of the walk, timed or not, opens a box or a modal wait. The operator's
// own release in the window is told of the box in a message. Either way the silent
// box's row goes back to what it showed before.
TEST_F(BrighManageOnTheWire, APlayersCommandToASilentBoxOpensNoBoxAndIsLoggedOnce)
{
    const struct {
        const char* name;
        bool playersCommand;
    } cases[] = {{"the player's command", true}, {"the operator's release", false}};
    // Each wait for a box's answer lasts until the test runs it out.
    QSettings().setValue(QStringLiteral("playerBoxLink/replyMs"), waitsRunOutByTheTest({}).replyMs);
    const auto forget = qScopeGuard([] { QSettings().remove(QStringLiteral("playerBoxLink/replyMs")); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog log;
        const auto release = [&] { window->ScrollRelease(150); };
        if (c.playersCommand) {
            open(WorkingPlayerBox, 3, [&] {
                window->hide();
                window->markUnattended();
                release();
            });
        } else {
            open(WorkingPlayerBox, 3);
            release();
        }
        boxes[1]->setFault(SimulatedPlayerBox::Fault::Drop);
        SocketLink* link = CentralHub::instance()->getSocketLink();
        int handled = 0;
        bool modal = false;
        for (int steps = 0; timer.pending() > 0 && steps < 20 && !HasFatalFailure(); ++steps) {
            runOutSilentWaits(
                link->networkOpt()->supervisor(), [&] { return boxes[1]->tcpFrames; }, handled,
                [&] { return link->getPlayerBoxSendState() != 1; });
            modal = modal || QApplication::activeModalWidget();
            step();
        }
        EXPECT_EQ(timer.pending(), 0);
        for (int i : {0, 2})
            waitFor(*boxes[i], kBrightness, 1);
        const QList<QByteArray> once = payloads({QByteArray("\x00\x96", 2)});
        EXPECT_EQ(payloadsAt(*boxes[0], kBrightness), once);
        EXPECT_EQ(payloadsAt(*boxes[2], kBrightness), once);
        EXPECT_EQ(payloadsAt(*boxes[1], kBrightness).size(), ReplySupervisor::kMaxResends + 1);
        // The link names the box once the run it was passed over in has ended; what
        // it tells the operator then reaches him through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.mentions("no answer from the player box"); }, kWireDeadlineMs));
        QCoreApplication::processEvents();
        EXPECT_EQ(log.lines().filter("no answer from the player box").filter(second.toString()).size(), 1)
            << log.lines().join("\n").toStdString();
        EXPECT_EQ(column(ColumnBrightness), QStringList({"58%", "0%", "58%"}))
            << "each row shows what its box got: the silent box's what it reported";
        if (c.playersCommand) {
            EXPECT_FALSE(modal) << "not even the progress of the walk";
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown.first().text,
                      QStringLiteral("The player box %1 did not answer!").arg(second.toString()));
        }
        window.reset();
        CentralHub::destroyInstance();
        boxes.clear();
        messages.shown.clear();
    }
}

} // namespace
