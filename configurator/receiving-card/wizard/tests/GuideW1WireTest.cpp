/*
 * Plays the quick guide over real sockets: the hub sits in one network namespace and two simulated
 * player boxes listen in another. The set-up runs in a fixed order, from the second address
 * through the hub and the boxes to the search, and the guide starts only when both cards are
 * listed. The test then follows the chosen card through sizing and restoring, and waits for a box
 * to have received the matching test-window frames.
 */
#include "GuideFixture.h"
#include "HubOnVethFixture.h"
#include "MediaCrate.h"
#include "NetnsScope.h"
#include "SimulatedPlayerBox.h"
#include "SocketLink.h"
#include "WaitUntil.h"

#include <QNetworkDatagram>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

const int kFlowDeadlineMs = hangDeadlineMs();

// The wizard on the hub in working mode 13, its transport in one network
// namespace, two player boxes with a W1 card each in another.
class GuideW1OnTheWire : public HubOnVethFixture, public GuideDriver {
protected:
    void SetUp() override
    {
        HubOnVethFixture::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for here before the bed is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The second box listens on an address of its own, which must exist on the peer end before
        // that box opens its sockets.
        ASSERT_TRUE(bed->addPeerAddress(secondAddress));
        ASSERT_NO_FATAL_FAILURE(startHub(WorkingPlayerBoxW1));
        CentralHub* hub = CentralHub::instance();
        crate = hub->getMediaCrateManager();
        addBox(bed->peerAddress(), "BOX-0001", "W1-CARD-0000000A");
        addBox(secondAddress, "BOX-0002", "W1-CARD-0000000B");

        hub->getSocketLink()->setNeedFindRecvCardFlagW1(true);
        // The spy is in place before the search starts, so a signal sent early is not missed. The
        // wait needs both the signal and two listed cards.
        QSignalSpy found(crate, &MediaCrate::signalFoundSendCard);
        crate->findSendCard(0);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return crate->getUniboxList() && crate->getUniboxList()->size() == 2 && !found.isEmpty(); },
            kFlowDeadlineMs));
        describeTestBox(*crate->getCurrentUnitboxPara());
    }

    void TearDown() override
    {
        // The panel is destroyed before the base fixture takes down what it works with.
        panel.reset();
        HubOnVethFixture::TearDown();
    }

    void addBox(const QHostAddress& address, const QByteArray& identifier, const QByteArray& cardId)
    {
        SimulatedPlayerBox::Identity identity;
        identity.address = address;
        identity.identifier = identifier;
        identity.cardId = cardId;
        identity.wrapped = true;
        // On Linux a socket belongs to the namespace it was created in, so the box is built while
        // this scope is active and keeps its place there afterwards.
        NetnsScope inPeer(bed->peerNamespace());
        ASSERT_TRUE(inPeer.entered());
        boxes.push_back(std::make_unique<SimulatedPlayerBox>(identity));
        ASSERT_TRUE(boxes.back()->isListening());
    }

    // Compares only the beginning of the listed identifier, and gives nullptr when no card
    // matches.
    UnitBoxPara* cardWithId(const QByteArray& id) const
    {
        for (UnitBoxPara* card : *crate->getUniboxList())
            if (MediaCrate::w1Identifier(*card).startsWith(QLatin1String(id)))
                return card;
        return nullptr;
    }

    // The test-window states a box got, by UDP or TCP: on, width, height.
    static QList<QList<int>> testStates(const SimulatedPlayerBox& box)
    {
        // TCP frames are put ahead of the datagrams whatever order the two arrived in, so the
        // states are in sequence only if a box got them all by one way.
        QList<QByteArray> frames = box.tcpFrames;
        for (const QNetworkDatagram& datagram : box.datagrams)
            frames << datagram.data();
        return testWindowStates(frames);
    }

    const QHostAddress secondAddress{QStringLiteral("192.0.2.3")};
    std::vector<std::unique_ptr<SimulatedPlayerBox>> boxes;
    MediaCrate* crate = nullptr;
};

TEST_F(GuideW1OnTheWire, TheChosenCardIsSizedAndRestoredAndTheBoxesSeeTheTestWindow)
{
    // The cards are looked up by identifier because the boxes may answer the search in either
    // order.
    UnitBoxPara* chosen = cardWithId("W1-CARD-0000000B");
    UnitBoxPara* other = cardWithId("W1-CARD-0000000A");
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    chosen->boxWidth = 200;
    chosen->boxStartX = 20;
    other->boxWidth = 100;
    other->boxStartX = 10;

    open(GuideMainPanel::Quick, MediaCrate::w1Identifier(*chosen));
    describe(32, 16, "1/8");
    QList<int> during;
    nextToTracing([&] { during = {chosen->boxWidth, chosen->boxStartX, other->boxWidth, other->boxStartX}; });
    EXPECT_EQ(during, QList<int>({128, 0, 100, 10}));
    EXPECT_EQ(QList<int>({chosen->boxWidth, chosen->boxStartX, other->boxWidth, other->boxStartX}),
              QList<int>({200, 20, 100, 10}));
    // 16 rows / 8 lines / 2 groups: one line of the 128-pixel box, then off again.
    const QList<QList<int>> expected{{1, 128, 64}, {0, 0, 0}};
    // Frames may still be under way when the guide returns, hence the wait. One box is enough, but
    // its states must equal the whole list: an extra or missing one does not match.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(boxes.begin(), boxes.end(),
                               [&](const auto& box) { return testStates(*box) == expected; });
        },
        kFlowDeadlineMs));
}

} // namespace
