#include "AcceptorSettingPanel.h"
#include "HubOnRawVethFixture.h"
#include "ModalAnswer.h"
#include "RawEtherCardSimulator.h"
#include "ReadbackScreenParaDlg.h"
#include "SolidWindow.h"
#include "WaitUntil.h"

#include <QTest>

#include <memory>

namespace {

const int kDeadlineMs = hangDeadlineMs();
constexpr int kPrintWidth = 64;
constexpr int kPrintHeight = 8;
// Pictures that must reach the card while the operator reads the message.
constexpr int kPicturesWhileShown = 5;

// The receiving-card panel on the hub in working mode 0: its raw-Ethernet
// transport at the local end of a veth pair sending the desktop's pictures (a
// window of one colour over the print area) every frame tick, a receiving card at
// the other end that never answers a query.
class ReadbackGivenUpOnTheWire : public HubOnRawVethFixture {
protected:
    void SetUp() override
    {
        HubOnRawVethFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        shown = showSolidWindow(QRect(0, 0, 2 * kPrintWidth, 2 * kPrintHeight), Qt::darkCyan);
        ASSERT_NE(shown, nullptr);
        manager->setIsGigoNet(true);
        manager->setScreenPrintWidth(kPrintWidth);
        manager->setScreenPrintHeight(kPrintHeight);
        manager->setFrameRate(50);
        silentCard = std::make_unique<RawEtherCardSimulator>(veth->peer(), QList<RawEtherCardSimulator::Card>{});
        ASSERT_TRUE(QTest::qWaitFor([&] { return silentCard->rowFrames() >= kPrintHeight; }, kDeadlineMs))
            << "the pictures reach the card before the read-back";
    }

    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        silentCard.reset();
        HubOnRawVethFixture::TearDown();
    }

    std::unique_ptr<QWidget> shown;
    std::unique_ptr<RawEtherCardSimulator> silentCard;
};

// The read-back ends inside a frame tick when the card left too many queries
// unanswered: the operator is told after that tick, and the pictures go on
// reaching the card for as long as the message stands.
TEST_F(ReadbackGivenUpOnTheWire, PicturesKeepReachingTheCardWhileTheOperatorReadsTheFailure)
{
    // The message stands until that many more pictures reached the card, or the hang deadline.
    bool picturesWentOn = false;
    messages.whileShown = [&] {
        const int before = silentCard->rowFrames();
        picturesWentOn = QTest::qWaitFor(
            [&] { return silentCard->rowFrames() - before >= kPicturesWhileShown * kPrintHeight; }, kDeadlineMs);
    };
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* dialog) { dialog->accept(); });
    panel.screenParaReadback();
    ASSERT_EQ(manager->getWorkMode(), LedScreenQueryRunning);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, kDeadlineMs)) << "the read-back gave up";
    ASSERT_EQ(messages.texts(), QStringList{"Read back Error: the receiving card did not answer!"});
    EXPECT_TRUE(picturesWentOn) << "the pictures stopped while the message stood";
    EXPECT_EQ(manager->getWorkMode(), LedScreenSendingImages);
}

} // namespace
