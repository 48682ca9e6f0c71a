/*
 * Runs the same window against simulated player boxes over a real network link between two
 * namespaces. The fixture starts two boxes on the peer side, then the hub, then the window; tests
 * click the window's own controls and watch both its table and what the boxes received. Network
 * answers arrive in real time and are awaited with a deadline, while the search count moves only
 * when a test advances the manual timer. A derived fixture repeats the setup with a W1 box and the
 * hub in W1 mode.
 */
#include "HardwareSendSetting.h"

#include "CentralHub.h"
#include "DisplayAllList.h"
#include "HubOnVethFixture.h"
#include "ManualSingleShotTimer.h"
#include "MediaCrate.h"
#include "NetnsScope.h"
#include "SearchProgress.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "UnitBoxPara.h"
#include "WaitUntil.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

const int kDeadlineMs = hangDeadlineMs();
const QByteArray kFirstBox = "000100020003000F";
const QByteArray kSecondBox = "0000000000000002";

// The search window on the hub in one namespace, two simulated boxes in the other.
class HardwareSendSettingOnTheWire : public HubOnVethFixture {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be checked here before bed is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QHostAddress second(QStringLiteral("192.0.2.3"));
        ASSERT_TRUE(bed->addPeerAddress(second));
        {
            // A Linux socket stays in the network namespace it was created in, so the boxes are
            // built inside this scope. The scope ends before the hub starts, which leaves the hub
            // on its own side of the link.
            NetnsScope inPeer(bed->peerNamespace());
            ASSERT_TRUE(inPeer.entered());
            for (const auto& [address, identifier] :
                 {std::pair<QHostAddress, QByteArray>{bed->peerAddress(), kFirstBox}, {second, kSecondBox}}) {
                SimulatedPlayerBox::Identity identity;
                identity.address = address;
                identity.identifier = identifier;
                // A W1 box's receiving card answers with the box's identifier.
                identity.cardId = identifier;
                // The second keeps the boxes' default model, a KV-WX2.
                if (identifier == kFirstBox)
                    identity.model = firstModel;
                boxes.push_back(std::make_unique<SimulatedPlayerBox>(identity));
                ASSERT_TRUE(boxes.back()->isListening());
            }
        }
        ASSERT_NO_FATAL_FAILURE(startHub(mode));
        window = std::make_unique<HardwareSendSetting>(nullptr, &timer);
        window->applyWorkingMode();
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the window first, then the boxes, then the hub's fixture.
        window.reset();
        boxes.clear();
        HubOnVethFixture::TearDown();
    }

    QTableWidget* sendTable() const { return window->form().sendCardtableWidget; }
    MediaCrate* crate() const { return CentralHub::instance()->getMediaCrateManager(); }

    // Starts a box search and waits until both boxes are listed.
    void findBoth()
    {
        window->form().btnFindSending->click();
        // A failed wait ends only this helper, not the calling test, which is why the first test
        // checks its row numbers itself.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sendTable()->rowCount() == 2; }, kDeadlineMs));
    }

    int rowOf(const QString& name) const
    {
        // Gives -1 when no cell has exactly this text.
        const QList<QTableWidgetItem*> found = sendTable()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.first()->row();
    }

    // Read by SetUp, so a derived fixture has to change this and the mode in its constructor.
    QByteArray firstModel = "KV-A8";
    WorkingMode mode = WorkingPlayerBox;
    ManualSingleShotTimer timer;
    std::vector<std::unique_ptr<SimulatedPlayerBox>> boxes;
    std::unique_ptr<HardwareSendSetting> window;
};

TEST_F(HardwareSendSettingOnTheWire, FoundBoxesAreListedAndAChosenBoxIsConnectedWithItsCardsLoaded)
{
    // The second box's receiving cards as an earlier session saved them.
    crate()->setCurrectPlayerBoxId(QString::fromLatin1(kSecondBox));
    for (int width : {128, 256}) {
        auto* card = new UnitBoxPara;
        // Zeroes the whole record, so the saved file holds no stray memory in the fields not set
        // here.
        std::memset(static_cast<void*>(card), 0, sizeof *card);
        card->boxWidth = uint16_t(width);
        *crate()->unitBoxList() << card;
    }
    ASSERT_TRUE(crate()->savePlayerBoxUnitBox(CentralHub::instance()->getPlayerBoxUnitBoxDir()));
    // With the list and the current box cleared, the two cards counted at the end cannot be these
    // objects; they have to come back from the saved file.
    crate()->clearUnitBoxList();
    crate()->setCurrectPlayerBoxId(QString());

    findBoth();
    const int first = rowOf(QStringLiteral("PlayerBox-15"));
    const int second = rowOf(QStringLiteral("KV-WX2-2"));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // The two boxes have different addresses, so this ties the row to the right box.
    EXPECT_EQ(sendTable()->item(first, 1)->text(), bed->peerAddress().toString());

    // Selecting the row is the only action here; making the box current, connecting to it and
    // loading its cards must all follow from it.
    sendTable()->selectRow(second);
    EXPECT_EQ(window->currentBoxId(), QString::fromLatin1(kSecondBox));
    EXPECT_TRUE(QTest::qWaitFor([this] { return boxes[1]->hasConnection(); }, kDeadlineMs))
        << "the chosen box sees a TCP connection";
    ASSERT_NE(crate()->getUniboxList(), nullptr);
    EXPECT_EQ(crate()->getUniboxList()->size(), 2) << "its unit-box file is loaded";
}

