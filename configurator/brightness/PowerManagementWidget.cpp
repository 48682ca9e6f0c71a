/*
 * Turns clicks into card commands and card answers into widget state. A click ends in sendToCard
 * and leaves the channel pictures alone; the answer handlers change them later. The seven channels
 * share one zero-based index across the picture, start and stop lists, and the tasks use the same
 * index. Which channel buttons are usable depends on the task table's list, so a new list has to
 * be stored before the buttons are set from it.
 */
#include "PowerManagementWidget.h"

#include "AuxBoard.h"
#include "BrightnessResources.h"
#include "CentralHub.h"
#include "PowerCustomTable.h"
#include "PowerTaskListPayload.h"
#include "RemarkDialog.h"
#include "SystemClock.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Both the timer's interval and the step by which the card's time is advanced; the two must stay
// equal or the shown clock drifts.
constexpr int kClockTickMs = 1000;
// Gives for example "2024-03-05 14:07:09 Tue".
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss ddd");
const QString kChannelOnPicture = QStringLiteral(":images/start.png");
const QString kChannelOffPicture = QStringLiteral(":images/stop.png");

} // namespace

PowerManagementWidget::PowerManagementWidget(QWidget* parent)
    : QWidget(parent)
    , m_clock(&SystemClock::instance())
{
    initBrightnessResources();
    ui.setupUi(this);
    m_server = CentralHub::instance();
    // Qt needs the type registered by name to carry it through a queued connection.
    qRegisterMetaType<checktime_str>("checktime_str");
    // Without a hub or a card manager at this moment the connection is not made, and it is not
    // tried again later.
    if (AuxBoard* board = cardManager())
        connect(board, &AuxBoard::siganlSendFuncCardTime, this, &PowerManagementWidget::m_slotShowBoardTime);

    m_taskTable = new PowerCustomTable(ui.widget_powerSetting);
    connect(m_taskTable, &PowerCustomTable::m_signalSendPowerTaskList, this,
            &PowerManagementWidget::m_slotSendTaskList);
    connect(m_taskTable, &PowerCustomTable::m_signalClearTaskList, this, &PowerManagementWidget::m_slotClearTaskList);
    m_taskTable->hide();
    // The task table takes the channel rows' place in auto control. Both keep their
    // room while hidden, so the panel is as large as either needs, and turning the
    // mode never cuts a text of the other.
    ui.layout_powerSetting->addWidget(m_taskTable, 0, 0);
    for (QWidget* view : {static_cast<QWidget*>(ui.groupBox_powerSetting), static_cast<QWidget*>(m_taskTable)}) {
        QSizePolicy policy = view->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        view->setSizePolicy(policy);
    }

    m_channelLabels = ui.channelLabels;
    m_startButtons = ui.startButtons;
    m_stopButtons = ui.stopButtons;
    for (QLabel* picture : qAsConst(m_channelLabels))
        picture->setPixmap(QPixmap(kChannelOnPicture));
    showTaskButtonText();
    showTime(now());
    // setChecked does not emit clicked, so the mode handler is called directly to bring the
    // visible widgets in line with the button.
    ui.radioBtn_manual->setChecked(true);
    m_slotChangePowerMode();
    connectWidgets();

    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, &PowerManagementWidget::m_slotShowFuncCardTime);
    m_clockTimer->start(kClockTickMs);
}

PowerManagementWidget::~PowerManagementWidget()
{
    m_clockTimer->stop();
}

void PowerManagementWidget::connectWidgets()
{
    connect(ui.radioBtn_manual, &QRadioButton::clicked, this, &PowerManagementWidget::m_slotChangePowerMode);
    connect(ui.radioBtn_auto, &QRadioButton::clicked, this, &PowerManagementWidget::m_slotChangePowerMode);
    connect(ui.pBtn_setTime, &QPushButton::clicked, this, &PowerManagementWidget::slotSetTimeToMulFuncCard);
    connect(ui.pBtn_enablePower, &QPushButton::clicked, this, &PowerManagementWidget::m_slotOpenTaskPower);
    connect(ui.pBtn_Refresh, &QPushButton::clicked, this, &PowerManagementWidget::m_slotRefreshPowerSetting);
    connect(ui.pBtn_Remark, &QPushButton::clicked, this, &PowerManagementWidget::m_slotUpdatePowerRemarkInfo);
    for (QPushButton* start : qAsConst(m_startButtons))
        connect(start, &QPushButton::clicked, this, &PowerManagementWidget::slotStartPower);
    for (QPushButton* stop : qAsConst(m_stopButtons))
        connect(stop, &QPushButton::clicked, this, &PowerManagementWidget::slotStopPower);
}

