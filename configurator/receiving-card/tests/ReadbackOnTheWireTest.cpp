#include "AcceptorSettingPanel.h"
#include "HubWithRawCardFixture.h"
#include "ModalAnswer.h"
#include "MutilConnectCSetting.h"
#include "ReadbackScreenParaDlg.h"
#include "RecvCardPosInoListInSend.h"
#include "RegisterMatching.h"
#include "SendParaDlg.h"
#include "UnitBoxPara.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// What the card was set up with before the program started.
constexpr int kCardBoxWidth = 128;
constexpr int kCardBoxHeight = 64;

// The receiving-card panel on the hub in working mode 0 with one raw-Ethernet card
// on a veth pair, which answers the read-back with the register block it was last
// sent. No search ran: the panel has no connection of cards to size its load from.
class ReadbackOnTheWire : public HubWithRawCardFixture {
protected:
    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        HubWithRawCardFixture::TearDown();
    }

    // The register blocks the card got, once there are atLeast, as records.
    QList<UnitBoxPara> sentRecords(int atLeast) const
    {
        QList<UnitBoxPara> records;
        for (const recv_g_para_t& block : registerBlocks(atLeast)) {
            UnitBoxPara record{};
            RegisterMatching::match_new_para_to_old_para(block, record, block);
            records.append(record);
        }
        return records;
    }

    // Sets the card up with a box of this size, as an earlier run of the program
    // did (after the blocks it got before), and leaves the program's record as it was.
    void setTheCardUp(int width, int height, int blocksBefore = 0)
    {
        UnitBoxPara* record = manager->getCurrentUnitboxPara();
        const UnitBoxPara programs = *record;
        record->boxWidth = uint16_t(width);
        record->boxHeight = uint16_t(height);
        manager->SetUnitBoxPara();
        ASSERT_EQ(sentRecords(blocksBefore + 1).size(), blocksBefore + 1);
        *record = programs;
    }

    // "SendToHW", "All Parameters": the register block the card got last, and the
    // sizes of the receiving cards the connection placed.
    QPair<QSize, QList<QSize>> sendAllParameters(AcceptorSettingPanel& panel, int blocksBefore)
    {
        answerNextModal<SendParaDlg>([](SendParaDlg* dialog) {
            dialog->form().comboBox_ParaType->setCurrentIndex(SendParaDlg::AllParameters);
            dialog->form().btn_send->click();
        });
        panel.form().btnSendCard->click();
        const QList<UnitBoxPara> sent = sentRecords(blocksBefore + 1);
        QList<QSize> placed;
        for (const RecvCardPosInoListInSend& port : *manager->getRecvCardPosInoListInSend()) {
            for (const RecvCardPosInfo& card : port.recvCardList)
                placed << QSize(card.width, card.height);
        }
        return {sent.isEmpty() ? QSize() : QSize(sent.last().boxWidth, sent.last().boxHeight), placed};
    }

    // Reads receiving card 0 back through the panel's dialog, and waits until the panel shows it.
    void readBack(AcceptorSettingPanel& panel)
    {
        answerNextModal<ReadbackScreenParaDlg>([](ReadbackScreenParaDlg* dialog) {
            dialog->form().comboBox_recvCard->setCurrentIndex(0);
            dialog->form().pushButton_readBack->click();
        });
        panel.screenParaReadback();
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts().contains("Read back success!"); }, hangDeadlineMs()))
            << messages.texts().join(", ").toStdString();
        QCoreApplication::processEvents();
    }
};

