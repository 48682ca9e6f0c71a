#include "AcceptorSettingPanel.h"
#include "CardOnPtyFixture.h"
#include "ComboItems.h"
#include "ModalAnswer.h"
#include "RefreshChoice.h"
#include "SendCardInfo.h"
#include "SendParaDlg.h"
#include "UnitBoxPara.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

QString groupsInOrder(const QList<int>& groups)
{
    QString text;
    for (int group : groups)
        text += QString::number(group) + ' ';
    return text;
}

QList<int> oneToTwentyFour()
{
    QList<int> groups;
    for (int group = 1; group <= 24; ++group)
        groups << group;
    return groups;
}

} // namespace

// The send dialog of the panel on the hub's sending-card manager, with one
// simulated card on a pty; the dialog is worked as the operator would.
class AcceptorSettingPanelSendDialogTest : public CardOnPtyFixture {
protected:
    void SetUp() override
    {
        CardOnPtyFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            panel = AcceptorSettingPanel::instance();
    }

    void TearDown() override
    {
        AcceptorSettingPanel::destroyInstance();
        CardOnPtyFixture::TearDown();
    }

    // Works the send dialog as soon as it runs modally; what it saw stays in seen.
    struct Seen {
        bool shown = false;
        int kind = -1;
        bool kindChoosable = false;
        QStringList sendCards;
    };
    void workNextDialog(std::function<void(SendParaDlg&)> work)
    {
        answerNextModal<SendParaDlg>([this, work](SendParaDlg* dialog) {
            const Ui::SendParaDlg& form = dialog->form();
            seen.shown = true;
            seen.kind = form.comboBox_ParaType->currentIndex();
            seen.kindChoosable = form.comboBox_ParaType->isEnabled();
            seen.sendCards = comboItems(form.comboBox_SendCard);
            work(*dialog);
        });
    }
    void sendKind(int kind)
    {
        workNextDialog([kind](SendParaDlg& dialog) {
            dialog.form().comboBox_ParaType->setCurrentIndex(kind);
            dialog.form().btn_send->click();
        });
    }

    // The card drives a picture the receiving cards fit in, and the refresh is high enough to send.
    void readyToSendAllParameters()
    {
        SendCardInfo* sendCard = deck->getSendCardList()->first();
        sendCard->pc_screen_width = 1920;
        sendCard->pc_screen_height = 1080;
        ASSERT_TRUE(chooseRefresh(*panel, false));
    }

    QList<int> outputTable() const
    {
        QList<int> table;
        for (int output = 0; output < 24; ++output)
            table << deck->getCurrentUnitboxPara()->screen_output_table[output] + 1;
        return table;
    }

    AcceptorSettingPanel* panel = nullptr;
    Seen seen;
};

TEST_F(AcceptorSettingPanelSendDialogTest, PortParametersWithoutASwapSendTheGroupsInOrderAtFullBrightness)
{
    const SelectedScreenSettingForm& ui = panel->form();
    ASSERT_NE(ui.pScrollBar_Luminance->value(), 255);
    sendKind(SendParaDlg::PortAndScreenParameters);
    ui.btnSendCard->click();

    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.kindChoosable);
    EXPECT_EQ(seen.sendCards.size(), 2) << "All and the one card found";
    EXPECT_EQ(outputTable(), oneToTwentyFour()) << "the groups 1 to 24, each followed by a blank";
    EXPECT_EQ(deck->getSendSelectMode().paraType, SendParaDlg::PortAndScreenParameters);
    EXPECT_EQ(ui.pScrollBar_Luminance->value(), 255);
    EXPECT_EQ(deck->getCurrentUnitboxPara()->screen_brightness, 255);
}

TEST_F(AcceptorSettingPanelSendDialogTest, ScreenParametersEndAtFullBrightnessAndARefusedDialogSendsNothing)
{
    const SelectedScreenSettingForm& ui = panel->form();
    workNextDialog([](SendParaDlg& dialog) { dialog.reject(); });
    ui.btnSendCard->click();
    ASSERT_TRUE(seen.shown);
    EXPECT_NE(ui.pScrollBar_Luminance->value(), 255);

    sendKind(SendParaDlg::ScreenParameters);
    ui.btnSendCard->click();
    EXPECT_EQ(ui.pScrollBar_Luminance->value(), 255);
    EXPECT_EQ(deck->getCurrentUnitboxPara()->screen_brightness, 255);
}

TEST_F(AcceptorSettingPanelSendDialogTest, AllParametersEndAtFullBrightness)
{
    const SelectedScreenSettingForm& ui = panel->form();
    ASSERT_NO_FATAL_FAILURE(readyToSendAllParameters());
    ASSERT_NE(ui.pScrollBar_Luminance->value(), 255);
    sendKind(SendParaDlg::AllParameters);
    ui.btnSendCard->click();

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(panel->lastSendKind(), 1) << "the parameters went out";
    EXPECT_EQ(ui.pScrollBar_Luminance->value(), 255);
    EXPECT_EQ(deck->getCurrentUnitboxPara()->screen_brightness, 255);
}