void PowerManagementWidget::setClock(const IClock& clock)
{
    m_clock = &clock;
}

// Looked up for each command and not stored, so a manager that appears after construction is still
// used. Null when there is no hub or the hub has none.
AuxBoard* PowerManagementWidget::cardManager() const
{
    return m_server ? m_server->getMultiFuncCardManager() : nullptr;
}

// Gives -1 without a card manager, and the command is dropped. The slots here ignore the result
// and wait for the card's answer instead.
int PowerManagementWidget::sendToCard(int command, int first, int second, uchar* data)
{
    AuxBoard* board = cardManager();
    return board ? board->prepareSendCMD(command, first, second, data) : -1;
}

QDateTime PowerManagementWidget::now() const
{
    return QDateTime::fromSecsSinceEpoch(m_clock->calendarSeconds(), Qt::LocalTime);
}

void PowerManagementWidget::showTime(const QDateTime& moment)
{
    ui.pLabel_time->setText(moment.toString(kTimeFormat));
}

void PowerManagementWidget::setChannelState(int channel, bool on)
{
    // value() gives null for an index outside the list, so an unknown channel is ignored.
    if (QLabel* picture = m_channelLabels.value(channel))
        picture->setPixmap(QPixmap(on ? kChannelOnPicture : kChannelOffPicture));
}

void PowerManagementWidget::taskSwitchCloseOK(unsigned char channelStates)
{
    m_taskSwitchClosed = true;
    showTaskButtonText();
    m_taskTable->setSendEnabled(false);
    // Bit n is the state of channel n: 0x05 shows channels 0 and 2 as on and the others as off.
    for (int channel = 0; channel < m_channelLabels.size(); ++channel)
        setChannelState(channel, (channelStates >> channel) & 1);
    // With the tasks stopped, the channels they use may be switched by hand.
    enableTaskChannels(true);
}

void PowerManagementWidget::taskSwitchResetOK()
{
    m_taskSwitchClosed = false;
    showTaskButtonText();
    m_taskTable->setSendEnabled(true);
    enableTaskChannels(false);
}

void PowerManagementWidget::sendTaskListOK()
{
    // Everything is enabled first to release channels that only the previous list used. If the old
    // tasks used channel 0 and the new ones use channel 2, channel 0 becomes usable again and
    // channel 2 is locked.
    enableAllChannels();
    enableTaskChannels(false);
}

void PowerManagementWidget::setTaskRunState(bool hasTasks)
{
    if (hasTasks) {
        m_taskSwitchClosed = true;
        showTaskButtonText();
    }
    m_taskTable->setSendEnabled(!hasTasks);
}

void PowerManagementWidget::enableAllChannels()
{
    for (int channel = 0; channel < m_startButtons.size(); ++channel) {
        m_startButtons[channel]->setEnabled(true);
        m_stopButtons[channel]->setEnabled(true);
    }
}

// Touches only channels named by a task in the table; the others keep their state. usedChannels()
// numbers must be valid indexes into both button lists, as they are used without a check.
void PowerManagementWidget::enableTaskChannels(bool enabled)
{
    for (const PowerTaskEntry& task : m_taskTable->taskList()) {
        for (int channel : task.usedChannels()) {
            m_startButtons[channel]->setEnabled(enabled);
            m_stopButtons[channel]->setEnabled(enabled);
        }
    }
}

void PowerManagementWidget::showTaskButtonText()
{
    ui.pBtn_enablePower->setText(m_taskSwitchClosed ? tr("All Open") : tr("Emergency Close"));
}

void PowerManagementWidget::updatePowerRemark(const QMap<int, QString>& remarks)
{
    m_powerRemark = remarks;
}

// Works only as the slot of a button's signal: sender() is null on a direct call, no channel is
// found and nothing is sent.
void PowerManagementWidget::slotStartPower()
{
    switchChannel(qobject_cast<QPushButton*>(sender()), m_startButtons, 1);
}

void PowerManagementWidget::slotStopPower()
{
    switchChannel(qobject_cast<QPushButton*>(sender()), m_stopButtons, 0);
}

// The clicked button's position in its list is the channel number sent to the card, so the lists
// must stay in channel order.
void PowerManagementWidget::switchChannel(QPushButton* clicked, const QList<QPushButton*>& buttons, int state)
{
    const int channel = buttons.indexOf(clicked);
    if (channel >= 0)
        sendToCard(SingleRelayState, channel, state, nullptr);
}

