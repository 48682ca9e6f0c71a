/*
 * Feeds connection XML to the receiving-card panel's connect setting and checks which device
 * manager ends up holding the resulting card list. With sending cards that is the TransmitterDeck,
 * which also takes the port maps; in raw Ethernet mode it is the LedScreenManager, and with player
 * boxes the MediaCrateManager. A test first brings the hub into its working mode, then takes the
 * panel singleton, then applies a map. Hub and panel are singletons, so the fixtures destroy the
 * panel after each test and leave the rest to their base class.
 */
#include "AcceptorSettingPanel.h"
#include "BoxConnectWindow.h"
#include "ConnectionMapFixture.h"
#include "FrameLog.h"
#include "LedScreenManager.h"
#include "MediaCrate.h"
#include "PatternStage.h"
#include "RecordingLink.h"
#include "RecvCardCommands.h"
#include "RefreshChoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

// The multi-screen map's apply as it reaches the device managers through the
// receiving-card panel, in each working mode.

using namespace ConnectionMap;
using namespace StandardGrid;

namespace {

// Three screens of complex lists, all on sending card 0: port 0 on the first two, port 1 on the third.
// The second screen's card lies 40 pixels down.
const QString kThreeScreens = connection(1, complexCards(0, 0, 2))
                              + connection(1, complexCards(0, 0, 1).replace("<startY>0", "<startY>40"))
                              + connection(1, complexCards(0, 1, 1));

// Loading is the whole apply: no test presses a button afterwards. The root element is added here
// because the content may be several sibling elements, which would not be a well-formed document
// on their own.
void applyMap(AcceptorSettingPanel& panel, const QString& content)
{
    readXml("<MutilConnection>" + content + "</MutilConnection>",
            [&](QXmlStreamReader* reader) { panel.connectSetting()->loadFromXml(reader); });
}

// Gives one number per group in list order, so a single comparison covers both the number of
// groups and the split of the cards: kThreeScreens gives 2, 1, 1.
QList<int> groupSizes(const QList<RecvCardPosInoListInSend>& groups)
{
    QList<int> sizes;
    for (const RecvCardPosInoListInSend& group : groups)
        sizes << group.recvCardList.size();
    return sizes;
}

// Searches the top-level widgets because the tests hold no pointer to the window. A window that
// exists but is hidden counts as not shown.
bool boxWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<BoxConnectWindow*>(window) && window->isVisible())
            return true;
    return false;
}

// Checks that the window really came up, so that finding it gone later means it was closed, not
// that it never opened.
void openBoxWindow()
{
    CentralHub::instance()->getPatternStage()->openBoxConnectWindow({CardMessage{}}, QRect(0, 0, 64, 64));
    ASSERT_TRUE(boxWindowShown());
}

// Both maps get a single entry under the same port number, so comparing with a manager's list also
// fails if that list carries extra ports.
SendCardPortShip area(int port, QPoint at, QPoint size)
{
    SendCardPortShip made;
    made.portNum = port;
    made.portPosMap.insert(port, at);
    made.portSizeMap.insert(port, size);
    return made;
}

class HandOverOnCards : public SendingCardGrid {
protected:
    void TearDown() override
    {
        // The panel goes first, in reverse order of creation: the tests take its instance only
        // once the hub is set up.
        AcceptorSettingPanel::destroyInstance();
        SendingCardGrid::TearDown();
    }
};

class HandOverInMode : public GridFixture {
protected:
    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        GridFixture::TearDown();
    }

    // The hub must be in its mode before the panel instance is asked for. For network modes the
    // box manager is given the recording link in between, so that it is in place when a map is
    // applied.
    AcceptorSettingPanel& open(WorkingMode mode, CommMode comm)
    {
        CentralHub* hub = startHub(mode, comm);
        if (comm == CommNetwork)
            hub->getMediaCrateManager()->setupCommunicationInterface(&boxLink);
        return *AcceptorSettingPanel::instance();
    }

    // A fixture member rather than a local of open(), because the box manager is handed its
    // address and the hub is still alive when open() returns.
    RecordingLink boxLink;
};

TEST_F(HandOverOnCards, SendingCardsGetThePortMapsAndTheCardsOfEveryScreen)
{
    findCards();
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    openBoxWindow();
    applyMap(panel, kThreeScreens);
    EXPECT_TRUE(boxWindowShown()) << "the card display is left as it was";

    // The first two screens share port 0 but keep separate areas: two cards of 32 x 32 side by
    // side give 64 x 32 at the origin, and the single card of the second screen gives 32 x 32 at y
    // = 40.
    const QList<SendCardPortShip> expected = {area(0, {0, 0}, {64, 32}), area(0, {0, 40}, {32, 32}),
                                              area(1, {0, 0}, {32, 32})};
    EXPECT_EQ(deck->getSendCardPortMapShipList(), expected);
    const QList<RecvCardPosInoListInSend> positions = *deck->getRecvCardPosInoListInSend();
    EXPECT_EQ(groupSizes(positions), QList<int>({2, 1, 1}));
    EXPECT_EQ(positions.at(1).recvCardList.at(0).num, 0) << "each screen's chain starts at 0";
    // The port area already carries the 40 pixels, so the card's own offset within it is 40 - 40 =
    // 0.
    EXPECT_EQ(positions.at(1).recvCardList.at(0).startY, 0) << "relative to the port's area";
}

