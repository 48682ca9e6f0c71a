#include "BrighManage.h"

#include "BlankingCount.h"
#include "BrighManageSteps.h"
#include "CentralHub.h"
#include "CmdPackage.h"
#include "FakeRawLink.h"
#include "FrameLog.h"
#include "HubSendingCardLine.h"
#include "LedScreenManager.h"
#include "NetworkOpt.h"
#include "RawEtherLink.h"
#include "RawEtherLinkOnVeth.h"
#include "RawTestSupport.h"
#include "RawVethLink.h"
#include "LedScreenBase.h"
#include "ManualSingleShotTimer.h"
#include "MediaCrate.h"
#include "MessageLog.h"
#include "RecordingDialogs.h"
#include "RecordingLink.h"
#include "RecvCardCommands.h"
#include "ScrollBarPart.h"
#include "SendCardInfo.h"
#include "SerialLink.h"
#include "SocketLink.h"
#include "TransmitterDeck.h"
#include "WiteProgress.h"
#include "WireCommands.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace brighmanage_test;

struct Box {
    const char* name;
    uint8_t address[4];
    int brightness;
    bool screenOn;
};

CommMode commOf(WorkingMode mode)
{
    switch (mode) {
    case WorkingRawEthernet:
        return CommRawEthernet;
    case WorkingSendingCard:
        return CommSerialDirect;
    default:
        return CommNetwork;
    }
}

// The hub in a player-box mode whose box list the test fills, as a search would.
// The boxes' manager sends into a recording link, so the walk itself is what is seen.
class BrighManageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(documents.isValid());
        CentralHub::setDocumentsFolder(documents.path());
    }

    void TearDown() override
    {
        window.reset();
        CentralHub::destroyInstance();
        CentralHub::setDocumentsFolder(QString());
    }

    void open(WorkingMode mode)
    {
        CentralHub::instance()->setWorkingMode(mode, commOf(mode));
        // The boxes' manager sends into a recording link: the transport whose state
        // the window reads stays idle unless a test makes it busy.
        if (commOf(mode) == CommNetwork)
            CentralHub::instance()->getMediaCrateManager()->setupCommunicationInterface(&boxLink);
        window = std::make_unique<BrighManage>(timer, messages);
    }

    // Boxes that answered the search made by the window; they show 300 ms on.
    void answer(const std::vector<Box>& boxes)
    {
        auto* list = new QList<SendCardInfo*>;
        for (const Box& box : boxes) {
            auto* card = new SendCardInfo;
            card->playerBox.PplayerName = QString::fromLatin1(box.name);
            std::copy(std::begin(box.address), std::end(box.address), card->playerBox.Pip_addr);
            card->playerBox.netFlag3 = box.brightness;
            card->playerBox.netFlag2 = box.screenOn ? 1 : 0;
            list->append(card);
        }
        CentralHub::instance()->getLedScreenBase()->setSendCardList(list, false);
    }

    // A window in this mode whose search found the three boxes.
    void listThreeBoxes(WorkingMode mode = WorkingPlayerBox)
    {
        open(mode);
        answer(threeBoxes);
        timer.advance(kLoadMs);
    }

    QTableWidget* table() const { return window->form().tableWidget; }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    void setChecked(int row, bool checked)
    {
        table()->item(row, ColumnCheck)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row)
            texts << cell(row, column);
        return texts;
    }

    QTemporaryDir documents;
    ManualSingleShotTimer timer;
    dialogs::RecordingDialogs messages;
    RecordingLink boxLink;
    std::unique_ptr<BrighManage> window;
    const std::vector<Box> threeBoxes{{"one", {198, 51, 100, 1}, 128, false},
                                      {"two", {198, 51, 100, 2}, 255, false},
                                      {"three", {198, 51, 100, 3}, 1, false}};
};

