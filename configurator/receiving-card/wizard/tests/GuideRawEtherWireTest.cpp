#include "BoxPhonyTypeTable.h"
#include "GuideFixture.h"
#include "HubWithRawCardFixture.h"
#include "RegisterMatching.h"
#include "RowPythonTable.h"
#include "Step2Widget.h"
#include "Step3Widget.h"
#include "VaryDialog.h"
#include "WaitUntil.h"

namespace {

const int kCardDeadlineMs = hangDeadlineMs();

// The wizard on the hub in working mode 0: its raw-Ethernet transport at the local
// end of a veth pair, a receiving card simulated at the other.
class GuideRawEtherOnTheWire : public HubWithRawCardFixture, public GuideDriver {
protected:
    void SetUp() override
    {
        HubWithRawCardFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        link->setFindStart();
        manager->findRecvCard(3);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return manager->getUniboxList() && manager->getUniboxList()->size() == 2; }, kCardDeadlineMs))
            << "the card answers the search";
        manager->findRecvCard(7);
        describeTestBox(*manager->getCurrentUnitboxPara());
    }

    void TearDown() override
    {
        panel.reset();
        HubWithRawCardFixture::TearDown();
    }

    // What a block says of the data and OE polarities.
    static QList<int> polarities(const recv_g_para_t& block)
    {
        UnitBoxPara record{};
        RegisterMatching::match_new_para_to_old_para(block, record, block);
        return {record.screen_data_invert, record.oePolarity};
    }

    static RegisterMatching::ScanCodes scanCodesOf(const recv_g_para_t& block)
    {
        return {block.word(recv_g_para_t::kScanCode), block.word(recv_g_para_t::kRowCode)};
    }
};

bool operator==(const RegisterMatching::ScanCodes& a, const RegisterMatching::ScanCodes& b)
{
    return a.scanCode == b.scanCode && a.rowCode == b.rowCode;
}

// The operator answers every step of the intelligent guide: the module shows black
// when the computer sends white, status 1 is darker than status 2, the colours are
// as sent, and a module of 1/8 scan traced over two blocks side by side.
TEST_F(GuideRawEtherOnTheWire, TheWizardsFindingsReachTheCard)
{
    open(GuideMainPanel::Intelligent);
    // 16 rows of one data group at 1/8 scan: two lines of 16 columns to trace.
    describe(16, 16, "1/8", panel->form().comboBox_PortType->findText(QStringLiteral("Full-08")));
    answerStep<Step2Widget>([](Step2Widget* step) {
        step->form().comboBox->setCurrentIndex(Step2Widget::DisplayBlack);
        step->form().btnDown->click();
    });
    answerStep<Step3Widget>([](Step3Widget* step) {
        step->form().comboBox->setCurrentIndex(Step3Widget::Status1Darker);
        step->form().pushButton_2->click();
    });
    answerStep<VaryDialog>([](VaryDialog* step) { step->form().pushButton_2->click(); });
    messages.choiceAnswers << 0; // the screen looks right
    answerStep<Step5Widget>([](Step5Widget* step) {
        for (const QPoint& start : {QPoint(8, 9), QPoint(8, 1), QPoint(16, 9), QPoint(16, 1)})
            for (int x = start.x(); x > start.x() - 8; --x)
                step->itemClicked(step->gridModel()->index(start.y() - 1, x - 1));
        step->form().pushButton_3->click();
        if (step->isVisible()) // a refused trace: the wizard would ask for it again
            QTest::keyClick(step, Qt::Key_Escape);
    });
    next(4);
    EXPECT_FALSE(panel->isVisible()) << "the wizard finished";
    EXPECT_TRUE(messages.shown.size() == 1 && messages.shown[0].kind == dialogs::RecordingDialogs::Kind::Choice)
        << "no warning of a trace that does not fit";
    EXPECT_EQ(manager->getBoxPhonyType(), 13);

    // Set-up start, data polarity, OE polarity, the trace's end and the finish.
    const QList<recv_g_para_t> blocks = registerBlocks(5);
    ASSERT_EQ(blocks.size(), 5);
    const QList<QList<int>> expected{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0}};
    for (int i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(polarities(blocks[i]), expected[i]) << "block " << i << ": data, OE";
    const RegisterMatching::ScanCodes traced =
        RegisterMatching::scanCodes(BoxPhonyTypeTable::scanRecordOf(13, defaultScanPointPara()), 7);
    EXPECT_FALSE(scanCodesOf(blocks.first()) == traced) << "the set-up starts without a type";
    EXPECT_TRUE(scanCodesOf(blocks.last()) == traced) << "the finish sends type 13";

    const RowPythonTable::Table table = RowPythonTable::tableOfBoxPhonyType(13, defaultScanPointPara());
    const QByteArray typeRows(reinterpret_cast<const char*>(table.data()), int(sizeof table));
    const QList<QByteArray> rows = cards->blocksOf(RawEtherCardSimulator::kRowTable);
    ASSERT_GE(rows.size(), 2);
    EXPECT_NE(rows.first(), typeRows);
    EXPECT_EQ(rows.last(), typeRows) << "the finish sends type 13's rows";
}

} // namespace
