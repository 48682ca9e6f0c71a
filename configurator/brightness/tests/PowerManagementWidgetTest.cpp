/*
 * Runs the power panel against one simulated multi-function card and checks both ends: the
 * payloads the card receives and what the panel shows after the answers. A click goes through the
 * board onto the serial line; the answer comes back as board signals, which PowerPanelCardLink
 * turns into calls on the panel. Answers arrive through the event loop, so the tests wait for a
 * frame or a visible change before comparing. Tests that concern the panel alone call its slots
 * and put no card on the line. Time moves by hand, one slot call per tick.
 */
#include "PowerManagementWidget.h"

#include "CardLineFixture.h"
#include "ManualClock.h"
#include "ModalAnswer.h"
#include "PowerCustomTable.h"
#include "PowerPanelCardLink.h"
#include "PowerTaskRows.h"
#include "PowerTaskTestSupport.h"
#include "RemarkDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

// SetUp gives this address to the board and startCard puts a simulated card with the same address
// on the line, so both must use one constant for requests to find the card.
const MultiFunctionCardFrames::Mac kPanelCard = {0x00, 0x0A, 0x35, 0x01, 0x02, 0x03};
const QString kTimeFormat = "yyyy-MM-dd hh:mm:ss ddd";

// The panel on the hub's card manager, bound to a serial link whose far end
// (a pty pair) is one simulated multi-function card.
class PowerManagementTest : public CardLineFixture {
protected:
    void SetUp() override
    {
        CardLineFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it has to
        // be tested here before the board is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        bindTestLink(CommSerialDirect);
        board->setFuncCardMac(kPanelCard.data());

        panel = std::make_unique<PowerManagementWidget>();
        panel->clockTimer()->stop(); // the test ticks
        panel->setClock(clock);
        cardLink = std::make_unique<PowerPanelCardLink>(board, panel.get());
    }

    void TearDown() override
    {
        // The link's handlers hold a plain pointer to the panel. Destroying the link first
        // disconnects them, so a late answer cannot reach a panel that is gone.
        cardLink.reset();
        panel.reset();
        CardLineFixture::TearDown();
    }

    void startCard(uchar powerStates = 0, const MultiFunctionCardSimulator::Timing& timing = {})
    {
        // Bit n of powerStates is channel n, counted from 0: 0x41 starts the card with channels 0
        // and 6 on.
        putOnLine({{kPanelCard, 0, powerStates}});
        sim->setTiming(0, timing);
    }

    const PowerManagementWidgetForm& form() const { return panel->form(); }
    QString taskButtonText() const { return form().pBtn_enablePower->text(); }

    void switchToAuto()
    {
        form().radioBtn_auto->click();
        ASSERT_TRUE(panel->taskTable()->isVisibleTo(panel.get()));
    }

    std::unique_ptr<PowerManagementWidget> panel;
    std::unique_ptr<PowerPanelCardLink> cardLink;
    // Built from local time because the expected label texts are local times too, so the machine's
    // time zone cancels out.
    ManualClock clock{QDateTime(QDate(2026, 2, 12), QTime(8, 30, 5), Qt::LocalTime).toSecsSinceEpoch()};
};

TEST_F(PowerManagementTest, ChannelButtonsSwitchTheCardAndPicturesFollowItsAnswers)
{
    startCard();
    for (QLabel* picture : form().channelLabels)
        EXPECT_TRUE(showsPicture(picture, ":images/start.png"));
    form().stopButtons[2]->click();
    EXPECT_TRUE(showsPicture(form().channelLabels[2], ":images/start.png")) << "no answer yet";
    ASSERT_TRUE(waitFor([&] { return showsPicture(form().channelLabels[2], ":images/stop.png"); }));
    form().startButtons[2]->click();
    ASSERT_TRUE(waitFor([&] { return showsPicture(form().channelLabels[2], ":images/start.png"); }));
    ASSERT_EQ(cardGot.frames.size(), 2);
    // After the command 0xC3 come the channel, 2, and the wanted state: 0 for stop here, 1 for
    // start in the next frame.
    EXPECT_EQ(payloadHex(0, 4), "c3020000");
    EXPECT_EQ(payloadHex(1, 4), "c3020100");
    // Channel 2 is bit 2, hence 0x04; the card began with all bits clear and the other channels
    // were not switched.
    EXPECT_EQ(sim->cards()[0].powerStates, 0x04);
}