TEST_F(BrighManageTest, WithSendingCardsOnlyThePowerPartShowsAndNothingIsSearched)
{
    open(WorkingSendingCard);
    EXPECT_EQ(window->height(), 160);
    EXPECT_TRUE(window->form().widget->isHidden());
    EXPECT_EQ(timer.pending(), 0);
    window->btnOpenClicked();
    EXPECT_EQ(timer.pending(), 0) << "one call, nothing waited for";
    EXPECT_TRUE(messages.shown.isEmpty());
}

// With the raw-Ethernet manager each action is its one command to every card, at once.
TEST_F(BrighManageTest, WithTheRawEthernetManagerEachActionIsOneCommandToEveryCard)
{
    open(WorkingRawEthernet);
    FakeRawLink link;
    LedScreenManager* manager = CentralHub::instance()->getLedScreenManager();
    manager->setupCommunicationInterface(&link);

    window->btnOpenClicked();
    window->btnShutDownClicked();
    window->ScrollRelease(40);
    using Command = FakeRawLink::Command;
    ASSERT_EQ(link.commands.size(), 3u);
    EXPECT_EQ(link.commands[0], (Command{0x27, 255, 1, link.commands[0].length}));
    EXPECT_EQ(link.commands[1], (Command{0x27, 255, 2, link.commands[1].length}));
    EXPECT_EQ(link.commands[2].command, 0x20);
    EXPECT_EQ(manager->getBrightness(), 40);
    EXPECT_EQ(timer.pending(), 0);
    manager->setupCommunicationInterface(CentralHub::instance()->getRawEtherLink());
}

// The same on the wire: the transport at the local end of a veth pair, the peer reads.
TEST_F(BrighManageTest, WithTheRawEthernetManagerOpenReachesEveryCardOnTheWire)
{
    prepareRawTest();
    RawVethLink veth;
    if (!veth.unavailableReason().isEmpty())
        GTEST_SKIP() << veth.unavailableReason().toStdString();
    ASSERT_TRUE(veth.error().isEmpty()) << veth.error().toStdString();
    const std::unique_ptr<RawEtherLink> link = rawEtherLinkOn(veth);
    link->networkDevicesOpen(0);
    open(WorkingRawEthernet);
    LedScreenManager* manager = CentralHub::instance()->getLedScreenManager();
    manager->setupCommunicationInterface(link.get());

    window->btnOpenClicked();
    const std::vector<WireCommand> commands = commandsAtPeer(*link, veth.peer(), 1);
    manager->setupCommunicationInterface(CentralHub::instance()->getRawEtherLink());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].command, 0x27);
    EXPECT_EQ(commands[0].card, 0xFFFF) << "card 255, every card, as the frame writes it";
    EXPECT_EQ(commands[0].extra, 1u);
    link->setFindStop();
}

// The hub's serial link at one end of a pty pair, a simulated sending card at
// the other; what the card got is logged.
class BrighManageOnTheSerialLine : public BrighManageTest {
protected:
    static inline const int kDeadlineMs = hangDeadlineMs();

    void SetUp() override
    {
        const QString unavailable = line.unavailableReason();
        if (!unavailable.isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
        BrighManageTest::SetUp();
        ASSERT_TRUE(line.connectHub());
    }

    // The window in working mode 1, its sending card found.
    void openWithTheCardFound()
    {
        open(WorkingSendingCard);
        TransmitterDeck* deck = CentralHub::instance()->getTransmitterDeck();
        deck->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deck->getSendCardList() && deck->getSendCardList()->size() == 1; },
                                    kDeadlineMs));
    }

    QList<QByteArray> payloadsOf(uchar command) const { return line.payloadsOf(command); }

    // Ends the card firmware update and shuts the screens down: only that reaches the card.
    void endTheUpdateAndShutDown()
    {
        CentralHub::instance()->getSerialLink()->setFirmwareUpdateRuns(false);
        window->btnShutDownClicked();
        ASSERT_TRUE(waitForFrameWith(RecvCardCommands::kScreenPower));
        EXPECT_EQ(payloadsOf(RecvCardCommands::kScreenPower), QList<QByteArray>{QByteArray("\x00\x02", 2)})
            << "only what was given after the update reached the card";
        EXPECT_TRUE(payloadsOf(RecvCardCommands::kBrightness).isEmpty());
    }

    bool waitForFrameWith(uchar command) const
    {
        return QTest::qWaitFor([&] { return !payloadsOf(command).isEmpty(); }, kDeadlineMs);
    }

    HubSendingCardLine line;
};

