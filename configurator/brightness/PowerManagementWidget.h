#pragma once

#include "MulFuncCardRefreshTimeData.h"
#include "PowerManagementWidgetForm.h"
#include "checktime_str.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class AuxBoard;
class CentralHub;
class IClock;
class PowerCustomTable;
class QLabel;
class QPushButton;
class QTimer;
class RemarkDialog;

// The power page of the multi-function card dialog: the seven power channels of
// the current card, switched by hand (manual control) or by the card's timed
// tasks (auto control: the task table with Send and Clear, and the task button
// that stops and resumes the tasks), the card clock, and the channel names.
//
// Every command goes to the hub's card manager; the card's answers come back
// through the card dialog, which calls the handlers below. Pictures, the task
// button's text and the command it sends next change only with those answers.
// The clock label shows the card's reported time, advanced once a second, or the
// computer's time until the card reports one. GUI thread only.
class PowerManagementWidget : public QWidget {
    Q_OBJECT
public:
    explicit PowerManagementWidget(QWidget* parent = nullptr);
    ~PowerManagementWidget() override;

    // Where "now" comes from; not owned. The system clock by default.
    void setClock(const IClock& clock);

    // Answers from the card, handed on by the card dialog.
    void setChannelState(int channel, bool on);
    void taskSwitchCloseOK(unsigned char channelStates);
    void taskSwitchResetOK();
    void sendTaskListOK();
    void setTaskRunState(bool hasTasks);
    void enableAllChannels();
    void updatePowerRemark(const QMap<int, QString>& remarks);
    QMap<int, QString> powerRemark() const { return m_powerRemark; }

    const PowerManagementWidgetForm& form() const { return ui; }
    PowerCustomTable* taskTable() const { return m_taskTable; }
    QTimer* clockTimer() const { return m_clockTimer; }

signals:
    void signalUpdateRemark();

public slots:
    void slotStartPower();
    void slotStopPower();
    void m_slotOpenTaskPower();
    void m_slotChangePowerMode();
    void m_slotUpdatePowerRemarkInfo();
    void m_slotRefreshPowerSetting();
    void m_slotGetRefreshData(MulFuncCardRefreshTimeData data);
    void slotSetTimeToMulFuncCard();
    void m_slotShowBoardTime(checktime_str time);
    void m_slotShowFuncCardTime();
    void m_slotSendTaskList();
    void m_slotClearTaskList();

protected:
    void changeEvent(QEvent* event) override;

private:
    AuxBoard* cardManager() const;
    int sendToCard(int command, int first, int second, uchar* data);
    QDateTime now() const;
    void showTime(const QDateTime& moment);
    void switchChannel(QPushButton* clicked, const QList<QPushButton*>& buttons, int state);
    void enableTaskChannels(bool enabled);
    void showTaskButtonText();
    void connectWidgets();

    PowerManagementWidgetForm ui;
    CentralHub* m_server = nullptr;
    const IClock* m_clock = nullptr;
    QTimer* m_clockTimer = nullptr;
    QDateTime m_boardTime;
    bool m_boardTimeValid = false;
    // Which command the task button sends: false close (0xCE), true reset (0xCF).
    // Follows the card's answers, as the button's text does.
    bool m_taskSwitchClosed = false;
    QList<QLabel*> m_channelLabels;
    QList<QPushButton*> m_startButtons;
    QList<QPushButton*> m_stopButtons;
    QMap<int, QString> m_powerRemark;
    PowerCustomTable* m_taskTable = nullptr;
    RemarkDialog* m_remarkDialog = nullptr;
};