TEST_F(AcceptorSettingPanelSendDialogTest, ASwappedOrderIsSentAsPortParametersOnce)
{
    QList<int> swapped = oneToTwentyFour();
    swapped.swapItemsAt(0, 1);
    workNextDialog([](SendParaDlg& dialog) { dialog.form().btn_send->click(); });
    panel->sendDataGroupSwap(groupsInOrder(swapped));

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.kind, SendParaDlg::PortAndScreenParameters);
    EXPECT_FALSE(seen.kindChoosable);
    EXPECT_EQ(outputTable(), swapped);

    // The order went with that send: the next one offers every kind and the groups in order.
    sendKind(SendParaDlg::PortAndScreenParameters);
    panel->form().btnSendCard->click();
    EXPECT_TRUE(seen.kindChoosable);
    EXPECT_EQ(outputTable(), oneToTwentyFour());
}

// The send ends by setting full brightness while its batch still waits for the
// card's answers: the brightness goes out behind the batch, never in its place.
TEST_F(AcceptorSettingPanelSendDialogTest, AllParametersAfterABrightnessChangeReachTheCardsAndTheBrightnessFollows)
{
    const SelectedScreenSettingForm& ui = panel->form();
    ASSERT_NO_FATAL_FAILURE(readyToSendAllParameters());
    ui.pScrollBar_Luminance->setValue(128);
    ASSERT_EQ(framesWith(0x91).last().mid(kPayload, 2), QByteArray::fromHex("0080"));
    const int before = line.got.frames.size();

    sendKind(SendParaDlg::AllParameters);
    ui.btnSendCard->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, kDeadlineMs)) << "the send ends";
    EXPECT_EQ(boxes.shown.last().text, "Send Succeed!");
    const QList<QByteArray> frames = line.got.frames.mid(before);
    QList<uchar> commands;
    for (const QByteArray& frame : frames)
        commands << uchar(frame.at(kCommand));
    EXPECT_EQ(commands.count(0x8C), 1) << "the receiving cards' parameter block";
    EXPECT_GE(commands.count(0x8D), 1) << "their places";
    EXPECT_EQ(commands.count(0x8E), 1);
    ASSERT_GE(commands.size(), 2);
    EXPECT_EQ(commands.at(commands.size() - 2), 0x8E) << "the batch is whole";
    EXPECT_EQ(frames.last().mid(kCommand, 3), QByteArray::fromHex("9100ff")) << "then full brightness";
}

// With the sending-card page the card gets its own block too: behind the card
// order of the connection map and before the receiving cards' parameters.
TEST_F(AcceptorSettingPanelSendDialogTest, AllParametersWithTheSendingCardPageKeepTheCardOrder)
{
    ASSERT_NO_FATAL_FAILURE(readyToSendAllParameters());
    panel->initSendingBoardSetting();
    const int before = line.got.frames.size();
    sendKind(SendParaDlg::AllParameters);
    panel->form().btnSendCard->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, kDeadlineMs)) << "the send ends";
    EXPECT_EQ(boxes.shown.last().text, "Send Succeed!");
    QList<uchar> commands;
    for (const QByteArray& frame : line.got.frames.mid(before))
        commands << uchar(frame.at(kCommand));
    const int order = commands.indexOf(0x90);
    ASSERT_GE(order, 0) << "the card order went out";
    EXPECT_LT(order, commands.indexOf(0x82)) << "before the sending card's block";
    EXPECT_LT(commands.indexOf(0x82), commands.indexOf(0x8C)) << "and that before the receiving cards' block";
    EXPECT_EQ(commands.count(0x8E), 1);
}

// The card hangs at address 3: choosing it in the dialog addresses the frames to it.
TEST_F(AcceptorSettingPanelSendDialogTest, TheChosenCardIsSentToAtItsAddress)
{
    ASSERT_NO_FATAL_FAILURE(readyToSendAllParameters());
    const int before = line.got.frames.size();
    workNextDialog([](SendParaDlg& dialog) {
        dialog.form().comboBox_ParaType->setCurrentIndex(SendParaDlg::AllParameters);
        dialog.form().comboBox_SendCard->setCurrentIndex(1);
        dialog.form().btn_send->click();
    });
    panel->form().btnSendCard->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, kDeadlineMs)) << "the send ends";
    EXPECT_EQ(boxes.shown.last().text, "Send Succeed!");
    EXPECT_EQ(seen.sendCards, QStringList({"All", "3"}));
    EXPECT_EQ(deck->getSendSelectMode().sendCardIndex, SendingCardSimulator::kAddress);
    // The full brightness at the end goes to every screen, as screen-wide commands do.
    for (const QByteArray& frame : line.got.frames.mid(before)) {
        if (uchar(frame.at(kCommand)) != 0x91) {
            EXPECT_EQ(uchar(frame.at(4)) & 0x0F, SendingCardSimulator::kAddress) << frame.left(10).toHex().toStdString();
        }
    }
}