// Each action is one screen-power frame for screen 0; a brightness sent after it
// marks the end of what the action put on the line.
TEST_F(BrighManageOnTheSerialLine, OpenAndShutDownEachSendOneScreenPowerFrameToTheSendingCards)
{
    using RecvCardCommands::kBrightness;
    using RecvCardCommands::kScreenPower;
    ASSERT_NO_FATAL_FAILURE(openWithTheCardFound());

    const struct {
        const char* name;
        void (BrighManage::*click)();
        QByteArray payload;
    } cases[] = {{"open", &BrighManage::btnOpenClicked, QByteArray("\x00\x01", 2)},
                 {"shut down", &BrighManage::btnShutDownClicked, QByteArray("\x00\x02", 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line.got.frames.clear();
        (window.get()->*c.click)();
        ASSERT_TRUE(waitForFrameWith(kScreenPower));
        window->ScrollRelease(40);
        ASSERT_TRUE(waitForFrameWith(kBrightness));
        EXPECT_EQ(payloadsOf(kScreenPower), QList<QByteArray>{c.payload});
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

TEST_F(BrighManageTest, TheListShowsEachBoxWithItsBrightnessInPercentAndItsState)
{
    open(WorkingPlayerBoxW1);
    EXPECT_EQ(window->height(), 330);
    EXPECT_FALSE(window->form().widget->isHidden());
    answer({{"one", {198, 51, 100, 1}, 128, true}, {"two", {192, 168, 1, 20}, 255, false}, {"three", {198, 51, 100, 3}, 1, true}});
    timer.advance(kLoadMs);

    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(column(1), QStringList({"one", "two", "three"}));
    EXPECT_EQ(column(3), QStringList({"198.51.100.1", "192.168.1.20", "198.51.100.3"}));
    EXPECT_EQ(column(ColumnBrightness), QStringList({"50%", "100%", "0%"}));
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "On"}));
    EXPECT_EQ(window->form().scrBrigh->value(), 128) << "the first box's brightness";

    table()->selectRow(1);
    EXPECT_EQ(window->form().scrBrigh->value(), 255);
    EXPECT_EQ(timer.pending(), 0) << "a selection sends nothing";
}

TEST_F(BrighManageTest, OpenWalksTheCheckedBoxesOneStepEveryThreeSeconds)
{
    listThreeBoxes(WorkingPlayerBoxW1);
    setChecked(1, false);

    window->btnOpenClicked();
    EXPECT_EQ(window->currentRow(), 0);
    EXPECT_FALSE(window->form().btnShutDown->isEnabled()) << "one action at a time";
    EXPECT_FALSE(window->form().btnRefresh->isEnabled()) << "the rows stay while the walk runs";
    timer.advance(kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "Off"}));
    timer.advance(kStepMs);
    EXPECT_EQ(window->currentRow(), 2) << "the unchecked box is passed over";
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "Off"}));
    timer.advance(kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "On"}));
    EXPECT_EQ(window->currentRow(), 2);
    timer.advance(kStepMs);
    EXPECT_EQ(window->currentRow(), 0);
    EXPECT_TRUE(window->form().btnShutDown->isEnabled());
    EXPECT_EQ(timer.pending(), 0);
}