// The card reports a box of 128 x 64, the screen's connection not yet applied: the
// panel shows that load size, greyed, and "All Parameters" sends the card the size
// it reported, not 128 x 128 of a screen without a connection.
TEST_F(ReadbackOnTheWire, AllParametersAfterAReadBackSendTheLoadSizeTheCardReported)
{
    ASSERT_NO_FATAL_FAILURE(setTheCardUp(kCardBoxWidth, kCardBoxHeight));
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    ASSERT_TRUE(manager->getRecvCardPosInoListInSend()->isEmpty()) << "a connection applied before the send";
    ASSERT_NO_FATAL_FAILURE(readBack(panel));
    EXPECT_EQ(manager->getCurrentUnitboxPara()->boxHeight, kCardBoxHeight) << "the record took what the card has";
    const SelectedScreenSettingForm& ui = panel.form();
    EXPECT_FALSE(ui.editloadH->isEnabled());
    EXPECT_EQ(ui.editloadW->value(), kCardBoxWidth);
    EXPECT_EQ(ui.editloadH->value(), kCardBoxHeight);

    answerNextModal<SendParaDlg>([](SendParaDlg* dialog) {
        dialog->form().comboBox_ParaType->setCurrentIndex(SendParaDlg::AllParameters);
        dialog->form().btn_send->click();
    });
    ui.btnSendCard->click();
    const QList<UnitBoxPara> sent = sentRecords(2);
    ASSERT_EQ(sent.size(), 2) << "the set-up and All Parameters";
    EXPECT_EQ(sent.last().boxWidth, kCardBoxWidth);
    EXPECT_EQ(sent.last().boxHeight, kCardBoxHeight);
}

// The first "All Parameters" of a first start applies the editor's standard grid:
// its one card takes the load size the block carries. The card set up with
// 128 x 64 since, read back, makes that the load size, in the block and the grid
// alike, until the operator edits the connection, whose sizes then count.
TEST_F(ReadbackOnTheWire, TheLoadSizeAfterAReadBackHoldsUntilTheOperatorEditsTheConnection)
{
    ASSERT_NO_FATAL_FAILURE(setTheCardUp(kCardBoxWidth, kCardBoxHeight));
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    const auto first = sendAllParameters(panel, 1);
    ASSERT_TRUE(first.first.isValid());
    EXPECT_EQ(first.second, QList<QSize>{first.first}) << "the grid's card has the block's size";

    // The card set up with 128 x 64 since, as another program did; the program's
    // grid is its own 128 x 128 again.
    MutilConnectCSetting* connection = panel.connectSetting();
    connection->setUnitBoxSize(kCardBoxWidth, kCardBoxHeight);
    connection->applyConnectInfo();
    ASSERT_NO_FATAL_FAILURE(setTheCardUp(kCardBoxWidth, kCardBoxHeight, 2));
    connection->setUnitBoxSize(kCardBoxWidth, kCardBoxWidth);
    connection->applyConnectInfo();
    ASSERT_NO_FATAL_FAILURE(readBack(panel));
    EXPECT_EQ(panel.form().editloadH->value(), kCardBoxHeight);
    const auto afterReadBack = sendAllParameters(panel, 3);
    EXPECT_EQ(afterReadBack.first, QSize(kCardBoxWidth, kCardBoxHeight));
    EXPECT_EQ(afterReadBack.second, QList<QSize>{QSize(kCardBoxWidth, kCardBoxHeight)});

    // The operator's press in the connection editor, and the size he gives its cards.
    QTest::mouseClick(connection, Qt::LeftButton);
    ASSERT_TRUE(connection->isOperatorsConnection());
    connection->setUnitBoxSize(256, 128);
    const auto edited = sendAllParameters(panel, 4);
    EXPECT_EQ(edited.first, QSize(256, 128));
    EXPECT_EQ(edited.second, QList<QSize>{QSize(256, 128)});
}

// The connection is the operator's before the read-back (he touched the editor
// once): his next edit frees the load size the read-back set all the same, and
// the load size shown, the one a send takes into the record, is his cards' again.
TEST_F(ReadbackOnTheWire, AnEditOfTheOperatorsConnectionAfterAReadBackFreesTheLoadSize)
{
    ASSERT_NO_FATAL_FAILURE(setTheCardUp(kCardBoxWidth, kCardBoxHeight));
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    MutilConnectCSetting* connection = panel.connectSetting();
    QTest::mouseClick(connection, Qt::LeftButton);
    ASSERT_TRUE(connection->isOperatorsConnection());
    ASSERT_NO_FATAL_FAILURE(readBack(panel));
    const SelectedScreenSettingForm& ui = panel.form();
    EXPECT_EQ(ui.editloadH->value(), kCardBoxHeight);

    QTest::mouseClick(connection, Qt::LeftButton);
    connection->setUnitBoxSize(256, 192);
    connection->applyConnectInfo();
    panel.slotLoadSizeChange();
    EXPECT_EQ(QSize(ui.editloadW->value(), ui.editloadH->value()), QSize(256, 192));
    EXPECT_EQ(sendAllParameters(panel, 1).first, QSize(256, 192));
}

} // namespace