TEST_F(HandOverOnCards, AnEmptyMapTouchesNoManagerButTheSendingCardsPortMaps)
{
    findCards();
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    // Both lists start with one entry, so that untouched (still 1) can be told from cleared (0).
    // The map has a screen but no cards in it.
    RecvCardPosInoListInSend kept;
    kept.recvCardList.append(RecvCardPosInfo{});
    deck->setSendUnitBoxList({kept});
    deck->setSendCardPortMapShipList({area(1, {1, 1}, {1, 1})});
    applyMap(panel, connection(1, "<ComplexCSetting/>"));
    EXPECT_EQ(groupSizes(*deck->getRecvCardPosInoListInSend()), QList<int>({1}));
    EXPECT_TRUE(deck->getSendCardPortMapShipList().isEmpty());
}

TEST_F(HandOverOnCards, ASendGoesToTheReceivingCardsOnlyOnceTheSendingCardsTookTheirs)
{
    findCards();
    FrameLog cardGot;
    QObject::connect(sim.get(), &SendingCardSimulator::frameReceived, &cardGot, &FrameLog::add);
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    panel.initSendingBoardSetting(); // as its opener does
    constexpr uchar kSendingCardBlock = 0x82;
    // Reduces the log to the two commands whose order matters here. It is evaluated anew on each
    // call because the log grows while the test waits.
    auto sendsHeard = [&] {
        QList<uchar> heard;
        for (uchar command : cardGot.commands())
            if (command == kSendingCardBlock || command == RecvCardCommands::kParameterBlock)
                heard << command;
        return heard;
    };

    // One receiving card filling the capture area's width, 700 lines high: more load than
    // the sending cards take without interval frames.
    applyMap(panel, connection(1, complexCards(0, 0, 1).replace("<width>32", "<width>1024").replace("<height>32",
                                                                                                   "<height>700")));
    panel.show();
    ASSERT_TRUE(chooseRefresh(panel, false));
    // Shown by hand so that its later state tells the two sends apart: the refused one must leave
    // it visible, the accepted one must hide it.
    panel.setWarningVisible(true);
    panel.sendParameter();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Warning");
    EXPECT_EQ(panel.lastSendKind(), 1);
    EXPECT_TRUE(panel.form().label_warning->isVisible()) << "the refused send left the cards as they were";

    auto* intervalFrames = panel.findChild<QCheckBox*>("send_card_intraval_frame_out");
    ASSERT_TRUE(intervalFrames);
    // The map stays the same, so this setting alone turns the refusal into an accepted send.
    intervalFrames->setChecked(true);
    panel.sendParameter();
    // Waits for the receiving cards' block, the later of the two. By then the log holds whatever
    // came before it, so the first entry settles the order. The log also spans the refused send,
    // so a receiving-card block let out by that one would show up as the first entry.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sendsHeard().contains(RecvCardCommands::kParameterBlock); }, kDeadlineMs))
        << "the card got " << cardGot.frames.size() << " frames";
    EXPECT_EQ(sendsHeard().first(), kSendingCardBlock) << "the sending cards first";
    EXPECT_FALSE(panel.form().label_warning->isVisible());
}

TEST_F(HandOverInMode, RawEthernetTakesTheListAndSetsTheCardDisplayAsTheMapSays)
{
    AcceptorSettingPanel& panel = open(WorkingRawEthernet, CommRawEthernet);
    // Opened beforehand so that the last check can see the map close it.
    openBoxWindow();
    applyMap(panel, "<DisPlayConnect>0</DisPlayConnect>" + kThreeScreens);
    EXPECT_EQ(groupSizes(*CentralHub::instance()->getLedScreenManager()->getRecvCardPosInoListInSend()),
              QList<int>({2, 1, 1}));
    EXPECT_FALSE(boxWindowShown()) << "the hand-over closed it, the check box being off already";
}

TEST_F(HandOverInMode, PlayerBoxesTakeTheListWithoutPortMaps)
{
    for (WorkingMode mode : {WorkingPlayerBox, WorkingPlayerBoxW1}) {
        SCOPED_TRACE(int(mode));
        AcceptorSettingPanel& panel = open(mode, CommNetwork);
        TransmitterDeck* deck = CentralHub::instance()->getTransmitterDeck();
        // Gives the deck a port map although the boxes do not use it; a size of 1 at the end shows
        // that the hand-over passed it by.
        deck->setSendCardPortMapShipList({area(1, {1, 1}, {1, 1})});
        applyMap(panel, kThreeScreens);
        EXPECT_EQ(groupSizes(*CentralHub::instance()->getMediaCrateManager()->getRecvCardPosInoListInSend()),
                  QList<int>({2, 1, 1}));
        EXPECT_EQ(deck->getSendCardPortMapShipList().size(), 1) << "untouched";
        // Both modes run within one test, so the teardown is repeated here, panel before hub, to
        // let the next pass start with fresh instances.
        AcceptorSettingPanel::destroyInstance();
        CentralHub::destroyInstance();
    }
}

} // namespace
