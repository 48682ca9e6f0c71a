#include "AcceptorSettingPanel.h"
#include "CardOnPtyFixture.h"
#include "ModalAnswer.h"
#include "ReadbackScreenParaDlg.h"
#include "UnitBoxPara.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The panel's read-back from a simulated sending card over a pty pair.
class ReadbackOnCard : public CardOnPtyFixture {
protected:
    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        CardOnPtyFixture::TearDown();
    }

    int successes() const
    {
        int count = 0;
        for (const auto& box : boxes.shown)
            count += box.text == QLatin1String("Read back success!") ? 1 : 0;
        return count;
    }

    // Runs a read-back through its dialog, accepted at once, and waits for its answer.
    void readBack(AcceptorSettingPanel& panel, int expectedSuccesses)
    {
        answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* dialog) { dialog->accept(); });
        panel.screenParaReadback();
        ASSERT_TRUE(QTest::qWaitFor([&] { return successes() >= expectedSuccesses; }, kDeadlineMs));
    }
};

TEST_F(ReadbackOnCard, EachReadbackShowsItsRecordOnce)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    UnitBoxPara shown = *deck->getCurrentUnitboxPara();
    shown.boxModuleHeight = 15;
    panel.setUIFromPara(&shown);
    ASSERT_EQ(panel.getScanLineCount(), 16);

    readBack(panel, 1);
    // The card's block holds a static scan.
    EXPECT_EQ(panel.getScanLineCount(), 0);
    EXPECT_FALSE(panel.customUnitBox().enableCustomUnitBox);

    // A repeated connection would show the message twice for the second read-back.
    readBack(panel, 2);
    EXPECT_EQ(successes(), 2);
    EXPECT_EQ(boxes.shown.size(), 2);
}

// The card hangs at address 3: the dialog's choice is that address, so the
// request reaches it and its answer comes back.
TEST_F(ReadbackOnCard, TheChosenCardIsAskedAtItsAddress)
{
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    QStringList offered;
    answerNextModal<ReadbackScreenParaDlg>([&offered](ReadbackScreenParaDlg* dialog) {
        for (int item = 0; item < dialog->form().comboBox_sendCard->count(); ++item)
            offered << dialog->form().comboBox_sendCard->itemText(item);
        dialog->form().pushButton_readBack->click();
    });
    panel.screenParaReadback();
    ASSERT_TRUE(QTest::qWaitFor([&] { return successes() == 1; }, kDeadlineMs)) << "the card answered";
    EXPECT_EQ(offered, QStringList{"3"});
    EXPECT_EQ(deck->getSendSelectMode().sendCardIndex, SendingCardSimulator::kAddress);
    const QList<QByteArray> requests = framesWith(0x81, 2);
    EXPECT_EQ(requests.at(0).mid(4, 1).toHex(), "03") << "card 3, port 1";
    EXPECT_EQ(requests.at(0).mid(kCommand, 5).toHex(), "8101000002");
    EXPECT_EQ(requests.at(1).mid(kCommand, 5).toHex(), "8101000003");
}

} // namespace