void PowerManagementWidget::m_slotOpenTaskPower()
{
    // What the label offers: "Emergency Close" sends close, "All Open" the reset.
    sendToCard(m_taskSwitchClosed ? TimingTaskSwitchReset : TimingTaskSwitchClose, 0, 0, nullptr);
}

// Swaps the channel rows and the task table, which share one grid cell, so exactly one of them is
// shown. The time, refresh, remark and task buttons go with auto control.
void PowerManagementWidget::m_slotChangePowerMode()
{
    const bool manual = ui.radioBtn_manual->isChecked();
    m_taskTable->setVisible(!manual);
    ui.groupBox_powerSetting->setVisible(manual);
    for (QPushButton* button : {ui.pBtn_setTime, ui.pBtn_Refresh, ui.pBtn_Remark, ui.pBtn_enablePower})
        button->setVisible(!manual);
}

void PowerManagementWidget::m_slotUpdatePowerRemarkInfo()
{
    // Built on first use and kept as a child of the panel for later calls.
    if (!m_remarkDialog) {
        m_remarkDialog = new RemarkDialog(this);
        m_remarkDialog->setFixedSize(m_remarkDialog->size());
    }
    // Filled again on each opening, which discards names typed in a cancelled run.
    m_remarkDialog->setRemarkInfo(m_powerRemark);
    if (m_remarkDialog->exec() != 1)
        return;
    // Emptied first so that no old name outlives the confirmed ones. The signal comes after the
    // refill because its receiver reads the names back through powerRemark().
    m_powerRemark.clear();
    m_remarkDialog->getRemarkInfo(m_powerRemark);
    emit signalUpdateRemark();
}

void PowerManagementWidget::m_slotRefreshPowerSetting()
{
    // The card answers with its status record, which reaches m_slotGetRefreshData.
    sendToCard(RefreshTimingParam, 0, 0, nullptr);
}

void PowerManagementWidget::m_slotGetRefreshData(MulFuncCardRefreshTimeData data)
{
    for (int channel = 0; channel < m_channelLabels.size(); ++channel)
        setChannelState(channel, data.channelOn(channel));
    m_slotShowBoardTime(data.cardTime);
    // Must come before enableTaskChannels, which locks the buttons according to the table's list.
    // The editor gets the new list too.
    m_taskTable->setTaskList(data.taskList(), true);
    enableAllChannels();
    enableTaskChannels(false);
}

void PowerManagementWidget::slotSetTimeToMulFuncCard()
{
    checktime_str time = checktime_str::fromDateTime(now());
    // The label falls back to the computer's time, which is the time being sent, until the card
    // reports its own again.
    m_boardTimeValid = false;
    sendToCard(CorrectionTime, 0, 0, reinterpret_cast<uchar*>(&time));
}

void PowerManagementWidget::m_slotShowBoardTime(checktime_str time)
{
    m_boardTime = time.toDateTime();
    // A record with no real date (a card that never had its clock set) shows the computer's time.
    m_boardTimeValid = m_boardTime.isValid();
}

// Shows first and advances afterwards: a reported 12:00:00 appears at the next tick, and 12:00:01
// at the tick after it.
void PowerManagementWidget::m_slotShowFuncCardTime()
{
    if (!m_boardTimeValid) {
        showTime(now());
        return;
    }
    showTime(m_boardTime);
    m_boardTime = m_boardTime.addMSecs(kClockTickMs);
}

// An empty list is not sent from here; emptying the card's list goes through m_slotClearTaskList,
// which asks first.
void PowerManagementWidget::m_slotSendTaskList()
{
    const QList<PowerTaskEntry> tasks = m_taskTable->taskList();
    if (tasks.isEmpty())
        return;
    QByteArray payload = PowerTaskListPayload::pack(tasks);
    sendToCard(TimingTaskList, payload.size(), 0, reinterpret_cast<uchar*>(payload.data()));
}

void PowerManagementWidget::m_slotClearTaskList()
{
    if (!m_taskTable->clearTaskList())
        return;
    // A packed empty list is still sent, with its own size, so that the card's tasks are replaced
    // and not just the table's.
    QByteArray payload = PowerTaskListPayload::pack({});
    sendToCard(TimingTaskList, payload.size(), 0, reinterpret_cast<uchar*>(payload.data()));
}

void PowerManagementWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // The form's retranslateUi leaves this button out, because its text depends on
        // m_taskSwitchClosed.
        showTaskButtonText();
    }
    QWidget::changeEvent(event);
}

#include "moc_PowerManagementWidget.cpp"