TEST_F(BrighManageTest, ShutDownSwitchesOffOnlyTheCheckedBoxes)
{
    open(WorkingPlayerBoxW1);
    answer({{"one", {198, 51, 100, 1}, 128, true}, {"two", {198, 51, 100, 2}, 255, true}, {"three", {198, 51, 100, 3}, 1, true}});
    timer.advance(kLoadMs);
    setChecked(1, false);

    window->btnShutDownClicked();
    timer.advance(4 * kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"Off", "On", "Off"}));
    EXPECT_EQ(window->currentRow(), 0);
    EXPECT_TRUE(window->form().btnRefresh->isEnabled());
}

TEST_F(BrighManageTest, ASecondActionWhileOneRunsIsIgnored)
{
    listThreeBoxes(WorkingPlayerBoxW1);
    window->btnOpenClicked();
    window->btnShutDownClicked();
    timer.advance(6 * kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "On", "On"}));
}

TEST_F(BrighManageTest, ReleasingTheScrollBarWritesTheNewBrightnessIntoEachCheckedRow)
{
    listThreeBoxes();
    setChecked(0, false);

    window->ScrollRelease(200);
    timer.advance(4 * kStepMs);
    EXPECT_EQ(column(ColumnBrightness), QStringList({"50%", "78%", "78%"}));
    EXPECT_EQ(window->currentRow(), 0);
}

// A brightness entry ignored while another runs must not change what the running one sends.
TEST_F(BrighManageTest, TheRunningBrightnessActionKeepsItsOwnValue)
{
    listThreeBoxes();
    window->ScrollRelease(200);
    timer.advance(kStepMs);
    window->ScrollRelease(40);
    timer.advance(5 * kStepMs);
    EXPECT_EQ(column(ColumnBrightness), QStringList({"78%", "78%", "78%"}));
    EXPECT_EQ(window->currentRow(), 0);
}

// The operator is told in a box; the player's command, with nobody waiting on it
// here, is logged.
TEST_F(BrighManageTest, AnActionWithNoBoxToServeSaysWhyAndStartsNothing)
{
    const struct {
        const char* name;
        bool listed;
        bool playersCommand;
        const char* text;
    } cases[] = {{"boxes, none checked", true, false, "Please select PlayerBox!"},
                 {"no box", false, false, "The list is empty!"},
                 {"no box for the player's command", false, true, "The list is empty!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(WorkingPlayerBoxW1);
        if (c.playersCommand)
            window->markUnattended();
        answer(c.listed ? threeBoxes : std::vector<Box>{});
        timer.advance(kLoadMs);
        window->btnClearClicked();
        messages.shown.clear();

        MessageLog log;
        window->btnShutDownClicked();
        if (c.playersCommand) {
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_EQ(log.lines().filter(c.text).size(), 1);
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].title, "Zerur");
            EXPECT_EQ(messages.shown[0].text, c.text);
        }
        EXPECT_EQ(timer.pending(), 0);
        EXPECT_TRUE(window->form().btnOpen->isEnabled());
    }
}

