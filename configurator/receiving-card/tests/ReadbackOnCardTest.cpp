#include "AcceptorSettingPanel.h"
#include "CardOnPtyFixture.h"
#include "ModalAnswer.h"
#include "ReadbackScreenParaDlg.h"
#include "UnitBoxPara.h"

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

} // namespace