TEST_F(HardwareSendSettingOnTheWire, StoppingTwiceSearchesAgain)
{
    findBoth();
    const int datagramsBefore = boxes[0]->datagrams.size();
    CardUpdateDialogForm* progress = window->progress().form();
    ASSERT_NE(progress, nullptr);
    progress->reatchButton->click();
    EXPECT_EQ(progress->reatchButton->text(), "Find");
    progress->reatchButton->click();
    EXPECT_EQ(progress->reatchButton->text(), "Stop");
    EXPECT_EQ(progress->cardUpdateProgressBar->value(), 1);
    // More than one datagram beyond the earlier count means at least two new ones, one for the
    // stop and one for the search.
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes[0]->datagrams.size() > datagramsBefore + 1; }, kDeadlineMs))
        << "the stop and a new search reach the box";
}

// Whether the box got a receiving-card query of this code (0x81, the code first in the payload).
bool askedWith(const SimulatedPlayerBox& box, int code)
{
    // The size test guards the reads at 8 and 9. The cast matters because 0x81 in a signed char
    // would be negative and never equal the command. In a frame such as aa 88 0c 00 0f 00 00 00 81
    // 05 f0 5a the command is 81 and the code 05.
    return std::any_of(box.tcpFrames.begin(), box.tcpFrames.end(), [code](const QByteArray& frame) {
        return frame.size() > 9 && uchar(frame.at(8)) == MediaCrate::kFindRecvCardCommand && frame.at(9) == code;
    });
}

TEST_F(HardwareSendSettingOnTheWire, TheCardListAsksTheBoxAgainOnlyWhenItsFirstNumberIsNotBelowTheSecond)
{
    constexpr int kAskAgain = 4;
    findBoth();
    sendTable()->selectRow(rowOf(QStringLiteral("PlayerBox-15")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes[0]->hasConnection(); }, kDeadlineMs));

    const SocketLink* link = CentralHub::instance()->getSocketLink();
    // The later checks read a state of 1 as "a query was started", so the state must differ from 1
    // beforehand.
    ASSERT_NE(link->getPlayerBoxSendState(), 1) << "nothing is being sent";
    DisplayAllList below(nullptr, 1, 2, &timer);
    below.slotBtnRefreshClicked();
    EXPECT_NE(link->getPlayerBoxSendState(), 1) << "a < b: the list shows what the manager holds";

    // With 2 and 2 the constructor alone starts the query; no refresh is clicked. The code is
    // checked at the box as well, since connecting can send a query of its own with another code.
    DisplayAllList atOrAbove(nullptr, 2, 2, &timer);
    EXPECT_EQ(link->getPlayerBoxSendState(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return askedWith(*boxes[0], kAskAgain); }, kDeadlineMs));
}

// The same with the first box a W1 box and the hub in W1 mode.
class HardwareSendSettingW1OnTheWire : public HardwareSendSettingOnTheWire {
protected:
    HardwareSendSettingW1OnTheWire()
    {
        firstModel = "KV-W1";
        mode = WorkingPlayerBoxW1;
    }
};

TEST_F(HardwareSendSettingW1OnTheWire, OnlyTheW1BoxIsListedWithItsCardAndTheSearchCountsTen)
{
    window->form().btnFindSending->click();
    // Waits for cards rather than rows: findBoth would wait for a second row that W1 mode does not
    // list. The list may still be null at first, hence the check before its size.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return crate()->getUniboxList() && crate()->getUniboxList()->size() == 2; }, kDeadlineMs))
        << "both boxes answer for their receiving card";
    ASSERT_EQ(sendTable()->rowCount(), 1) << "one row per receiving card of W1 boxes only";
    EXPECT_EQ(sendTable()->item(0, 0)->text(), "W1-15");

    // Each new card restarted the count; from there the search runs ten seconds.
    CardUpdateDialogForm* progress = window->progress().form();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->cardUpdateProgressBar->maximum(), 10);
    // After the restart the count runs from 0, not from 1 as in a fresh search: nine steps give 9
    // and the tenth ends it.
    timer.advance(9 * SearchProgress::kStepMs);
    EXPECT_EQ(progress->cardUpdateProgressBar->value(), 9);
    EXPECT_EQ(progress->reatchButton->text(), "Stop");
    timer.advance(SearchProgress::kStepMs);
    EXPECT_EQ(progress->cardUpdateProgressBar->value(), 10);
    EXPECT_EQ(progress->reatchButton->text(), "Find");
}

} // namespace