// In mode 2 the boxes' power is not switched: On and Off send nothing, start no
// walk and change no row, and each says so once, not once a box. The operator is
// told in a box; the player's command, on a fresh window of its own before its
// list, is logged.
TEST_F(BrighManageTest, InModeTwoOnAndOffSendNothingChangeNoRowAndSaySoOnce)
{
    const QString why = "The player boxes' power is not switched in this working mode.";
    const struct {
        const char* name;
        void (BrighManage::*click)();
    } actions[] = {{"On", &BrighManage::btnOpenClicked}, {"Off", &BrighManage::btnShutDownClicked}};
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        open(WorkingPlayerBox);
        answer({{"one", {198, 51, 100, 1}, 128, true}, {"two", {198, 51, 100, 2}, 255, false}});
        timer.advance(kLoadMs);
        boxLink.frames.clear();
        messages.shown.clear();
        MessageLog log;
        (window.get()->*action.click)();
        timer.advance(6 * kStepMs);
        EXPECT_EQ(column(ColumnState), QStringList({"On", "Off"})) << "what the boxes reported";
        EXPECT_TRUE(boxLink.frames.isEmpty());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].title, "Zerur");
        EXPECT_EQ(messages.shown[0].text, why);
        EXPECT_TRUE(window->form().btnOpen->isEnabled()) << "no walk runs";

        // The player's command, on a hidden window made for it.
        window.reset();
        CentralHub::destroyInstance();
        messages.shown.clear();
        open(WorkingPlayerBox);
        window->hide();
        window->markUnattended();
        (window.get()->*action.click)();
        answer(threeBoxes);
        timer.advance(kLoadMs + 6 * kStepMs);
        EXPECT_EQ(column(ColumnState), QStringList({"Off", "Off", "Off"}));
        EXPECT_TRUE(payloadsWith(boxLink.frames, RecvCardCommands::kScreenPower).isEmpty());
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(log.lines().filter("power is not switched in working mode 2").size(), 1)
            << log.lines().join("\n").toStdString();
        window.reset();
        CentralHub::destroyInstance();
    }
}

TEST_F(BrighManageTest, ThePlayersCommandOnAFreshWindowWaitsForTheListAndServesEveryBox)
{
    open(WorkingPlayerBoxW1);
    window->hide();
    window->btnOpenClicked();
    EXPECT_TRUE(messages.shown.isEmpty()) << "no list yet, so no complaint either";
    answer(threeBoxes);
    timer.advance(kLoadMs + 6 * kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "On", "On"}));
    EXPECT_EQ(timer.pending(), 0);
}

TEST_F(BrighManageTest, CheckAllInvertAndClearSetTheFirstColumn)
{
    listThreeBoxes();
    const auto checks = [this] {
        QVector<bool> states;
        for (int row = 0; row < table()->rowCount(); ++row)
            states << (table()->item(row, ColumnCheck)->checkState() == Qt::Checked);
        return states;
    };
    EXPECT_EQ(checks(), QVector<bool>({true, true, true})) << "rows are checked when made";
    setChecked(1, false);
    window->btnInvertClicked();
    EXPECT_EQ(checks(), QVector<bool>({false, true, false}));
    window->btnSelectAllClicked();
    EXPECT_EQ(checks(), QVector<bool>({true, true, true}));
    window->btnClearClicked();
    EXPECT_EQ(checks(), QVector<bool>({false, false, false}));
}


// Released without a value, the action takes the scroll bar's value at each send.
TEST_F(BrighManageTest, AReleasedScrollBarIsReadAtEachSend)
{
    listThreeBoxes();
    setChecked(2, false);
    QScrollBar* bar = window->form().scrBrigh;
    ASSERT_EQ(bar->value(), 128) << "the first box's";

    window->ScrollRelease();
    timer.advance(kStepMs);
    EXPECT_EQ(cell(0, ColumnBrightness), "50%");
    bar->setValue(51);
    timer.advance(2 * kStepMs);
    EXPECT_EQ(column(ColumnBrightness), QStringList({"50%", "20%", "0%"}));
}

// Refresh searches again behind the wait indicator and lists what answered 2 s on.
TEST_F(BrighManageTest, RefreshListsTheBoxesAnsweringTheNewSearch)
{
    listThreeBoxes();

    window->form().btnRefresh->click();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(WiteProgress::instance()->dialog()->isVisible());
    answer({threeBoxes[2]});
    timer.advance(1999);
    EXPECT_EQ(table()->rowCount(), 0);
    timer.advance(1);
    EXPECT_EQ(column(1), QStringList({"three"}));
    EXPECT_FALSE(WiteProgress::instance()->dialog()->isVisible());
}