TEST_F(PowerManagementTest, TheTaskButtonSendsWhatItsTextOffers)
{
    startCard();
    switchToAuto();
    // Losing the first answer shows that the text follows the card's answer and not the click: the
    // button goes on offering the close, and a second click sends it again.
    sim->dropAnswers(TimingTaskSwitchClose, 1);
    form().pBtn_enablePower->click();
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(taskButtonText(), "Emergency Close") << "the answer was lost";
    form().pBtn_enablePower->click();
    ASSERT_TRUE(waitFor([&] { return taskButtonText() == "All Open"; }));
    EXPECT_FALSE(panel->taskTable()->form().pBtn_sendTask->isEnabled());
    form().pBtn_enablePower->click();
    ASSERT_TRUE(waitFor([&] { return taskButtonText() == "Emergency Close"; }));
    EXPECT_TRUE(panel->taskTable()->form().pBtn_sendTask->isEnabled());
    form().pBtn_enablePower->click();
    ASSERT_TRUE(waitFor([&] { return taskButtonText() == "All Open"; }));
    // "Emergency Close" sends 0xCE and "All Open" sends 0xCF. The first two are equal because the
    // lost answer left the text as it was.
    EXPECT_EQ(commands(), (QList<uchar>{0xCE, 0xCE, 0xCF, 0xCE}));
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(cardGot.frames[frame].mid(kWrappedPayload + 1, 1).toHex(), "00") << frame;
}

TEST_F(PowerManagementTest, RefreshAsksTheCardAndItsStatusFillsThePanel)
{
    MultiFunctionCardSimulator::Timing timing;
    // The bytes run from seconds up to the year, then the weekday: 3b 3b 17 is 59, 59, 23 and 0c
    // 02 1a is 12, 2, 26; 04 is Thursday.
    timing.clock = QByteArray::fromHex("3b3b170c021a04"); // 2026-02-12 23:59:59
    // Channels 0 and 2 have tasks while channels 0 and 6 are on, so the loop below can tell locked
    // buttons from lit pictures. The table counts channels from 1 and shows them as "1" and "3".
    timing.tasks = powerTaskBytes(powerTaskOn({0})) + powerTaskBytes(powerTaskOn({2}, 1));
    startCard(0x41, timing);
    switchToAuto();
    form().pBtn_Refresh->click();
    ASSERT_TRUE(waitFor([&] { return panel->taskTable()->taskList().size() == 2; }));
    EXPECT_EQ(commands(), QList<uchar>{0xCB});

    for (int channel = 0; channel < 7; ++channel) {
        const bool on = channel == 0 || channel == 6;
        EXPECT_TRUE(showsPicture(form().channelLabels[channel], on ? ":images/start.png" : ":images/stop.png"))
            << channel;
        const bool tasked = channel == 0 || channel == 2;
        EXPECT_EQ(form().startButtons[channel]->isEnabled(), !tasked) << channel;
        EXPECT_EQ(form().stopButtons[channel]->isEnabled(), !tasked) << channel;
    }
    EXPECT_EQ(columnTexts(panel->taskTable()->form().tableWidget, PowerTaskRows::PowerColumn),
              (QStringList{"1", "3"}));

    // The first tick shows the received time itself and each later one adds a second, so the
    // second tick crosses midnight into the 13th.
    const QDateTime cardTime(QDate(2026, 2, 12), QTime(23, 59, 59));
    panel->m_slotShowFuncCardTime();
    EXPECT_EQ(form().pLabel_time->text(), cardTime.toString(kTimeFormat));
    panel->m_slotShowFuncCardTime();
    EXPECT_EQ(form().pLabel_time->text(), QDateTime(QDate(2026, 2, 13), QTime(0, 0)).toString(kTimeFormat));

    form().radioBtn_manual->click();
    EXPECT_TRUE(form().groupBox_powerSetting->isVisibleTo(panel.get()));
    EXPECT_FALSE(form().pBtn_Refresh->isVisibleTo(panel.get()));
    switchToAuto();
    EXPECT_EQ(panel->taskTable()->taskList().size(), 2) << "switching views keeps the tasks";
}

