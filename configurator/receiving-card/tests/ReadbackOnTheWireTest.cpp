#include "AcceptorSettingPanel.h"
#include "HubWithRawCardFixture.h"
#include "ModalAnswer.h"
#include "MutilConnectCSetting.h"
#include "ReadbackScreenParaDlg.h"
#include "RegisterMatching.h"
#include "SendParaDlg.h"
#include "UnitBoxPara.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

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
    // did, and leaves the program's record at its own default again.
    void setTheCardUp(int width, int height)
    {
        UnitBoxPara* record = manager->getCurrentUnitboxPara();
        const UnitBoxPara programs = *record;
        record->boxWidth = uint16_t(width);
        record->boxHeight = uint16_t(height);
        manager->SetUnitBoxPara();
        ASSERT_EQ(sentRecords(1).size(), 1);
        *record = programs;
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

// The card reports a box of 128 x 64, and the screen's connection, not yet applied,
// is of such cards: the panel shows that load size, greyed, and "All Parameters"
// sends the card the size it reported, not 128 x 128 of a screen without a
// connection.
TEST_F(ReadbackOnTheWire, AllParametersAfterAReadBackSendTheLoadSizeTheCardReported)
{
    ASSERT_NO_FATAL_FAILURE(setTheCardUp(kCardBoxWidth, kCardBoxHeight));
    AcceptorSettingPanel& panel = *AcceptorSettingPanel::instance();
    panel.connectSetting()->setUnitBoxSize(kCardBoxWidth, kCardBoxHeight);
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

} // namespace