// Refresh while the window's own search runs: only the new search lists the boxes,
// once, so that what is ticked and shown after the list came stays.
TEST_F(BrighManageTest, ARefreshDuringTheFirstSearchListsTheBoxesOnceWhenItEnds)
{
    open(WorkingPlayerBox);
    window->form().btnRefresh->click();
    answer(threeBoxes);
    timer.advance(kLoadMs);
    EXPECT_EQ(table()->rowCount(), 0) << "listed before the new search ends";
    EXPECT_TRUE(WiteProgress::instance()->dialog()->isVisible());
    timer.advance(2000 - kLoadMs);
    ASSERT_EQ(column(1), QStringList({"one", "two", "three"}));
    EXPECT_FALSE(WiteProgress::instance()->dialog()->isVisible());
    setChecked(1, false);
    timer.advance(60000);
    EXPECT_EQ(table()->item(1, ColumnCheck)->checkState(), Qt::Unchecked) << "listed again";
}

// A box that answered the last search but not this one gets nothing from the
// window: the log names it, with a player's command as with the operator's.
TEST_F(BrighManageTest, ABoxTheNewSearchNoLongerFindsIsNamed)
{
    listThreeBoxes();
    MessageLog log;
    window->form().btnRefresh->click();
    answer({threeBoxes[0], threeBoxes[2]});
    timer.advance(2000);
    ASSERT_EQ(column(1), QStringList({"one", "three"}));
    const QStringList named = log.lines().filter("no answer to the search from the player box");
    ASSERT_EQ(named.size(), 1);
    EXPECT_TRUE(named[0].contains("198.51.100.2")) << named[0].toStdString();
    EXPECT_FALSE(named[0].contains("198.51.100.1")) << named[0].toStdString();
    EXPECT_FALSE(named[0].contains("198.51.100.3")) << named[0].toStdString();
}

// A frame still out for its answer holds the send on the same box, 3 s at a time,
// and the walk goes on once the transport is done with it.
TEST_F(BrighManageTest, ABusyTransportHoldsTheSendOnTheSameBox)
{
    listThreeBoxes(WorkingPlayerBoxW1);
    NetworkOpt* transport = CentralHub::instance()->getSocketLink()->networkOpt();
    CmdPackage frame;
    const uchar payload[2] = {0, 0};
    ASSERT_GT(frame.build(0x96, payload, 2, 0xFF, 0xFF), 0);
    ASSERT_EQ(transport->appendToBatch(frame.data(), frame.length()), 0);
    transport->slotSendPackage(0, 0);
    ASSERT_EQ(CentralHub::instance()->getSocketLink()->getPlayerBoxSendState(), 1);

    window->btnOpenClicked();
    timer.advance(2 * kStepMs);
    EXPECT_EQ(column(ColumnState), QStringList({"Off", "Off", "Off"})) << "held at 3 s and 6 s";
    timer.advance(1000);
    transport->slotSendPackage(frame.length(), 0); // the batch ends: idle again at 7 s
    timer.advance(kStepMs - 1000);
    EXPECT_EQ(column(ColumnState), QStringList({"On", "Off", "Off"}));
    EXPECT_EQ(window->currentRow(), 0) << "the same box, not the next";
    timer.advance(kStepMs);
    EXPECT_EQ(window->currentRow(), 1);
}


// The gestures that move the brightness bar, as a user makes them.
struct Gesture {
    const char* name;
    std::function<void(QScrollBar*)> make;
};

void clickBesideTheHandle(QScrollBar* bar)
{
    const QPoint page = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
    QTest::mousePress(bar, Qt::LeftButton, {}, page);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, page);
}

void pressAnArrowKey(QScrollBar* bar)
{
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
}

void dragTheHandle(QScrollBar* bar)
{
    const QPoint handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    for (const int part : {8, 4}) {
        // With the button held, as QTest's own moves are not.
        QMouseEvent move(QEvent::MouseMove, handle + QPoint(bar->width() / part, 0), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(bar->width() / 4, 0));
}

// The right button opens the bar's menu, which takes the release: the key after it still counts.
void pressAnArrowKeyAfterTheMenu(QScrollBar* bar)
{
    QTest::mousePress(bar, Qt::RightButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSlider));
    pressAnArrowKey(bar);
}