// The channel rows and the task table each keep their room while the other shows:
// the place they share needs one size in both modes, enough for either, so turning
// the mode in a window sized to the panel cuts no text.
TEST_F(PowerManagementTest, BothControlModesNeedTheRoomOfEither)
{
    // Measured before the first switch, while the channel rows show, so that the comparison after
    // the switch covers both modes.
    const QSize manual = form().widget_powerSetting->minimumSizeHint();
    switchToAuto();
    EXPECT_EQ(form().widget_powerSetting->minimumSizeHint(), manual);
    const QSize either =
        form().groupBox_powerSetting->minimumSizeHint().expandedTo(panel->taskTable()->minimumSizeHint());
    // Expanding by the larger need changes nothing only if the shared place is already at least
    // that wide and that high.
    EXPECT_EQ(manual.expandedTo(either), manual);
}

TEST_F(PowerManagementTest, SetTimeSendsTheComputerClockAndTheLabelFollowsIt)
{
    startCard();
    MulFuncCardRefreshTimeData status{};
    panel->m_slotGetRefreshData(status); // no date at all: the computer's time
    panel->m_slotShowFuncCardTime();
    EXPECT_EQ(form().pLabel_time->text(), QDateTime(QDate(2026, 2, 12), QTime(8, 30, 5)).toString(kTimeFormat));
    // A status with a date takes over from the computer's time, so the label moves to the card's
    // 2025 although the clock still stands in 2026.
    status.cardTime = checktime_str::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(1, 2, 3)));
    panel->m_slotGetRefreshData(status);
    panel->m_slotShowFuncCardTime();
    EXPECT_EQ(form().pLabel_time->text(), QDateTime(QDate(2025, 1, 1), QTime(1, 2, 3)).toString(kTimeFormat));
    form().pBtn_setTime->click();
    ASSERT_TRUE(waitForFrames(1));
    // 0xC8 is followed by the clock in the card's byte order: 05 1e 08 is 8:30:05 and 0c 02 1a is
    // 12 February 2026, not the 2025 time the label showed.
    EXPECT_EQ(payloadHex(0, 8), "c8051e080c021a04");
    ASSERT_TRUE(waitFor([&] { return sim->timing(0).clock.toHex() == "051e080c021a04"; }));

    // Two seconds pass but only one tick is made. The label must read :07, which shows that after
    // setting the time it reads the clock instead of counting ticks.
    clock.advance(2000);
    panel->m_slotShowFuncCardTime();
    EXPECT_EQ(form().pLabel_time->text(), QDateTime(QDate(2026, 2, 12), QTime(8, 30, 7)).toString(kTimeFormat));
}