const Gesture kGestures[] = {{"a click beside the handle", clickBesideTheHandle},
                             {"an arrow key", pressAnArrowKey},
                             {"a drag", dragTheHandle},
                             {"an arrow key after the bar's menu", pressAnArrowKeyAfterTheMenu}};

// Makes the gesture on the shown window's bar and lets the bar settle; the value it shows then.
int settleAfter(const Gesture& gesture, BrighManage& window)
{
    window.show();
    QScrollBar* bar = window.form().scrBrigh;
    const int before = bar->value();
    gesture.make(bar);
    QCoreApplication::processEvents();
    EXPECT_NE(bar->value(), before) << "the bar did not move";
    return bar->value();
}

QByteArray brightnessPayload(int value)
{
    return QByteArray("\x00", 1) + char(value);
}

// Each gesture on the bar sends, once, the value the bar settles at: the walk goes
// over the ticked boxes, one brightness frame each, and their rows show it.
TEST_F(BrighManageTest, EachGestureOnTheBarSendsOnceWhatItSettlesAt)
{
    for (const WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(std::string(gesture.name) + " in mode " + std::to_string(mode));
            open(mode);
            answer(threeBoxes);
            timer.advance(kLoadMs);
            setChecked(1, false);
            boxLink.frames.clear();

            const int shown = settleAfter(gesture, *window);
            EXPECT_TRUE(payloadsWith(boxLink.frames, RecvCardCommands::kBrightness).isEmpty())
                << "nothing before the walk's first step";
            EXPECT_FALSE(window->form().tableWidget->isEnabled()) << "the ticks stay as the walk took them";
            timer.advance(4 * kStepMs);
            EXPECT_EQ(timer.pending(), 0);
            EXPECT_TRUE(window->form().tableWidget->isEnabled());
            EXPECT_EQ(payloadsWith(boxLink.frames, RecvCardCommands::kBrightness),
                      QList<QByteArray>({brightnessPayload(shown), brightnessPayload(shown)}));
            const QString percent = QStringLiteral("%1%").arg(shown * 100 / 255);
            EXPECT_EQ(column(ColumnBrightness), QStringList({percent, "100%", percent}));
            window.reset();
            CentralHub::destroyInstance();
        }
    }
}

// A gesture with no box to serve sends nothing: the bar goes back to what the boxes have.
TEST_F(BrighManageTest, ABarMovedWithNoBoxTickedSaysWhyAndGoesBack)
{
    open(WorkingPlayerBox);
    answer(threeBoxes);
    timer.advance(kLoadMs);
    window->btnClearClicked();
    messages.shown.clear();
    boxLink.frames.clear();

    window->show();
    QScrollBar* bar = window->form().scrBrigh;
    const int before = bar->value();
    clickBesideTheHandle(bar);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Please select PlayerBox!");
    EXPECT_EQ(bar->value(), before);
    timer.advance(4 * kStepMs);
    EXPECT_TRUE(boxLink.frames.isEmpty());
}

// The boxes take no brightness below their lowest: a bar let go below it sends
// that lowest, and the bar and the rows show it.
TEST_F(BrighManageTest, ABrightnessBelowTheLowestSendsAndShowsTheLowest)
{
    open(WorkingPlayerBox);
    answer(threeBoxes);
    timer.advance(kLoadMs);
    boxLink.frames.clear();

    window->ScrollRelease(BlankingCount::kMinBrightness - 6);
    timer.advance(6 * kStepMs);
    EXPECT_EQ(window->form().scrBrigh->value(), BlankingCount::kMinBrightness);
    const QString lowest = QStringLiteral("%1%").arg(BlankingCount::kMinBrightness * 100 / 255);
    EXPECT_EQ(column(ColumnBrightness), QStringList({lowest, lowest, lowest}));
    EXPECT_EQ(payloadsWith(boxLink.frames, RecvCardCommands::kBrightness),
              QVector<QByteArray>(3, brightnessPayload(BlankingCount::kMinBrightness)).toList());
}