TEST_F(PowerManagementTest, SendAndClearCarryTheTaskListAndItsAnswerLocksTheTaskedChannels)
{
    startCard();
    switchToAuto();
    PowerCustomTable* table = panel->taskTable();
    // Clicked while the table is still empty; the frame count below proves that this click put
    // nothing on the line.
    table->form().pBtn_sendTask->click();
    table->setTaskList({powerTaskOn({1}), powerTaskOn({4, 5}, 1)}, true);
    table->form().pBtn_sendTask->click();
    ASSERT_TRUE(waitFor([&] { return !form().startButtons[1]->isEnabled(); }));
    ASSERT_EQ(cardGot.frames.size(), 1) << "an empty table sends nothing";
    // The length after 0xCA is low byte first: 0x46 is 70, the 66 bytes of two 33-byte tasks plus
    // 4. The last byte, 02, is the number of tasks. A clear carries no tasks, so its length is 4.
    EXPECT_EQ(payloadHex(0, 5), "ca46000102");
    EXPECT_EQ(cardGot.frames[0].mid(kWrappedPayload + 5, 66),
              powerTaskBytes(table->taskList()[0]) + powerTaskBytes(table->taskList()[1]));
    for (int channel = 0; channel < 7; ++channel)
        EXPECT_EQ(form().stopButtons[channel]->isEnabled(), channel != 1 && channel != 4 && channel != 5) << channel;

    {
        // The braces end this answerer before the next one starts; two alive at once would both
        // poll for the same popup and give opposite answers.
        PopupAnswerer cancel(false);
        table->form().btn_clearTaskList->click();
        EXPECT_EQ(cancel.seen.size(), 1);
    }
    PopupAnswerer ok(true);
    table->form().btn_clearTaskList->click();
    ASSERT_TRUE(waitFor([&] { return form().startButtons[1]->isEnabled(); }));
    ASSERT_EQ(cardGot.frames.size(), 2) << "only the confirmed clear is sent";
    EXPECT_EQ(payloadHex(1, 6), "ca0400000000");
    EXPECT_TRUE(table->taskList().isEmpty());
    EXPECT_TRUE(sim->timing(0).tasks.isEmpty());
}

TEST_F(PowerManagementTest, ConfirmedRemarksReachThePanelAndCancelChangesNothing)
{
    panel->updatePowerRemark({{0, "Lamps"}, {1, "Fans"}});
    QSignalSpy updated(panel.get(), &PowerManagementWidget::signalUpdateRemark);
    // Has to be called before the click on the remark button, because the click opens the dialog
    // modally and the answer must already be waiting.
    const auto editSecond = [](bool ok) {
        answerNextModal<RemarkDialog>([ok](RemarkDialog* dialog) {
            EXPECT_EQ(dialog->form().lineEdit_P1->text(), "Lamps");
            dialog->form().lineEdit_P2->setText("Pumps");
            (ok ? dialog->form().pBtn_ok : dialog->form().pBtn_cancel)->click();
        });
    };
    editSecond(false);
    form().pBtn_Remark->click();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(panel->powerRemark(), (QMap<int, QString>{{0, "Lamps"}, {1, "Fans"}}));

    editSecond(true);
    form().pBtn_Remark->click();
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(panel->powerRemark(), (QMap<int, QString>{{0, "Lamps"}, {1, "Pumps"}}));
}

TEST_F(PowerManagementTest, TaskRunStateAndTheCardsSwitchAnswersSetTheTaskButton)
{
    panel->setTaskRunState(true);
    EXPECT_EQ(taskButtonText(), "All Open");
    EXPECT_FALSE(panel->taskTable()->form().pBtn_sendTask->isEnabled());
    panel->taskTable()->setTaskList({powerTaskOn({3})}, true);
    // The reset answer carries no channel list; the panel locks channel 3 because the task in its
    // own table uses it.
    panel->taskSwitchResetOK();
    EXPECT_EQ(taskButtonText(), "Emergency Close");
    EXPECT_FALSE(form().startButtons[3]->isEnabled());
    // 0x08 is bit 3: the close answer brings the channel states, so channel 3 shows as started and
    // the others as stopped, and the tasked channel can be switched by hand again.
    panel->taskSwitchCloseOK(0x08);
    EXPECT_TRUE(form().startButtons[3]->isEnabled());
    for (int channel = 0; channel < 7; ++channel)
        EXPECT_TRUE(showsPicture(form().channelLabels[channel], channel == 3 ? ":images/start.png" : ":images/stop.png"));
    panel->setTaskRunState(false);
    EXPECT_EQ(taskButtonText(), "All Open") << "only the Send button follows";
    EXPECT_TRUE(panel->taskTable()->form().pBtn_sendTask->isEnabled());
}

} // namespace