// With sending cards, each gesture is one brightness frame of the value the bar shows.
TEST_F(BrighManageOnTheSerialLine, EachGestureOnTheBarSendsOneBrightnessFrame)
{
    ASSERT_NO_FATAL_FAILURE(openWithTheCardFound());
    for (const Gesture& gesture : kGestures) {
        SCOPED_TRACE(gesture.name);
        line.got.frames.clear();
        {
            // Mid-range, away from the cards' lowest brightness.
            const QSignalBlocker quiet(window->form().scrBrigh);
            window->form().scrBrigh->setValue(128);
        }
        const int shown = settleAfter(gesture, *window);
        ASSERT_TRUE(waitForFrameWith(RecvCardCommands::kBrightness));
        // A power frame after it marks the end of what the gesture put on the line.
        window->btnOpenClicked();
        ASSERT_TRUE(waitForFrameWith(RecvCardCommands::kScreenPower));
        EXPECT_EQ(payloadsOf(RecvCardCommands::kBrightness), QList<QByteArray>{brightnessPayload(shown)});
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

// While a card firmware update runs on the line, each gesture on the bar and each
// power button is refused and said, once each; nothing reaches the card and the
// bar goes back to the brightness the card has. Once the update is over they send.
TEST_F(BrighManageOnTheSerialLine, WhileAFirmwareUpdateRunsNothingIsSentAndTheBarShowsWhatTheCardHas)
{
    ASSERT_NO_FATAL_FAILURE(openWithTheCardFound());
    {
        const QSignalBlocker quiet(window->form().scrBrigh);
        window->form().scrBrigh->setValue(128);
    }
    SerialLink* link = CentralHub::instance()->getSerialLink();
    link->setFirmwareUpdateRuns(true);
    line.got.frames.clear();
    for (const Gesture& gesture : kGestures) {
        SCOPED_TRACE(gesture.name);
        messages.shown.clear();
        window->show();
        gesture.make(window->form().scrBrigh);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->form().scrBrigh->value(), 128) << "the bar shows a brightness the card did not get";
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown.first().text.contains("firmware update")) << messages.shown.first().text.toStdString();
    }
    messages.shown.clear();
    window->btnOpenClicked();
    EXPECT_EQ(messages.shown.size(), 1);

    ASSERT_NO_FATAL_FAILURE(endTheUpdateAndShutDown());
    const int shown = settleAfter(kGestures[0], *window);
    ASSERT_TRUE(waitForFrameWith(RecvCardCommands::kBrightness));
    EXPECT_EQ(payloadsOf(RecvCardCommands::kBrightness), QList<QByteArray>{brightnessPayload(shown)});
    EXPECT_EQ(messages.shown.size(), 1);
}

// The player's commands are refused the same while a card firmware update runs,
// and the refusal is logged, not put up in a box.
TEST_F(BrighManageOnTheSerialLine, ThePlayersCommandDuringAFirmwareUpdateIsLoggedNotTold)
{
    ASSERT_NO_FATAL_FAILURE(openWithTheCardFound());
    window->markUnattended();
    SerialLink* link = CentralHub::instance()->getSerialLink();
    link->setFirmwareUpdateRuns(true);
    line.got.frames.clear();
    MessageLog log;
    window->ScrollRelease(100);
    window->btnOpenClicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(log.lines().filter("firmware update").size(), 2) << log.lines().join("\n").toStdString();

    ASSERT_NO_FATAL_FAILURE(endTheUpdateAndShutDown());
}

} // namespace
